// The settings of a first run and the completion of values a record lacks.
#include "wordstar/file_type_profiles.h"

namespace {

const char *Pick(int language, const char *german, const char *english)
{
    return language == 1 ? german : english;
}

} // namespace

// Fills profiles 1 to 4 in an order that matters: profile 1 is set first, 2 and 4 are copies of it
// and 3 a copy of 2, so each copy inherits all 1,236 bytes, window values included, and then
// overrides only what it changes.
void SetDefaultSettings(tDta &dta, bool markerFound, int language)
{
    dta.SetDefaultProfile(1);
    // With a language marker file found, the open dialog starts on profile 2 (WordStar); otherwise
    // on profile 1.
    dta.SetOpenDialogProfile(markerFound ? 2 : 1);
    dta.SetShowMenuBar(true);
    dta.SetWindowsPopupMenu(false);
    // Extension slot i belongs to profile i; several extensions are separated by commas.
    dta.SetExtensions(1, "TXT");
    dta.SetExtensions(2, "WS");
    dta.SetExtensions(3, "FMT,FUN,TOC,TAF");
    dta.SetExtensions(4, "HTML,HTM");

    // The profile is a view onto the record's bytes, so each setter called on this const view
    // writes into dta itself.
    const TFileTypeProfile p1 = dta.Profile(1);
    p1.SetDescription(Pick(language, "ASCII-Textdatei", "ASCII Text File"));
    p1.SetWrapMode(wmDelayed);
    p1.SetFileFormat(ffAsciiWrap);
    p1.SetCursorFollowsText(true);
    p1.SetBackupActive(true);
    p1.SetBackupAfter(180);
    p1.SetBackupIdle(5);
    p1.SetBackupFileName("temp_bk.txt");
    p1.SetSpellFileName("dictnary.txt");
    p1.SetSpellSuffixes(Pick(language, "es e 's s en em n", "es 's s ions ion ings ing"));
    p1.SetHighlightSetA(0);
    p1.SetHighlightSetB(0);
    p1.SetSyntaxHighlighting(false);
    p1.SetUndoLimit(1000);
    p1.SetDeleteWordMode(2);
    p1.SetWorkgroupMode(false);
    p1.SetKeywordChar(0);
    p1.SetPrefixHelpDelay(8);
    p1.SetShowLineType(true);
    p1.SetPrinterControlLetters("");
    p1.SetSpecialLetters("");
    p1.SetTooltips(false);

    dta.CopyProfile(1, 2);
    const TFileTypeProfile p2 = dta.Profile(2);
    p2.SetDescription(Pick(language, "Wordstar-Datei unformatiert", "Wordstar file unformatted"));
    p2.SetFileFormat(ffWordStar);
    p2.SetHighlightSetA(uint32_t(-65));
    p2.SetSyntaxHighlighting(true);
    p2.SetKeywordChar('#');
    p2.SetPrinterControlLetters("BSYTVX");
    p2.SetSpecialLetters("APK");
    p2.SetTooltips(true);

    // Profile 3 keeps profile 2's highlighting, keyword character, letters and tooltips and
    // changes only description, wrap and format.
    dta.CopyProfile(2, 3);
    const TFileTypeProfile p3 = dta.Profile(3);
    p3.SetDescription(Pick(language, "Wordstar-Datei formatiert", "Wordstar file formatted"));
    p3.SetWrapMode(wmNone);
    p3.SetFileFormat(ffWordStarFormatted);

    // Copied from profile 1, not 2, so the HTML profile has no keyword character and no printer
    // control or special letters.
    dta.CopyProfile(1, 4);
    const TFileTypeProfile p4 = dta.Profile(4);
    p4.SetDescription(Pick(language, "HTML-Datei", "HTML file"));
    p4.SetHighlightSetA(uint32_t(-65));
    p4.SetHighlightSetB(3);
    p4.SetSyntaxHighlighting(true);
    p4.SetShowLineType(false);
}

void SetFirstRunWindow(tDta &dta, int screenWidth, int screenHeight)
{
    const TFileTypeProfile p1 = dta.Profile(1);
    p1.SetDarkBackground(0);
    p1.SetFontIndex(0, 0);
    p1.SetFontIndex(1, 0);
    p1.SetWindowWidth(600);
    // Example for a 1920 by 1080 screen: height 540, top 270, left (1920 - 600) / 2 = 660; a
    // screen narrower than 600 gives a negative left.
    p1.SetWindowHeight(screenHeight / 2);
    p1.SetWindowTop(screenHeight / 4);
    p1.SetWindowLeft((screenWidth - 600) / 2);
    p1.SetPrefixHelpDelay(8);
    dta.SetDefaultProfile(1);
}

void DefaultFeelingOptions(tDta &dta)
{
    // Options 1, 7 and 9 to 19 are not touched here, so they keep whatever the record holds.
    for (int option : {0, 2, 3, 4, 5, 6, 8})
        dta.SetFeeling(option, true);
}

// Zero counts as unset: only zero values are replaced, and the result tells whether anything
// changed, by comparing against a copy taken before.
bool CompleteSettings(tDta &dta)
{
    const tDta before = dta;
    for (int i = 1; i <= int(settings_layout::kProfileCount); ++i) {
        const TFileTypeProfile p = dta.Profile(i);
        // A zero interval also switches IdleCross on, even in a profile where it had been off.
        if (p.IdleCrossSeconds() == 0) {
            p.SetIdleCross(true);
            p.SetIdleCrossSeconds(60);
        }
    }
    // Because zero means unset, a stored zero never survives: it becomes the default at the next
    // completion.
    if (dta.DefaultPL() == 0)
        dta.SetDefaultPL(66);
    if (dta.DefaultMT() == 0)
        dta.SetDefaultMT(3);
    if (dta.DefaultMB() == 0)
        dta.SetDefaultMB(8);
    if (dta.DefaultLH() == 0)
        dta.SetDefaultLH(10);
    if (dta.WheelStep() == 0)
        dta.SetWheelStep(4);
    return !SettingsBookEqual(before, dta);
}
