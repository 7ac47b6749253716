// Choosing a file-type profile by a file's name and first line, the own
// Tarn&Vale text type, and the name and letter routines around them.
#include "wordstar/file_type_profiles.h"

#include "frame/ascii_case.h"

#include <filesystem>
#include <optional>

namespace {

// The part of a path after its last "/".
std::string_view LastComponent(std::string_view name)
{
    // Only '/' separates components, and a name without one is its own last component:
    // "/tmp/a.txt" gives "a.txt".
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// A list cut at its "(T&V)" mark (one blank before the mark dropped).
std::string_view ListWithoutMark(std::string_view list, bool &ownTxt)
{
    // For "TXT,DOC (T&V)" the mark is found, ownTxt is set and "TXT,DOC" is returned.
    const std::size_t mark = list.find(kOwnTxtMark);
    ownTxt = mark != std::string_view::npos;
    if (!ownTxt)
        return list;
    list = list.substr(0, mark);
    if (!list.empty() && list.back() == ' ')
        list.remove_suffix(1);
    return list;
}

// Splits the list at commas and compares each piece exactly, so case matters and empty pieces from
// ",," never match; "TXT,DOC" holds "DOC" but not "doc".
bool ListHolds(std::string_view list, std::string_view extension)
{
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view piece = list.substr(0, comma);
        if (!piece.empty() && piece == extension)
            return true;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

} // namespace

std::string ExtensionOfFileName(std::string_view fileName)
{
    const std::string_view name = LastComponent(fileName);
    // The dot is searched only in the last component, so "a.b.txt" gives "TXT", and "a." gives an
    // empty extension, which the caller treats like no extension.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::string();
    std::string extension(name.substr(dot + 1));
    for (char &c : extension)
        c = UpCaseAscii(c);
    return extension;
}

ProfileChoice FindProfileForFile(const tDta &dta, std::string_view fileName, std::string_view forcedExtension,
                                 const std::function<tPunktFormat()> &firstLineMarker)
{
    ProfileChoice choice;
    // An invalid stored default falls back to profile 1, so the result always has a usable index
    // even when no list matches.
    choice.index = tDta::ValidProfileIndex(dta.DefaultProfile()) ? dta.DefaultProfile() : 1;
    const std::string extension =
        forcedExtension.empty() ? ExtensionOfFileName(fileName) : std::string(forcedExtension);
    if (extension.empty())
        return choice;
    // Caches the first-line read so that firstLineMarker runs at most once across all 20 profiles;
    // a null function counts as no marker.
    std::optional<tPunktFormat> marker;
    for (int i = 1; i <= int(settings_layout::kProfileCount); ++i) {
        const std::string full = dta.Extensions(i);
        bool ownTxt = false;
        if (!ListHolds(ListWithoutMark(full, ownTxt), extension))
            continue;
        // A plain list match wins without reading the file, and since the loop continues, the
        // highest matching profile is chosen.
        if (!ownTxt) {
            choice.index = i;
            continue;
        }
        if (!marker) {
            marker = firstLineMarker ? firstLineMarker() : PunktNO;
            choice.marker = *marker;
        }
        // A "(T&V)" list that matches the extension still loses when the first line is neither
        // ".IBM" nor ".WIN".
        if (*marker == PunktIBM || *marker == PunktWIN)
            choice.index = i;
    }
    return choice;
}

int FirstOwnTxtProfile(const tDta &dta)
{
    for (int i = 1; i <= int(settings_layout::kProfileCount); ++i)
        if (dta.Extensions(i).find(kOwnTxtMark) != std::string::npos)
            return i;
    return 0;
}

bool EnsureOwnTxtFileType(tDta &dta, int language)
{
    if (FirstOwnTxtProfile(dta) != 0)
        return false;
    for (int i = 1; i <= int(settings_layout::kProfileCount); ++i) {
        // Skips profiles in use and the two referenced by number, so an existing setup is never
        // overwritten.
        if (!dta.Extensions(i).empty() || i == dta.DefaultProfile() || i == dta.OpenDialogProfile())
            continue;
        dta.CopyProfile(2, i);
        dta.SetExtensions(i, "TXT(T&V)");
        const TFileTypeProfile p = dta.Profile(i);
        p.SetDescription(language == 1 ? "Tarn&Vale-Datei unformatiert" : "Tarn&Vale file unformatted");
        p.SetFileFormat(ffAsciiWrapOtherCP);
        return true;
    }
    return false;
}

std::string ChangeExtension(std::string_view name, std::string_view extension)
{
    // A dot before nameStart belongs to a folder: "/v1.2/README" with "NEW" becomes
    // "/v1.2/README.NEW".
    const std::size_t nameStart = name.size() - LastComponent(name).size();
    const std::size_t dot = name.rfind('.');
    std::string result;
    if (dot == std::string_view::npos || dot < nameStart)
        result = std::string(name) + ".";
    else
        result = std::string(name.substr(0, dot + 1));
    result += extension;
    return result;
}

// "K B" gives bytes 11 and 2, and "k^" gives 11 and '^'.
std::string LettersToControlChars(std::string_view letters)
{
    std::string out;
    for (char c : letters) {
        if (c == ' ')
            continue;
        if (c >= 'A' && c <= 'Z')
            out += char(c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            out += char(c - 'a' + 1);
        else
            out += c;
    }
    return out;
}

bool TextFileExists(const std::string &name)
{
    if (name.empty())
        return false;
    // The error_code overload does not throw, so a missing or unreadable path simply gives false.
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}
