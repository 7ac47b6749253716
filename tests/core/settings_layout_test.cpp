// The settings record byte for byte: every field at its offset with its size
// and little-endian content, and bytes no field names kept from read to write.
#include "wordstar/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every record starts filled with this byte. It differs from every byte the fields expect, so a
// write that misses its field or strays outside it is seen.
constexpr uint8_t kFill = 0x5A;

// offset is added to a base the caller picks: 0 for the record or a profile's start. size counts a
// string's length byte, and write ignores the profile for record fields.
struct Field {
    std::string name;
    std::size_t offset; // within the record or within a profile
    std::size_t size;
    std::vector<uint8_t> expected; // the bytes the sentinel gives
    std::function<void(tDta &, int profile)> write;
};

// Little-endian bytes: 0x11223344 gives 44 33 22 11, so a byte-order error changes every byte.
std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// The bytes a string field of capacity n holds after n 'x' were written.
std::vector<uint8_t> FullString(std::size_t n)
{
    // The length byte comes first, then n characters: FullString(3) is {3, 'x', 'x', 'x'}, n + 1
    // bytes in all.
    std::vector<uint8_t> v(n + 1, 'x');
    v[0] = uint8_t(n);
    return v;
}

// Each macro turns a setter name into a Field. String fields are written to full capacity, and int
// fields use four distinct bytes so a swapped order shows.
#define STRING_FIELD(Name, Off, N)                                                                                 \
    Field{#Name, Off, N + 1, FullString(N), [](tDta &d, int p) { d.Profile(p).Set##Name(std::string(N, 'x')); }}
#define INT_FIELD(Name, Off)                                                                                       \
    Field{#Name, Off, 4, Le32(0x11223344), [](tDta &d, int p) { d.Profile(p).Set##Name(0x11223344); }}
#define BOOL_FIELD(Name, Off) Field{#Name, Off, 1, {1}, [](tDta &d, int p) { d.Profile(p).Set##Name(true); }}
#define BYTE_FIELD(Name, Off) Field{#Name, Off, 1, {0x11}, [](tDta &d, int p) { d.Profile(p).Set##Name(0x11); }}

std::vector<Field> ProfileFields()
{
    // Offsets absent here, such as 62, 205, 218 or 457 to 715, belong to no field and are checked
    // only to keep the fill. uint32_t(-65) for HighlightSetA is 0xFFFFFFBF, and UndoLimit takes
    // two bytes, 0x1122 stored as 22 11.
    std::vector<Field> f = {
        INT_FIELD(WrapMode, 0),
        INT_FIELD(FileFormat, 4),
        STRING_FIELD(Description, 8, 50),
        BYTE_FIELD(WrapDelay, 59),
        BOOL_FIELD(CursorFollowsText, 60),
        BOOL_FIELD(BackupActive, 61),
        INT_FIELD(BackupAfter, 64),
        INT_FIELD(BackupIdle, 68),
        STRING_FIELD(BackupFileName, 72, 61),
        STRING_FIELD(SpellSuffixes, 134, 60),
        Field{"HighlightSetA", 196, 4, Le32(0xFFFFFFBF),
              [](tDta &d, int p) { d.Profile(p).SetHighlightSetA(uint32_t(-65)); }},
        Field{"HighlightSetB", 200, 4, Le32(0x11223344),
              [](tDta &d, int p) { d.Profile(p).SetHighlightSetB(0x11223344); }},
        BOOL_FIELD(SyntaxHighlighting, 204),
        Field{"UndoLimit", 206, 2, {0x22, 0x11}, [](tDta &d, int p) { d.Profile(p).SetUndoLimit(0x1122); }},
        INT_FIELD(DeleteWordMode, 208),
        BOOL_FIELD(WorkgroupMode, 212),
        BYTE_FIELD(KeywordChar, 213),
        BOOL_FIELD(SaveOnClose, 214),
        BYTE_FIELD(PrefixHelpDelay, 215),
        BOOL_FIELD(ShowLineType, 216),
        BOOL_FIELD(ReloadWhenChanged, 217),
        STRING_FIELD(PrinterControlLetters, 219, 20),
        STRING_FIELD(SpecialLetters, 240, 20),
        STRING_FIELD(SpellFileName, 261, 60),
        STRING_FIELD(BubbleTranslationFile, 322, 60),
        BOOL_FIELD(TranslationActive, 383),
        STRING_FIELD(DialogTranslationFile, 384, 60),
        BOOL_FIELD(IdleCross, 445),
        INT_FIELD(IdleCrossSeconds, 448),
        INT_FIELD(HorizontalScrollBar, 452),
        BOOL_FIELD(WriteNoSoftReturns, 456),
        INT_FIELD(WindowTop, 716),
        INT_FIELD(WindowLeft, 720),
        INT_FIELD(WindowWidth, 724),
        INT_FIELD(WindowHeight, 728),
        BYTE_FIELD(DarkBackground, 733),
        BOOL_FIELD(DistinguishWsTabs, 752),
        BOOL_FIELD(Tooltips, 753),
        BOOL_FIELD(StartEmpty, 754),
        Field{"FontIndex0", 755, 1, {0x11}, [](tDta &d, int p) { d.Profile(p).SetFontIndex(0, 0x11); }},
        Field{"FontIndex1", 756, 1, {0x12}, [](tDta &d, int p) { d.Profile(p).SetFontIndex(1, 0x12); }},
        BOOL_FIELD(MixedSnowChars, 766),
        BOOL_FIELD(CodePage437, 767),
    };
    // Colours sit at 736, 740, 744 and 748, each with its own value, so a write into a neighbour's
    // slot fails.
    for (int k = 0; k < 4; ++k)
        f.push_back(Field{"Colour" + std::to_string(k), 736 + 4 * std::size_t(k), 4, Le32(0x00C0FFEE + k),
                          [k](tDta &d, int p) { d.Profile(p).SetColour(k, 0x00C0FFEE + k); }});
    return f;
}

std::vector<Field> RecordFields()
{
    std::vector<Field> f = {
        Field{"Version", 0, 11, FullString(10), [](tDta &d, int) { d.SetVersion(std::string(10, 'x')); }},
        Field{"UserLanguage", 432, 4, Le32(0x11223344), [](tDta &d, int) { d.SetUserLanguage(0x11223344); }},
        Field{"FormatterPath", 436, 201, FullString(200),
              [](tDta &d, int) { d.SetFormatterPath(std::string(200, 'x')); }},
        Field{"DefaultProfile", 3364, 1, {0x11}, [](tDta &d, int) { d.SetDefaultProfile(0x11); }},
        Field{"OpenDialogProfile", 3365, 1, {0x11}, [](tDta &d, int) { d.SetOpenDialogProfile(0x11); }},
        Field{"ShowMenuBar", 3366, 1, {1}, [](tDta &d, int) { d.SetShowMenuBar(true); }},
        Field{"WindowsPopupMenu", 3367, 1, {1}, [](tDta &d, int) { d.SetWindowsPopupMenu(true); }},
        Field{"DefaultPL", 3368, 1, {0x11}, [](tDta &d, int) { d.SetDefaultPL(0x11); }},
        Field{"DefaultMT", 3369, 1, {0x11}, [](tDta &d, int) { d.SetDefaultMT(0x11); }},
        Field{"DefaultMB", 3370, 1, {0x11}, [](tDta &d, int) { d.SetDefaultMB(0x11); }},
        Field{"DefaultLH", 3371, 1, {0x11}, [](tDta &d, int) { d.SetDefaultLH(0x11); }},
        Field{"LastDirectory", 3372, 256, FullString(255),
              [](tDta &d, int) { d.SetLastDirectory(std::string(255, 'x')); }},
        Field{"WheelStep", 3628, 1, {0x11}, [](tDta &d, int) { d.SetWheelStep(0x11); }},
        Field{"FeelingInitialised", 3629, 1, {1}, [](tDta &d, int) { d.SetFeelingInitialised(true); }},
        Field{"SaveMark", 3650, 1, {1}, [](tDta &d, int) { d.SetSaveMark(true); }},
    };
    // Twenty slots of 21 bytes start at 11: slot 20 starts at 11 + 19 × 21 = 410 and ends at 430,
    // leaving 431 as padding before UserLanguage at 432.
    for (int i = 1; i <= 20; ++i)
        f.push_back(Field{"Extensions" + std::to_string(i), 11 + 21 * std::size_t(i - 1), 21, FullString(20),
                          [i](tDta &d, int) { d.SetExtensions(i, std::string(20, 'x')); }});
    // Twenty one-byte flags fill 3630 to 3649, just before SaveMark at 3650.
    for (int n = 0; n < 20; ++n)
        f.push_back(Field{"Feeling" + std::to_string(n), 3630 + std::size_t(n), 1, {1},
                          [n](tDta &d, int) { d.SetFeeling(n, true); }});
    return f;
}

// Writes the field into a record filled with kFill and checks that exactly
// the field's bytes changed, to the expected content.
void ExpectWritesExactly(const Field &field, std::size_t base, int profile)
{
    // Every byte of the record is checked, not only the field's, so a setter that writes past its
    // field or into another profile fails.
    tDta dta;
    dta.Bytes().fill(kFill);
    field.write(dta, profile);
    const std::size_t at = base + field.offset;
    // Table size and expected bytes must agree before the comparison indexes expected; on a
    // mismatch ASSERT ends only this call.
    ASSERT_EQ(field.expected.size(), field.size) << field.name;
    for (std::size_t i = 0; i < dta.Bytes().size(); ++i) {
        if (i >= at && i < at + field.size)
            EXPECT_EQ(dta.Bytes()[i], field.expected[i - at]) << field.name << " byte " << i - at;
        else if (dta.Bytes()[i] != kFill)
            ADD_FAILURE() << field.name << " of profile " << profile << " changed byte " << i;
    }
}

} // namespace

TEST(SettingsLayout, SizesOfRecordAndProfiles)
{
    // Twenty profiles of 1236 bytes start at 4368 and end exactly at the record's end: 4368 + 20 ×
    // 1236 = 29088.
    EXPECT_EQ(sizeof(tDta::Image), 29088u);
    EXPECT_EQ(tDta::ProfileOffset(1), 4368u);
    EXPECT_EQ(tDta::ProfileOffset(20), 4368u + 19u * 1236u);
    EXPECT_EQ(tDta::ProfileOffset(20) + 1236u, 29088u);
}

TEST(SettingsLayout, EveryRecordFieldAtItsOffset)
{
    for (const Field &field : RecordFields())
        ExpectWritesExactly(field, 0, 1);
}

TEST(SettingsLayout, EveryProfileFieldAtItsOffsetInFirstAndLastProfile)
{
    // Profiles 1, 7 and 20 are the first, a middle and the last; the base for profile p is 4368 +
    // 1236 × (p − 1), 27852 for profile 20.
    for (int profile : {1, 7, 20})
        for (const Field &field : ProfileFields())
            ExpectWritesExactly(field, 4368 + 1236 * std::size_t(profile - 1), profile);
}

TEST(SettingsLayout, FieldsReadBackWhatWasWritten)
{
    // A negative int, the largest two-byte value and a raw non-zero byte must read back as meant.
    // Indexes 0 and 21 lie outside the 20 extension slots and read as empty.
    tDta dta;
    const TFileTypeProfile p = dta.Profile(3);
    p.SetWindowLeft(-24);
    p.SetUndoLimit(65535);
    p.SetDescription("Wordstar");
    p.Bytes()[settings_layout::pTooltips] = 7; // any non-zero byte is true
    dta.SetExtensions(20, "TXT(T&V)");
    EXPECT_EQ(p.WindowLeft(), -24);
    EXPECT_EQ(p.UndoLimit(), 65535);
    EXPECT_EQ(p.Description(), "Wordstar");
    EXPECT_TRUE(p.Tooltips());
    EXPECT_EQ(dta.Extensions(20), "TXT(T&V)");
    EXPECT_EQ(dta.Extensions(0), "");
    EXPECT_EQ(dta.Extensions(21), "");
}

TEST(SettingsLayout, StringSetterKeepsTheTailAndCutsAtCapacity)
{
    tDta dta;
    const TFileTypeProfile p = dta.Profile(1);
    // Setting the short string changes only the length byte and five characters, so restoring the
    // long one matches the copy byte for byte. A 70-character value in the 60-character
    // SpellSuffixes is cut to 60.
    p.SetDescription("long description");
    const tDta before = dta;
    p.SetDescription("short");
    EXPECT_EQ(p.Description(), "short");
    // The old characters after the new end stay: setting "long description"
    // again gives back the record exactly.
    p.SetDescription("long description");
    EXPECT_TRUE(SettingsBookEqual(before, dta));
    p.SetSpellSuffixes(std::string(70, 's'));
    EXPECT_EQ(p.SpellSuffixes(), std::string(60, 's'));
}

TEST(SettingsLayout, TooLongPathsAreNotStoredCut)
{
    tDta dta;
    // A path longer than the 255 characters LastDirectory holds is not cut: the field then reads
    // empty, so the earlier value is gone too. FormatterPath does the same with 201 characters
    // against a capacity of 200.
    dta.SetLastDirectory("/home/u/");
    dta.SetLastDirectory("/" + std::string(300, 'd') + "/");
    EXPECT_EQ(dta.LastDirectory(), "");
    dta.SetFormatterPath(std::string(201, 'f'));
    EXPECT_EQ(dta.FormatterPath(), "");
}

TEST(SettingsLayout, OddReservedAndPaddingBytesSurviveARead)
{
    // Every byte odd, then valid values in every field that is clamped.
    tDta source;
    // Each byte gets 0xA5 XOR (i × 7), so neighbours differ. ClampSettings then puts clamped
    // fields in range, and SettingsFromBytes must accept the bytes and return the same record.
    for (std::size_t i = 0; i < source.Bytes().size(); ++i)
        source.Bytes()[i] = uint8_t(0xA5 ^ (i * 7));
    ClampSettings(source);
    const std::string bytes(reinterpret_cast<const char *>(source.Bytes().data()), source.Bytes().size());
    const auto read = SettingsFromBytes(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(SettingsBookEqual(*read, source));
    // The padding between the extension lists and the language, and a
    // reserved byte of a profile, are untouched.
    EXPECT_EQ(read->Bytes()[431], uint8_t(0xA5 ^ (431 * 7)));
    // 637 lies just past FormatterPath, which spans 436 to 636; 4368 + 218 lies between
    // ReloadWhenChanged and PrinterControlLetters of profile 1.
    EXPECT_EQ(read->Bytes()[637], uint8_t(0xA5 ^ (637 * 7)));
    EXPECT_EQ(read->Bytes()[4368 + 218], uint8_t(0xA5 ^ ((4368 + 218) * 7)));
}

TEST(SettingsLayout, ColoursWithFlagsCountAsNotSet)
{
    // A colour with 0 in its top byte comes back unchanged, while 0x80 or 0x1F in that byte gives
    // no value.
    EXPECT_EQ(ProfileColourRgb(0x000000FF), 0x000000FFu); // red
    EXPECT_EQ(ProfileColourRgb(0x00123456), 0x00123456u);
    EXPECT_FALSE(ProfileColourRgb(0x80000005).has_value());
    EXPECT_FALSE(ProfileColourRgb(0x1FFFFFFF).has_value());
}
