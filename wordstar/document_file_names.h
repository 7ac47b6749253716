// Names and dialog filters of the document file commands: the name of a new
// document, the filters of the open dialog, the name Save As proposes. Pure
// code on the settings bytes and 8-bit names, no Qt.
#pragma once

#include "wordstar/settings_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The first extension of a list ("FMT,FUN" -> "FMT"), blanks around it
// dropped, and with a Tarn&Vale mark "(T&V)" (and the blank before it) cut
// off; ownTxt tells whether something was cut.
struct FirstExtension {
    std::string extension;
    bool ownTxt = false;
};
FirstExtension FirstExtensionOf(std::string_view list);

// The extension of a new document of profile profileNo (0: the open dialog's
// profile; when that is 0 too, "TXT").
FirstExtension NewDocumentExtension(const tDta &dta, int profileNo);

// The name of a new document in folder (ending in "/"): "NEWTEXT" (German
// "NEUTEXT") n "." extension for the first n of 1..50 that no file has, else
// the 50th. An empty extension gives a name without a trailing dot.
std::string NewDocumentName(const std::string &folder, int language, const std::string &extension,
                            const std::function<bool(const std::string &)> &exists);

// One filter of a file dialog: its description and its masks, separated by ";".
struct DialogFilter {
    std::string description; // as stored in the settings
    std::string masks;       // "*.WS;*.ws"
    bool operator==(const DialogFilter &) const = default;
};

// The open dialog's filters: "all files" (every name, with or without a dot),
// one per profile with a non-empty list (its description, and its first
// extension in both cases as the masks the dialog shows beside it),
// and the Word documents; preselected is the 0-based filter of the open
// dialog's profile (0, "all files", when it has none).
struct OpenDialogFilters {
    std::vector<DialogFilter> filters;
    int preselected = 0;
};
OpenDialogFilters BuildOpenDialogFilters(const tDta &dta, int language);

// The kind of document Save As is offered for.
enum class SaveAsKind { Plain, WordStar, WordStarFormatted };
struct SaveAsChoice {
    std::string defaultExtension;     // "TXT", "WS" or "FMT"
    std::vector<DialogFilter> filters; // the document's own type first
};
// Unwrapped: the document is held unwrapped (formatted WordStar).
SaveAsChoice SaveAsFilters(SaveAsKind kind, bool unwrapped, int language);

// The name Save As proposes: the document's name without folder and
// extension, "_1." and the default extension ("." alone for a document read
// from Word), behind lastDirectory when that is set.
std::string SaveAsProposal(std::string_view documentName, std::string_view defaultExtension, bool fromWord,
                           std::string_view lastDirectory);

// The masks of one extension in both cases: "ws" -> "*.WS;*.ws".
std::string BothCaseMasks(std::string_view extension);
