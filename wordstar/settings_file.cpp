// The settings record as bytes: profile access, comparing, reading and the
// clamping that keeps a damaged or hand-edited file from driving anything out
// of range.
#include "wordstar/settings_file.h"

#include <algorithm>
#include <cstring>

std::size_t tDta::ProfileOffset(int i)
{
    using namespace settings_layout;
    if (!ValidProfileIndex(i))
        i = 1;
    // Example: profile 2 starts at 4368 + 1236 = 5604, and profile 20 at 4368 + 19 * 1236 = 27852,
    // ending at the image size 29088.
    return kProfilesOffset + kProfileSize * std::size_t(i - 1);
}

std::string tDta::Extensions(int i) const
{
    using namespace settings_layout;
    if (!ValidProfileIndex(i))
        return std::string();
    // Each slot takes 21 bytes, the length byte and 20 characters; slot 20 starts at 11 + 19 * 21
    // = 410 and ends at 431, just before the language at 432.
    return Str(kExtensionsOffset + 21 * std::size_t(i - 1), kExtensionCapacity);
}

void tDta::SetExtensions(int i, std::string_view v)
{
    using namespace settings_layout;
    if (ValidProfileIndex(i))
        SetStr(kExtensionsOffset + 21 * std::size_t(i - 1), kExtensionCapacity, v);
}

void tDta::CopyProfile(int from, int to)
{
    using namespace settings_layout;
    // The same index or an invalid one copies nothing; otherwise the two ranges are different
    // profiles and never overlap.
    if (from == to || !ValidProfileIndex(from) || !ValidProfileIndex(to))
        return;
    std::memcpy(&bytes_[ProfileOffset(to)], &bytes_[ProfileOffset(from)], kProfileSize);
}

bool SettingsBookEqual(const tDta &a, const tDta &b)
{
    return a.Bytes() == b.Bytes();
}

std::optional<tDta> SettingsFromBytes(std::string_view bytes)
{
    using namespace settings_layout;
    // A short file gives no record at all, not a zero-filled one.
    if (bytes.size() < kImageSize)
        return std::nullopt;
    tDta dta;
    // Only the first kImageSize bytes are taken; anything after them is ignored.
    std::memcpy(dta.Bytes().data(), bytes.data(), kImageSize);
    ClampSettings(dta);
    return dta;
}

namespace {

// Only the length byte is touched: a length above the capacity becomes the capacity, and the
// characters stay as they are.
void ClampLength(uint8_t *p, std::size_t capacity)
{
    if (p[0] > capacity)
        p[0] = uint8_t(capacity);
}

// An out-of-range value is replaced by the fallback, not moved to the nearer bound: a wrap mode of
// 7 becomes wmDelayed, not wmNone.
template <typename Get, typename Set>
void ClampInt(Get get, Set set, int32_t low, int32_t high, int32_t fallback)
{
    const int32_t v = get();
    if (v < low || v > high)
        set(fallback);
}

// Moves a value to the nearer bound instead: a BackupAfter of 100000 becomes 86400, and -5 becomes
// 0. It writes even an in-range value, which leaves the bytes unchanged.
template <typename Get, typename Set>
void LimitInt(Get get, Set set, int32_t low, int32_t high)
{
    set(std::clamp(get(), low, high));
}

// Seconds are counted in quarter-second ticks later; a day is plenty.
constexpr int32_t kMaxSeconds = 86400;
// Window positions get 24 added for the cascade; screens are far smaller.
constexpr int32_t kMaxPixels = 1000000;

} // namespace

void ClampSettings(tDta &dta)
{
    using namespace settings_layout;
    // The lengths below are clamped through this pointer, directly in the record.
    uint8_t *b = dta.Bytes().data();
    ClampLength(b + oVersion, 10);
    for (std::size_t i = 0; i < kProfileCount; ++i)
        ClampLength(b + kExtensionsOffset + 21 * i, kExtensionCapacity);
    ClampLength(b + oFormatterPath, 200);
    ClampLength(b + oLastDirectory, 255);

    // The program speaks English and German; the other names of the enum are
    // read as English everywhere.
    ClampInt([&] { return dta.UserLanguage(); }, [&](int32_t v) { dta.SetUserLanguage(v); }, 0, 4, 0);
    // The Feeling options are read as Booleans in place.
    for (std::size_t n = 0; n < settings_layout::kFeelingCount; ++n)
        if (b[oFeeling + n] > 1)
            b[oFeeling + n] = 1;
    // A profile number of 0 or above 20 falls back to profile 1.
    if (!tDta::ValidProfileIndex(dta.DefaultProfile()))
        dta.SetDefaultProfile(1);
    if (!tDta::ValidProfileIndex(dta.OpenDialogProfile()))
        dta.SetOpenDialogProfile(1);

    for (int i = 1; i <= int(kProfileCount); ++i) {
        const TFileTypeProfile p = dta.Profile(i);
        uint8_t *pb = p.Bytes();
        ClampLength(pb + pDescription, 50);
        ClampLength(pb + pBackupFileName, 61);
        ClampLength(pb + pSpellSuffixes, 60);
        ClampLength(pb + pPrinterControlLetters, 20);
        ClampLength(pb + pSpecialLetters, 20);
        ClampLength(pb + pSpellFileName, 60);
        ClampLength(pb + pBubbleTranslationFile, 60);
        ClampLength(pb + pDialogTranslationFile, 60);
        ClampInt([&] { return p.WrapMode(); }, [&](int32_t v) { p.SetWrapMode(v); }, wmDelayed, wmNone, wmDelayed);
        // A format outside 0 to 5 becomes ffAsciiWrap, the plain text format, not the nearer
        // bound.
        ClampInt([&] { return p.FileFormat(); }, [&](int32_t v) { p.SetFileFormat(v); }, ffWordStar,
                 ffAsciiNoWrapOtherCP, ffAsciiWrap);
        ClampInt([&] { return p.DeleteWordMode(); }, [&](int32_t v) { p.SetDeleteWordMode(v); }, 0, 2, 2);
        ClampInt([&] { return p.HorizontalScrollBar(); }, [&](int32_t v) { p.SetHorizontalScrollBar(v); }, 0, 2, 0);
        // Any dark-background byte above 1 reads as 1.
        if (p.DarkBackground() > 1)
            p.SetDarkBackground(1);
        LimitInt([&] { return p.BackupAfter(); }, [&](int32_t v) { p.SetBackupAfter(v); }, 0, kMaxSeconds);
        LimitInt([&] { return p.BackupIdle(); }, [&](int32_t v) { p.SetBackupIdle(v); }, 0, kMaxSeconds);
        LimitInt([&] { return p.IdleCrossSeconds(); }, [&](int32_t v) { p.SetIdleCrossSeconds(v); }, 0,
                 kMaxSeconds);
        // Positions may be negative, down to -kMaxPixels; widths and heights stay between 0 and
        // kMaxPixels.
        LimitInt([&] { return p.WindowTop(); }, [&](int32_t v) { p.SetWindowTop(v); }, -kMaxPixels, kMaxPixels);
        LimitInt([&] { return p.WindowLeft(); }, [&](int32_t v) { p.SetWindowLeft(v); }, -kMaxPixels, kMaxPixels);
        LimitInt([&] { return p.WindowWidth(); }, [&](int32_t v) { p.SetWindowWidth(v); }, 0, kMaxPixels);
        LimitInt([&] { return p.WindowHeight(); }, [&](int32_t v) { p.SetWindowHeight(v); }, 0, kMaxPixels);
    }
}

std::optional<uint32_t> ProfileColourRgb(uint32_t stored)
{
    // Any non-zero top byte means the flag byte is set; otherwise the stored value already has the
    // 0x00BBGGRR form and is returned unchanged.
    if ((stored >> 24) != 0)
        return std::nullopt;
    return stored;
}
