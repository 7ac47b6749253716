// File-type profiles: the first-run defaults of the settings record, the
// choice of a profile for a file by its extension (and, for Tarn&Vale types,
// its first line), the own Tarn&Vale text type, and the small name and letter
// routines around them. Pure code on the settings bytes, no Qt.
#pragma once

#include "wordstar/settings_file.h"

#include <functional>
#include <string>
#include <string_view>

// The code-page marker of a Tarn&Vale document: its first line begins with
// ".IBM" (the DOS code page) or ".WIN" (the Windows code page), in any case.
enum tPunktFormat : int { PunktNO = 0, PunktIBM = 1, PunktWIN = 2 };

// ---- Defaults (settings_defaults.cpp) ---------------------------------------

// The defaults of a first run: profile numbers, menus, extension lists 1 to 4
// and profiles 1 to 4 (texts in the language given: 1 German, else English).
// Fields no default names keep what they had.
void SetDefaultSettings(tDta &dta, bool markerFound, int language);
// The window of profile 1 on a first run, from the screen's size.
void SetFirstRunWindow(tDta &dta, int screenWidth, int screenHeight);
// The Feeling options that are on by default (the others stay as they are).
void DefaultFeelingOptions(tDta &dta);
// Fills values a record may lack: the idle cross of every profile without
// its seconds, the page defaults and the wheel step. True when anything changed.
bool CompleteSettings(tDta &dta);

// ---- Profile choice (file_type_profiles.cpp) --------------------------------

inline constexpr std::string_view kOwnTxtMark = "(T&V)";

// The upper-cased text after the last "." of the file name (folders do not
// count: "/tmp/v1.2/README" has none); empty when the name has no ".".
std::string ExtensionOfFileName(std::string_view fileName);

struct ProfileChoice {
    int index = 1;                 // 1..20
    tPunktFormat marker = PunktNO; // the marker line read for a Tarn&Vale type
};

// The profile of a file: the default profile, overridden by every later list
// that holds the extension (the forced extension when one is given). A list
// marked "(T&V)" matches only when the file's first line is a marker line;
// firstLineMarker reads it, at most once, and only when such a list matches.
ProfileChoice FindProfileForFile(const tDta &dta, std::string_view fileName, std::string_view forcedExtension,
                                 const std::function<tPunktFormat()> &firstLineMarker);

// The first profile whose list carries "(T&V)"; 0 when none does.
int FirstOwnTxtProfile(const tDta &dta);

// Makes sure a Tarn&Vale text type exists: when no list of the 20 carries
// "(T&V)", the first profile with an empty list that is neither the default
// nor the open-dialog profile becomes a copy of profile 2 with the list
// "TXT(T&V)". A user's profile is never overwritten: with no free profile
// nothing changes. True when a profile was made.
bool EnsureOwnTxtFileType(tDta &dta, int language);

// ---- Small routines ---------------------------------------------------------

// The name with its extension replaced: only the file name's own last "."
// counts ("a.b.txt" -> "a.b.NEW"); a name without one gets "." and the extension.
std::string ChangeExtension(std::string_view name, std::string_view extension);
// Letters A..Z and a..z become the control characters 1..26, blanks are
// dropped, every other character stays.
std::string LettersToControlChars(std::string_view letters);
// A regular file of that name exists (its access rights do not matter).
bool TextFileExists(const std::string &name);
