/*
 * Checks how TKeystrokeList encodes entries: a character is stored as its own value, and a key as
 * 100000 plus its code. addKey's count argument repeats the key, and isKey and keyCode read that
 * encoding back.
 */
#include "editor/keystroke_list.h"

#include <gtest/gtest.h>

TEST(KeystrokeList, CharactersAndKeysKeepTheirSharedEncoding)
{
    TKeystrokeList list;
    list.addChar('a');
    list.addChar(0x84);
    list.addKey(13);
    list.addKey(587, 2);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list[0], 97);
    EXPECT_EQ(list[1], 0x84);
    EXPECT_EQ(list[2], 100013);
    EXPECT_EQ(list[3], 100587);
    EXPECT_EQ(list[4], 100587);
    EXPECT_FALSE(TKeystrokeList::isKey(list[1]));
    EXPECT_TRUE(TKeystrokeList::isKey(list[2]));
    EXPECT_EQ(TKeystrokeList::keyCode(list[2]), 13);
    list.clear();
    EXPECT_TRUE(list.empty());
}
