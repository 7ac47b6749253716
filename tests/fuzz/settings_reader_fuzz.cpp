// Fuzz target of the settings reader: any bytes as "morvel.dta". The record
// read must hold every index, enum and length in range, read the same again
// after a write, and carry every choice of a profile to a real profile.
// Built twice: into test_fuzz (seeded mutation) and, with MORVEL_LIBFUZZER,
// as a libFuzzer executable (tests/fuzz/libfuzzer.sh settings_reader).
#include "tests/fuzz/seeded_mutation.h"
#include "wordstar/file_type_profiles.h"
#include "wordstar/settings_file.h"

#include <string>
#include <vector>

namespace {

// Aborts through FuzzCheck at the first value out of range, so one call covers the whole record.
// It is run once on the record as read and once more after the start-up steps. Profiles are
// numbered 1 to 20 here.
void CheckInRange(const tDta &dta)
{
    FuzzCheck(tDta::ValidProfileIndex(dta.DefaultProfile()), "default profile");
    FuzzCheck(tDta::ValidProfileIndex(dta.OpenDialogProfile()), "open-dialog profile");
    FuzzCheck(dta.UserLanguage() >= 0 && dta.UserLanguage() <= 4, "language");
    FuzzCheck(dta.Version().size() <= 10 && dta.FormatterPath().size() <= 200 && dta.LastDirectory().size() <= 255,
              "record string lengths");
    // Each of the 20 Feeling bytes from oFeeling on must be 0 or 1.
    for (int n = 0; n < 20; ++n)
        FuzzCheck(dta.Bytes()[settings_layout::oFeeling + n] <= 1, "Feeling options are Booleans");
    for (int i = 1; i <= 20; ++i) {
        const TConstFileTypeProfile p = dta.Profile(i);
        FuzzCheck(dta.Extensions(i).size() <= 20, "extension list length");
        FuzzCheck(p.WrapMode() >= 0 && p.WrapMode() <= 3, "wrap mode");
        FuzzCheck(p.FileFormat() >= 0 && p.FileFormat() <= 5, "file format");
        FuzzCheck(p.DeleteWordMode() >= 0 && p.DeleteWordMode() <= 2, "delete-word mode");
        FuzzCheck(p.HorizontalScrollBar() >= 0 && p.HorizontalScrollBar() <= 2, "scroll-bar mode");
        FuzzCheck(p.DarkBackground() <= 1, "colour scheme");
        FuzzCheck(p.IdleCrossSeconds() >= 0 && p.IdleCrossSeconds() <= 86400, "idle seconds");
        // Both the stored length byte and the string it yields must stay within 50.
        FuzzCheck(p.Bytes()[settings_layout::pDescription] <= 50 && p.Description().size() <= 50,
                  "description length");
        FuzzCheck(p.BackupFileName().size() <= 61 && p.SpellSuffixes().size() <= 60 &&
                      p.PrinterControlLetters().size() <= 20 && p.SpecialLetters().size() <= 20 &&
                      p.SpellFileName().size() <= 60 && p.BubbleTranslationFile().size() <= 60 &&
                      p.DialogTranslationFile().size() <= 60,
                  "profile string lengths");
    }
}

} // namespace

void FuzzSettingsReader(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::optional<tDta> read = SettingsFromBytes(bytes);
    // A record comes back exactly when the input is at least kImageSize bytes long, so longer
    // inputs (such as the seed with trailing bytes) still give one.
    FuzzCheck(read.has_value() == (size >= settings_layout::kImageSize), "short files give no record");
    if (!read)
        return;
    tDta &dta = *read;
    CheckInRange(dta);

    // Written and read again, the record is the same.
    const std::string written(reinterpret_cast<const char *>(dta.Bytes().data()), dta.Bytes().size());
    // The record's own image, read again, must give an equal record under SettingsBookEqual.
    const std::optional<tDta> again = SettingsFromBytes(written);
    FuzzCheck(again && SettingsBookEqual(*again, dta), "write and read give the record back");

    // Profile choice by names taken from the input itself.
    const std::string tail(bytes.substr(size > 40 ? size - 40 : 0));
    // Besides fixed names, the last 40 bytes of the input (or all of it when shorter) serve as a
    // file name, so the profile search meets arbitrary names.
    for (const std::string &name : {std::string("a.txt"), std::string("/tmp/v1.2/README"), std::string("x.WS"), tail}) {
        // Each of the three markers is given through the callback, so every one of them is tried
        // with every name.
        for (tPunktFormat marker : {PunktNO, PunktIBM, PunktWIN}) {
            const ProfileChoice choice = FindProfileForFile(dta, name, "", [marker] { return marker; });
            FuzzCheck(tDta::ValidProfileIndex(choice.index), "chosen profile");
        }
    }
    // A name without an extension, with profile 1's extension list given directly, must still land
    // on a valid profile.
    FuzzCheck(tDta::ValidProfileIndex(FindProfileForFile(dta, "readme", dta.Extensions(1), {}).index),
              "forced extension profile");

    // The start-up steps on a read record keep everything in range.
    const int ownBefore = FirstOwnTxtProfile(dta);
    // The result says whether a type was made; it may only be made when FirstOwnTxtProfile found
    // none (0) before.
    const bool made = EnsureOwnTxtFileType(dta, dta.UserLanguage());
    FuzzCheck(!made || ownBefore == 0, "own type made only when missing");
    if (made) {
        const int own = FirstOwnTxtProfile(dta);
        // A newly made own type must not take the slot of the default or the open-dialog profile.
        FuzzCheck(own != dta.DefaultProfile() && own != dta.OpenDialogProfile(), "own type spares user profiles");
    }
    // CompleteSettings may rewrite fields, so the range checks run again afterwards.
    CompleteSettings(dta);
    CheckInRange(dta);
}

// There are five seeds: a first-run record with its own text type, a default record for language
// 1, a record whose bytes follow i*131+7 (byte 0 is 7, byte 1 is 138, byte 2 is 13), 100 zero
// bytes, and a full record followed by extra bytes.
std::vector<std::string> SettingsReaderSeeds()
{
    auto bytesOf = [](const tDta &dta) {
        return std::string(reinterpret_cast<const char *>(dta.Bytes().data()), dta.Bytes().size());
    };
    tDta firstRun;
    SetFirstRunWindow(firstRun, 1920, 1080);
    SetDefaultSettings(firstRun, true, 0);
    EnsureOwnTxtFileType(firstRun, 0);
    tDta german;
    SetDefaultSettings(german, false, 1);
    tDta odd;
    for (std::size_t i = 0; i < odd.Bytes().size(); ++i)
        odd.Bytes()[i] = uint8_t(i * 131 + 7);
    return {bytesOf(firstRun), bytesOf(german), bytesOf(odd), std::string(100, '\0'),
            bytesOf(firstRun) + "trailing bytes"};
}

#ifdef MORVEL_LIBFUZZER
// Always returns 0, because a broken invariant aborts inside FuzzSettingsReader instead.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzSettingsReader(data, size);
    return 0;
}
#else
#include <gtest/gtest.h>

TEST(SettingsReaderFuzz, SeededMutationsKeepTheRecordSane)
{
    // The seeds run first and then 15000 mutated inputs, unless MORVEL_FUZZ_ITERATIONS sets
    // another count; the expectation only requires that the seeds ran.
    const std::size_t executions = RunSeededMutations(FuzzSettingsReader, SettingsReaderSeeds(), 15000);
    RecordProperty("executions", int(executions));
    EXPECT_GE(executions, SettingsReaderSeeds().size());
}
#endif
