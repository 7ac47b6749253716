// The translation dictionary: buckets, reading, progress and look-ups.
#include "document/dictionary.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include <sys/stat.h>

namespace {

TDictionaryTable Table(std::string_view Bytes)
{
    TDictionaryTable table;
    ReadDictionary(table, Bytes);
    return table;
}

TEST(DictionaryBucket, FirstThreeCharactersAndShortTexts)
{
    EXPECT_EQ(DictionaryBucket("ab"), 170);
    EXPECT_EQ(DictionaryBucket("ab~ x"), 170); // a two-letter word's line
    EXPECT_EQ(DictionaryBucket(""), 170);
    // 'h' 0x68, 'o' 0x6F, 'u' 0x75
    EXPECT_EQ(DictionaryBucket("house"), 8 * 256 + 15 * 16 + 5);
    EXPECT_EQ(DictionaryBucket("HOUSE"), DictionaryBucket("house"));
    EXPECT_EQ(DictionaryBucket("hou~ x"), DictionaryBucket("houses"));
}

TEST(ReadDictionary, LineEndsCutsAndOrder)
{
    TDictionaryTable table;
    const std::string longLine = "abc~ " + std::string(300, 'x');
    EXPECT_EQ(ReadDictionary(table, "abc~ 1\r\nabc~ 2\nabc~ 3\rab~ 4\n\n" + longLine), 6);
    const auto abc = table.Bucket(DictionaryBucket("abc"));
    ASSERT_EQ(abc.size(), 4u);
    EXPECT_EQ(abc[0], "abc~ 1");
    EXPECT_EQ(abc[2], "abc~ 3");
    EXPECT_EQ(abc[3].size(), kDictionaryLineLength);
    EXPECT_EQ(table.Bucket(170), (std::vector<std::string_view>{"ab~ 4"})) << "the empty line is counted, not kept";
    // Reading again starts from an empty table.
    EXPECT_EQ(ReadDictionary(table, "xyz~ 1"), 1);
    EXPECT_TRUE(table.Bucket(DictionaryBucket("abc")).empty());
}

// The lines lie in one block with a 32-bit place each, and empty lines take
// nothing: the table holds a file of short lines in little more than the
// file's own size.
TEST(ReadDictionary, ShortLinesTakeLittleMoreThanTheFile)
{
    struct Case {
        const char *what;
        std::string unit; // repeated to make the file
        int repeats;
        int32_t lines;
        std::size_t entries;
    };
    const Case cases[] = {
        {"empty lines", "\r\n", 1000000, 1000000, 0},
        {"two-letter words", "ab~ c\r\n", 200000, 200000, 200000},
        {"words and empty lines", "abc~ d\n\nxy\n", 100000, 300000, 200000},
    };
    for (const Case &c : cases) {
        std::string bytes;
        for (int i = 0; i < c.repeats; ++i)
            bytes += c.unit;
        TDictionaryTable table;
        const int32_t read = ReadDictionary(table, bytes);
        EXPECT_EQ(read, c.lines) << c.what;
        EXPECT_EQ(table.Entries(), c.entries) << c.what;
        EXPECT_LE(table.StoredBytes(), bytes.size() + sizeof(uint32_t) * table.Entries()) << c.what;
        EXPECT_LE(table.Text.capacity(), table.Text.size() + 64) << c.what;
        EXPECT_EQ(table.Starts.capacity(), table.Starts.size()) << c.what;
    }
}

TEST(LookupTranslation, ExactPrefixShortenedAndUnknown)
{
    const TDictionaryTable table = Table("house~ Haus\n"
                                         "house boat~ Hausboot\n"
                                         "hou~ x\n"
                                         "big house~ grosses Haus\n"
                                         "big h~ first\n"
                                         "big ho~ second\n"
                                         "ab~ ein\n"
                                         "no tilde here\n");
    const struct {
        const char *phrase, *result;
    } cases[] = {
        {"houses", "house = Haus"},             // no line for houses: shortened to house
        {"HOUSE", "house = Haus"},               // ASCII case ignored
        {"house boat", "house boat = Hausboot"}, // the whole phrase first
        {"house boat trip", "house boat = Hausboot"},
        {"house cat dog", "house = Haus"},       // shortened word by word
        {"big h", "big h = first"},              // exact beats a later prefix line
        {"big", "big ho = second"},              // the last prefix line wins
        {"ab", "ab = ein"},                      // two letters, bucket 170, looked up once
        {"zebra", "?"},
        {"no tilde", "?"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LookupTranslation(table, c.phrase), c.result) << c.phrase;
}

TEST(LookupTranslation, RightSideCutAndSeparatorSkipped)
{
    const TDictionaryTable table = Table("long~ " + std::string(250, 'y') + "\nbare~\n");
    EXPECT_EQ(LookupTranslation(table, "long"), "long = " + std::string(199, 'y'));
    EXPECT_EQ(LookupTranslation(table, "bare"), "bare = ");
}

TEST(LoadDictionary, ProgressEveryTenThousandLinesAndMissingFile)
{
    QTemporaryDir dir;
    const std::string name = dir.filePath("big.txt").toStdString();
    {
        std::ofstream out(name, std::ios::binary);
        for (int i = 0; i < 25000; ++i)
            out << "word" << i << "~ Wort" << i << "\r\n";
    }
    TDictionaryTable table;
    std::vector<int32_t> reports;
    ASSERT_TRUE(LoadDictionary(table, name, [&](int32_t lines) { reports.push_back(lines); }));
    EXPECT_EQ(reports, (std::vector<int32_t>{10000, 20000}));
    EXPECT_EQ(LookupTranslation(table, "word24999"), "word24999 = Wort24999");

    EXPECT_FALSE(LoadDictionary(table, dir.filePath("missing.txt").toStdString()));
    EXPECT_TRUE(table.Empty());
}

// A name from the settings that names a folder or a FIFO is a dictionary that
// cannot be read: no crash, no wait for a writer.
TEST(LoadDictionary, AFolderOrAFifoIsNoDictionary)
{
    QTemporaryDir dir;
    const std::string folder = dir.filePath("words").toStdString();
    const std::string fifo = dir.filePath("pipe").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TDictionaryTable table;
    for (const std::string &name : {folder, fifo}) {
        EXPECT_FALSE(LoadDictionary(table, name)) << name;
        EXPECT_TRUE(table.Empty()) << name;
    }
}

} // namespace
