/*
 * Builds file names and file-dialog filter lists for documents, in German for language 1 and in
 * English otherwise. The extensions come from the first entry of a profile's comma-separated list,
 * and each one becomes an upper- and lower-case mask pair. Names are handled as text split on '/'
 * only.
 */
#include "wordstar/document_file_names.h"

#include "wordstar/file_type_profiles.h"

#include "frame/ascii_case.h"

namespace {

// Lowers only A to Z, leaving every other byte alone whatever the locale.
char downAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Without a '/' the whole name is the component.
std::string lastComponent(std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

bool german(int language) { return language == 1; }

DialogFilter wordStarFilter(bool unwrapped, int language)
{
    if (unwrapped)
        return {german(language) ? "Wordstar formatiert" : "Wordstar formatted", BothCaseMasks("FMT")};
    return {german(language) ? "Wordstar unformatiert" : "Wordstar unformatted", BothCaseMasks("WS")};
}

} // namespace

FirstExtension FirstExtensionOf(std::string_view list)
{
    FirstExtension result;
    // Only the first comma-separated entry counts, and an empty list gives an empty extension. If
    // kOwnTxtMark occurs in that entry, it is cut out and ownTxt is set.
    std::string_view first = list.substr(0, list.find(','));
    const std::size_t mark = first.find(kOwnTxtMark);
    if (mark != std::string_view::npos) {
        result.ownTxt = true;
        std::string cut(first.substr(0, mark));
        cut += first.substr(mark + kOwnTxtMark.size());
        result.extension = std::string(trimBlanks(cut));
        return result;
    }
    result.extension = std::string(trimBlanks(first));
    return result;
}

FirstExtension NewDocumentExtension(const tDta &dta, int profileNo)
{
    // Profile 0 falls back to the open dialog's profile, and with no profile at all to TXT.
    const int profile = profileNo != 0 ? profileNo : dta.OpenDialogProfile();
    if (profile == 0)
        return {"TXT", false};
    return FirstExtensionOf(dta.Extensions(profile));
}

std::string NewDocumentName(const std::string &folder, int language, const std::string &extension,
                            const std::function<bool(const std::string &)> &exists)
{
    // The folder is joined without a separator, so it must end in one. Example: NEWTEXT1.TXT
    // exists, so NEWTEXT2.TXT is returned. If all 50 exist, the 50th name is returned.
    const std::string stem = folder + (german(language) ? "NEUTEXT" : "NEWTEXT");
    const std::string suffix = extension.empty() ? std::string() : "." + extension;
    std::string name;
    for (int n = 1; n <= 50; ++n) {
        name = stem + std::to_string(n) + suffix;
        if (!exists(name))
            break;
    }
    return name;
}

std::string BothCaseMasks(std::string_view extension)
{
    std::string upper(extension), lower(extension);
    for (char &c : upper)
        c = UpCaseAscii(c);
    for (char &c : lower)
        c = downAscii(c);
    // Extensions without letters give a single mask: "123" gives "*.123", while "ws" gives
    // "*.WS;*.ws".
    if (upper == lower)
        return "*." + upper;
    return "*." + upper + ";*." + lower;
}

OpenDialogFilters BuildOpenDialogFilters(const tDta &dta, int language)
{
    OpenDialogFilters result;
    result.filters.push_back({german(language) ? "alle Dateien" : "all files", "*"});
    const int wanted = dta.OpenDialogProfile();
    // Filter index 0 is all files. Profiles with a blank list are skipped, so preselected is the
    // filter position, not the profile number: with profiles 1 and 3 set and 3 wanted, it is 2.
    for (int i = 1; i <= 20; ++i) {
        const std::string list = dta.Extensions(i);
        if (trimBlanks(list).empty())
            continue;
        const std::string extension = FirstExtensionOf(list).extension;
        // The dialog shows the masks after the description itself.
        result.filters.push_back({dta.Profile(i).Description(),
                                  extension.empty() ? std::string("*") : BothCaseMasks(extension)});
        if (i == wanted)
            result.preselected = int(result.filters.size()) - 1;
    }
    result.filters.push_back({german(language) ? "MS DOC (nur lesen)" : "MS DOC (read only)", BothCaseMasks("DOC")});
    return result;
}

SaveAsChoice SaveAsFilters(SaveAsKind kind, bool unwrapped, int language)
{
    SaveAsChoice choice;
    const DialogFilter wordStar = wordStarFilter(unwrapped, language);
    const DialogFilter text = {german(language) ? "Textdatei (ASCII)" : "text file (ASCII)", BothCaseMasks("TXT")};
    // The chosen form's own filter comes first. The WordStar filter follows unwrapped, not kind.
    switch (kind) {
    case SaveAsKind::WordStar:
        choice.defaultExtension = "WS";
        choice.filters = {wordStar, text};
        break;
    case SaveAsKind::WordStarFormatted:
        choice.defaultExtension = "FMT";
        choice.filters = {wordStar, text};
        break;
    case SaveAsKind::Plain:
        choice.defaultExtension = "TXT";
        choice.filters = {text, wordStar};
        break;
    }
    return choice;
}

std::string SaveAsProposal(std::string_view documentName, std::string_view defaultExtension, bool fromWord,
                           std::string_view lastDirectory)
{
    std::string stem = lastComponent(documentName);
    const std::size_t dot = stem.rfind('.');
    // A dot at position 0 is kept, so ".profile" stays whole.
    if (dot != std::string::npos && dot > 0)
        stem.erase(dot);
    // Example: "/a/report.ws", "WS", not from Word, "/b" gives "/b/report_1.WS".
    std::string proposal = stem + (fromWord ? "." : "_1.") + std::string(defaultExtension);
    if (!lastDirectory.empty()) {
        std::string folder(lastDirectory);
        if (folder.back() != '/')
            folder += '/';
        proposal = folder + proposal;
    }
    return proposal;
}
