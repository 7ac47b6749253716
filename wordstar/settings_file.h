// The settings record "morvel.dta": one fixed image of 29,088 bytes that is
// also the file, ending in 20 file-type profiles of 1,236 bytes each.
//
// The record is held as bytes with typed accessors at fixed offsets, never as
// a compiler struct: the file stays the same on every compiler and host,
// numbers are little-endian whatever the processor, and bytes that no field
// names (padding, reserved areas) pass from read to write unchanged, which
// matters because "changed" is a compare of the whole image.
//
// Strings are length-prefixed: a field of capacity N takes N + 1 bytes, the
// length first. A setter writes the length and the characters only and leaves
// the bytes after them as they were, so setting a value a record already has
// never makes it "different". Booleans are written 0/1 and read as non-zero.
//
// Pure code on bytes, no Qt: the fuzz target and the batch conversion use it
// as it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace settings_layout {

inline constexpr std::size_t kImageSize = 29088;
inline constexpr std::size_t kProfileCount = 20;
inline constexpr std::size_t kProfileSize = 1236;
inline constexpr std::size_t kProfilesOffset = 4368;
inline constexpr std::size_t kExtensionsOffset = 11;
inline constexpr std::size_t kExtensionCapacity = 20;
inline constexpr std::size_t kFeelingCount = 20;

// Record offsets.
inline constexpr std::size_t oVersion = 0;             // string[10]
inline constexpr std::size_t oUserLanguage = 432;      // LongInt enum
inline constexpr std::size_t oFormatterPath = 436;     // string[200]
inline constexpr std::size_t oDefaultProfile = 3364;
inline constexpr std::size_t oOpenDialogProfile = 3365;
inline constexpr std::size_t oShowMenuBar = 3366;
inline constexpr std::size_t oWindowsPopupMenu = 3367;
inline constexpr std::size_t oDefaultPL = 3368;
inline constexpr std::size_t oDefaultMT = 3369;
inline constexpr std::size_t oDefaultMB = 3370;
inline constexpr std::size_t oDefaultLH = 3371;
inline constexpr std::size_t oLastDirectory = 3372;    // string[255]
inline constexpr std::size_t oWheelStep = 3628;
inline constexpr std::size_t oFeelingInitialised = 3629;
inline constexpr std::size_t oFeeling = 3630;          // 20 Booleans
inline constexpr std::size_t oSaveMark = 3650;

// Profile offsets (within one profile).
inline constexpr std::size_t pWrapMode = 0;            // LongInt enum 0..3
inline constexpr std::size_t pFileFormat = 4;          // LongInt enum 0..5
inline constexpr std::size_t pDescription = 8;         // string[50]
inline constexpr std::size_t pWrapDelay = 59;
inline constexpr std::size_t pCursorFollowsText = 60;
inline constexpr std::size_t pBackupActive = 61;
inline constexpr std::size_t pBackupAfter = 64;        // LongInt
inline constexpr std::size_t pBackupIdle = 68;         // LongInt
inline constexpr std::size_t pBackupFileName = 72;     // string[61]
inline constexpr std::size_t pSpellSuffixes = 134;     // string[60]
inline constexpr std::size_t pHighlightSetA = 196;     // LongWord
inline constexpr std::size_t pHighlightSetB = 200;     // LongWord
inline constexpr std::size_t pSyntaxHighlighting = 204;
inline constexpr std::size_t pUndoLimit = 206;         // Word
inline constexpr std::size_t pDeleteWordMode = 208;    // LongInt 0..2
inline constexpr std::size_t pWorkgroupMode = 212;
inline constexpr std::size_t pKeywordChar = 213;
inline constexpr std::size_t pSaveOnClose = 214;
inline constexpr std::size_t pPrefixHelpDelay = 215;
inline constexpr std::size_t pShowLineType = 216;
inline constexpr std::size_t pReloadWhenChanged = 217;
inline constexpr std::size_t pPrinterControlLetters = 219; // string[20]
inline constexpr std::size_t pSpecialLetters = 240;    // string[20]
inline constexpr std::size_t pSpellFileName = 261;     // string[60]
inline constexpr std::size_t pBubbleTranslationFile = 322; // string[60]
inline constexpr std::size_t pTranslationActive = 383;
inline constexpr std::size_t pDialogTranslationFile = 384; // string[60]
inline constexpr std::size_t pIdleCross = 445;
inline constexpr std::size_t pIdleCrossSeconds = 448;  // LongInt
inline constexpr std::size_t pHorizontalScrollBar = 452; // LongInt 0..2
inline constexpr std::size_t pWriteNoSoftReturns = 456;
inline constexpr std::size_t pWindowTop = 716;         // LongInt
inline constexpr std::size_t pWindowLeft = 720;
inline constexpr std::size_t pWindowWidth = 724;
inline constexpr std::size_t pWindowHeight = 728;
inline constexpr std::size_t pDarkBackground = 733;
inline constexpr std::size_t pColours = 736;           // 4 LongWords
inline constexpr std::size_t pDistinguishWsTabs = 752;
inline constexpr std::size_t pTooltips = 753;
inline constexpr std::size_t pStartEmpty = 754;
inline constexpr std::size_t pFontIndex = 755;         // 2 Bytes
inline constexpr std::size_t pMixedSnowChars = 766;
inline constexpr std::size_t pCodePage437 = 767;

static_assert(kProfilesOffset + kProfileCount * kProfileSize == kImageSize);
static_assert(kProfilesOffset % 4 == 0 && kProfileSize % 4 == 0);

} // namespace settings_layout

// Little-endian access to a byte image.
namespace settings_bytes {
inline uint32_t GetU32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void SetU32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline uint16_t GetU16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }
inline void SetU16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
// A length-prefixed string of capacity N at p; a length byte above N reads as N.
inline std::string GetShort(const uint8_t *p, std::size_t capacity)
{
    const std::size_t length = p[0] > capacity ? capacity : p[0];
    return std::string(reinterpret_cast<const char *>(p + 1), length);
}
// Writes the length and the characters (cut to N); the tail stays as it was.
inline void SetShort(uint8_t *p, std::size_t capacity, std::string_view text)
{
    const std::size_t length = text.size() > capacity ? capacity : text.size();
    p[0] = uint8_t(length);
    for (std::size_t i = 0; i < length; ++i)
        p[1 + i] = uint8_t(text[i]);
}
} // namespace settings_bytes

// The wrap modes and file formats a profile names.
enum TWrapMode : int32_t { wmDelayed = 0, wmEachKey = 1, wmManual = 2, wmNone = 3 };
enum TFileFormat : int32_t {
    ffWordStar = 0,
    ffWordStarFormatted = 1,
    ffAsciiWrap = 2,
    ffAsciiNoWrap = 3,
    ffAsciiWrapOtherCP = 4,
    ffAsciiNoWrapOtherCP = 5,
};

// One file-type profile: a view onto 1,236 bytes of a record (const or not).
template <typename Byte>
class TProfileRef {
public:
    explicit TProfileRef(Byte *bytes) : b(bytes) {}
    // A writable profile reads as a read-only one.
    template <typename Other, typename = std::enable_if_t<std::is_const_v<Byte> && !std::is_const_v<Other>>>
    TProfileRef(TProfileRef<Other> other) : b(other.Bytes()) {}
    Byte *Bytes() const { return b; }

#define MORVEL_PROFILE_BOOL(Name, Off)                                                                             \
    bool Name() const { return b[settings_layout::Off] != 0; }                                                     \
    void Set##Name(bool v) const { b[settings_layout::Off] = v ? 1 : 0; }
#define MORVEL_PROFILE_BYTE(Name, Off)                                                                             \
    uint8_t Name() const { return b[settings_layout::Off]; }                                                       \
    void Set##Name(uint8_t v) const { b[settings_layout::Off] = v; }
#define MORVEL_PROFILE_INT(Name, Off)                                                                              \
    int32_t Name() const { return int32_t(settings_bytes::GetU32(b + settings_layout::Off)); }                     \
    void Set##Name(int32_t v) const { settings_bytes::SetU32(b + settings_layout::Off, uint32_t(v)); }
#define MORVEL_PROFILE_STRING(Name, Off, N)                                                                        \
    static constexpr std::size_t Name##Capacity = N;                                                               \
    std::string Name() const { return settings_bytes::GetShort(b + settings_layout::Off, N); }                     \
    void Set##Name(std::string_view v) const { settings_bytes::SetShort(b + settings_layout::Off, N, v); }

    MORVEL_PROFILE_INT(WrapMode, pWrapMode)
    MORVEL_PROFILE_INT(FileFormat, pFileFormat)
    MORVEL_PROFILE_STRING(Description, pDescription, 50)
    MORVEL_PROFILE_BYTE(WrapDelay, pWrapDelay)
    MORVEL_PROFILE_BOOL(CursorFollowsText, pCursorFollowsText)
    MORVEL_PROFILE_BOOL(BackupActive, pBackupActive)
    MORVEL_PROFILE_INT(BackupAfter, pBackupAfter)
    MORVEL_PROFILE_INT(BackupIdle, pBackupIdle)
    MORVEL_PROFILE_STRING(BackupFileName, pBackupFileName, 61)
    MORVEL_PROFILE_STRING(SpellSuffixes, pSpellSuffixes, 60)
    MORVEL_PROFILE_BOOL(SyntaxHighlighting, pSyntaxHighlighting)
    MORVEL_PROFILE_INT(DeleteWordMode, pDeleteWordMode)
    MORVEL_PROFILE_BOOL(WorkgroupMode, pWorkgroupMode)
    MORVEL_PROFILE_BYTE(KeywordChar, pKeywordChar)
    MORVEL_PROFILE_BOOL(SaveOnClose, pSaveOnClose)
    MORVEL_PROFILE_BYTE(PrefixHelpDelay, pPrefixHelpDelay)
    MORVEL_PROFILE_BOOL(ShowLineType, pShowLineType)
    MORVEL_PROFILE_BOOL(ReloadWhenChanged, pReloadWhenChanged)
    MORVEL_PROFILE_STRING(PrinterControlLetters, pPrinterControlLetters, 20)
    MORVEL_PROFILE_STRING(SpecialLetters, pSpecialLetters, 20)
    MORVEL_PROFILE_STRING(SpellFileName, pSpellFileName, 60)
    MORVEL_PROFILE_STRING(BubbleTranslationFile, pBubbleTranslationFile, 60)
    MORVEL_PROFILE_BOOL(TranslationActive, pTranslationActive)
    MORVEL_PROFILE_STRING(DialogTranslationFile, pDialogTranslationFile, 60)
    MORVEL_PROFILE_BOOL(IdleCross, pIdleCross)
    MORVEL_PROFILE_INT(IdleCrossSeconds, pIdleCrossSeconds)
    MORVEL_PROFILE_INT(HorizontalScrollBar, pHorizontalScrollBar)
    MORVEL_PROFILE_BOOL(WriteNoSoftReturns, pWriteNoSoftReturns)
    MORVEL_PROFILE_INT(WindowTop, pWindowTop)
    MORVEL_PROFILE_INT(WindowLeft, pWindowLeft)
    MORVEL_PROFILE_INT(WindowWidth, pWindowWidth)
    MORVEL_PROFILE_INT(WindowHeight, pWindowHeight)
    MORVEL_PROFILE_BYTE(DarkBackground, pDarkBackground)
    MORVEL_PROFILE_BOOL(DistinguishWsTabs, pDistinguishWsTabs)
    MORVEL_PROFILE_BOOL(Tooltips, pTooltips)
    MORVEL_PROFILE_BOOL(StartEmpty, pStartEmpty)
    MORVEL_PROFILE_BOOL(MixedSnowChars, pMixedSnowChars)
    MORVEL_PROFILE_BOOL(CodePage437, pCodePage437)

#undef MORVEL_PROFILE_BOOL
#undef MORVEL_PROFILE_BYTE
#undef MORVEL_PROFILE_INT
#undef MORVEL_PROFILE_STRING

    uint32_t HighlightSetA() const { return settings_bytes::GetU32(b + settings_layout::pHighlightSetA); }
    void SetHighlightSetA(uint32_t v) const { settings_bytes::SetU32(b + settings_layout::pHighlightSetA, v); }
    uint32_t HighlightSetB() const { return settings_bytes::GetU32(b + settings_layout::pHighlightSetB); }
    void SetHighlightSetB(uint32_t v) const { settings_bytes::SetU32(b + settings_layout::pHighlightSetB, v); }
    uint16_t UndoLimit() const { return settings_bytes::GetU16(b + settings_layout::pUndoLimit); }
    void SetUndoLimit(uint16_t v) const { settings_bytes::SetU16(b + settings_layout::pUndoLimit, v); }

    // Colours: 0 foreground light, 1 foreground dark, 2 background light,
    // 3 background dark; byte 0 red, 1 green, 2 blue, 3 the library's flags.
    uint32_t Colour(int k) const { return settings_bytes::GetU32(b + settings_layout::pColours + 4 * (k & 3)); }
    void SetColour(int k, uint32_t v) const { settings_bytes::SetU32(b + settings_layout::pColours + 4 * (k & 3), v); }
    // [0] the DOS code page, [1] the Windows code page; 0 = none chosen yet.
    uint8_t FontIndex(int cp) const { return b[settings_layout::pFontIndex + (cp & 1)]; }
    void SetFontIndex(int cp, uint8_t v) const { b[settings_layout::pFontIndex + (cp & 1)] = v; }

private:
    Byte *b;
};
using TFileTypeProfile = TProfileRef<uint8_t>;
using TConstFileTypeProfile = TProfileRef<const uint8_t>;

// The whole configuration.
class tDta {
public:
    using Image = std::array<uint8_t, settings_layout::kImageSize>;

    tDta() { bytes_.fill(0); }
    Image &Bytes() { return bytes_; }
    const Image &Bytes() const { return bytes_; }
    bool operator==(const tDta &other) const { return bytes_ == other.bytes_; }

    std::string Version() const { return Str(settings_layout::oVersion, 10); }
    void SetVersion(std::string_view v) { SetStr(settings_layout::oVersion, 10, v); }
    // Extension list of profile i (1..20); other numbers read empty.
    std::string Extensions(int i) const;
    void SetExtensions(int i, std::string_view v);
    int32_t UserLanguage() const { return int32_t(settings_bytes::GetU32(&bytes_[settings_layout::oUserLanguage])); }
    void SetUserLanguage(int32_t v) { settings_bytes::SetU32(&bytes_[settings_layout::oUserLanguage], uint32_t(v)); }
    std::string FormatterPath() const { return Str(settings_layout::oFormatterPath, 200); }
    // A path longer than the field is not stored cut (the name would point
    // elsewhere, or end in half a UTF-8 character): the field becomes empty.
    void SetFormatterPath(std::string_view v) { SetPath(settings_layout::oFormatterPath, 200, v); }
    uint8_t DefaultProfile() const { return bytes_[settings_layout::oDefaultProfile]; }
    void SetDefaultProfile(uint8_t v) { bytes_[settings_layout::oDefaultProfile] = v; }
    uint8_t OpenDialogProfile() const { return bytes_[settings_layout::oOpenDialogProfile]; }
    void SetOpenDialogProfile(uint8_t v) { bytes_[settings_layout::oOpenDialogProfile] = v; }
    bool ShowMenuBar() const { return bytes_[settings_layout::oShowMenuBar] != 0; }
    void SetShowMenuBar(bool v) { bytes_[settings_layout::oShowMenuBar] = v; }
    bool WindowsPopupMenu() const { return bytes_[settings_layout::oWindowsPopupMenu] != 0; }
    void SetWindowsPopupMenu(bool v) { bytes_[settings_layout::oWindowsPopupMenu] = v; }
    uint8_t DefaultPL() const { return bytes_[settings_layout::oDefaultPL]; }
    void SetDefaultPL(uint8_t v) { bytes_[settings_layout::oDefaultPL] = v; }
    uint8_t DefaultMT() const { return bytes_[settings_layout::oDefaultMT]; }
    void SetDefaultMT(uint8_t v) { bytes_[settings_layout::oDefaultMT] = v; }
    uint8_t DefaultMB() const { return bytes_[settings_layout::oDefaultMB]; }
    void SetDefaultMB(uint8_t v) { bytes_[settings_layout::oDefaultMB] = v; }
    uint8_t DefaultLH() const { return bytes_[settings_layout::oDefaultLH]; }
    void SetDefaultLH(uint8_t v) { bytes_[settings_layout::oDefaultLH] = v; }
    std::string LastDirectory() const { return Str(settings_layout::oLastDirectory, 255); }
    void SetLastDirectory(std::string_view v) { SetPath(settings_layout::oLastDirectory, 255, v); }
    uint8_t WheelStep() const { return bytes_[settings_layout::oWheelStep]; }
    void SetWheelStep(uint8_t v) { bytes_[settings_layout::oWheelStep] = v; }
    bool FeelingInitialised() const { return bytes_[settings_layout::oFeelingInitialised] != 0; }
    void SetFeelingInitialised(bool v) { bytes_[settings_layout::oFeelingInitialised] = v; }
    // Feeling option n (0..19); the Feeling options of the editor layers read
    // and write these bytes in place.
    bool Feeling(int n) const { return InFeeling(n) && bytes_[settings_layout::oFeeling + n] != 0; }
    void SetFeeling(int n, bool v)
    {
        if (InFeeling(n))
            bytes_[settings_layout::oFeeling + n] = v;
    }
    uint8_t *FeelingBytes() { return &bytes_[settings_layout::oFeeling]; }
    bool SaveMark() const { return bytes_[settings_layout::oSaveMark] != 0; }
    void SetSaveMark(bool v) { bytes_[settings_layout::oSaveMark] = v; }

    // Profile i (1..20); any other number gives profile 1, so that no index
    // ever leaves the record.
    TFileTypeProfile Profile(int i) { return TFileTypeProfile(&bytes_[ProfileOffset(i)]); }
    TConstFileTypeProfile Profile(int i) const { return TConstFileTypeProfile(&bytes_[ProfileOffset(i)]); }
    // Copies profile `from` over profile `to` (all 1,236 bytes).
    void CopyProfile(int from, int to);
    static std::size_t ProfileOffset(int i);
    static bool ValidProfileIndex(int i) { return i >= 1 && i <= int(settings_layout::kProfileCount); }

private:
    static bool InFeeling(int n) { return n >= 0 && n < int(settings_layout::kFeelingCount); }
    std::string Str(std::size_t off, std::size_t n) const { return settings_bytes::GetShort(&bytes_[off], n); }
    void SetStr(std::size_t off, std::size_t n, std::string_view v) { settings_bytes::SetShort(&bytes_[off], n, v); }
    void SetPath(std::size_t off, std::size_t n, std::string_view v) { SetStr(off, n, v.size() > n ? "" : v); }
    Image bytes_;
};

// Both records compare equal byte for byte, padding and reserved bytes included.
bool SettingsBookEqual(const tDta &a, const tDta &b);

// A record from the bytes of a file: none when fewer than 29,088 bytes came
// (a damaged or foreign file); a longer file gives its first record.
// The record is clamped (ClampSettings) before it is handed back.
std::optional<tDta> SettingsFromBytes(std::string_view bytes);

// Brings every value that decides an index, an enum or a length into range:
// profile numbers, languages, wrap modes, file formats, ^T modes, scroll-bar
// modes, colour schemes, string lengths and the numbers that are multiplied or
// offset later (seconds, window geometry). Values in range stay as they are.
void ClampSettings(tDta &dta);

// A colour of a profile as 0x00BBGGRR, or none when the flag byte is set
// (system and "none" colours of other writers count as not set).
std::optional<uint32_t> ProfileColourRgb(uint32_t stored);

// The version text written on every save.
inline constexpr std::string_view kSettingsVersion = "1.0 Beta 12";
inline constexpr std::string_view kSettingsFileName = "morvel.dta";
inline constexpr std::string_view kBadSettingsFileName = "morvel.dta.bad";
