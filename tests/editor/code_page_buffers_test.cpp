#include "editor/code_page_buffers.h"

#include <gtest/gtest.h>

TEST(CodePageBuffers, TranslateBothWaysWithinTheGivenLength)
{
    std::string oem("\x84\x94\x81\xE1\xD5\x8E", 6); // äöüß € Ä in code page 850
    OemToAnsiBuffer(oem, 6);
    EXPECT_EQ(oem, std::string("\xE4\xF6\xFC\xDF\x80\xC4", 6));
    AnsiToOemBuffer(oem, 6);
    EXPECT_EQ(oem, std::string("\x84\x94\x81\xE1\xD5\x8E", 6));

    std::string partial("\xC4\xC4\0", 3);
    AnsiToOemBuffer(partial, 1);
    EXPECT_EQ(partial, std::string("\x8E\xC4\0", 3)); // only the first byte, NUL untouched
    AnsiToOemBuffer(partial, 0);
    AnsiToOemBuffer(partial, -5);
    EXPECT_EQ(partial, std::string("\x8E\xC4\0", 3));
    AnsiToOemBuffer(partial, 100); // never past the end; 1252's Z caron has no 850 form
    EXPECT_EQ(partial, std::string(" \x8E\0", 3));

    std::string word("\x93Gr\xF6\xDF" "e\x94", 7);
    AnsiToOemStr(word);
    EXPECT_EQ(word, std::string("\"Gr\x94\xE1" "e ", 7));
}
