#include "editor/keystroke_list.h"

#include <gtest/gtest.h>

TEST(KeystrokeList, CharactersAndKeysKeepTheirSharedEncoding)
{
    TKeystrokeList list;
    RecordCharacter(list, 'a');
    RecordCharacter(list, 0x84);
    RecordKey(list, 13);
    RecordKey(list, 587, 2);
    EXPECT_EQ(list, (TKeystrokeList{97, 0x84, 100013, 100587, 100587}));
    EXPECT_FALSE(IsKeystrokeKey(list[1]));
    EXPECT_TRUE(IsKeystrokeKey(list[2]));
    EXPECT_EQ(KeyOfKeystroke(list[2]), 13);
    EXPECT_EQ(KeyOfKeystroke(KeystrokeOfKey(8770)), 8770);
}
