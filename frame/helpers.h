// Small routines every part of the program shares: upper-casing, folders of the
// program and its data, the English/German text pick, switches the system adds
// to the command line, list copying, posting to every view of a document and
// the code-page turn around dictionary look-ups. Text is 8-bit; paths are the
// platform's UTF-8 bytes.
#pragma once

#include "frame/editor_control.h"
#include "frame/sibyl_form.h"
#include "frame/sibyl_list.h"
#include "frame/window_messages.h"

#include <string>

// "a".."z" to upper case; every other byte stays.
std::string UpCaseShortString(std::string text);
// Every byte through UpCharLatin1.
std::string UpperShort(std::string text);
// "a".."z" and 224..255 lowered by 32 (247 becomes 215, 255 becomes 223).
char UpCharLatin1(char ch);

// The text before the last "/"; without one, the current folder with one
// trailing "/" removed.
std::string PathDirectory(const std::string &path);
// A name without "/" lies in the data directory; other names and "" stay.
std::string ExpandToDataDir(const std::string &fileName);
// The folder of the program file, without a trailing "/".
std::string ProgramFolder();
// The folder "f-macros" next to the program file (found from the program's
// resolved path, not from how it was called). Read-only on most systems: new
// macro files go to WritableMacroFolder, and reading prefers that folder.
std::string MacroFolder();
// "f-macros" in the data directory, without a trailing "/".
std::string WritableMacroFolder();

// The German text when the language number is 1, else the English one.
std::string LangShort(const std::string &german, const std::string &english);

// Arguments the system adds to the command line: exactly "-LOG" or
// "-WDSIBYLIDE", or anything starting with "-PSN_" (case matters).
bool IsSystemSwitch(const std::string &argument);

// The first character of a text ('\0' for an empty one).
char FirstChar7(const std::string &text);

// Makes target a copy of source (creating it when null); a null source changes nothing.
void CopySibylList(const tSibylList *source, tSibylList *&target);

// Posts the message once to the document window of every view, in order; views
// without a window are skipped. Takes any range of editor pointers (the
// document's view list).
template <class Views>
void PostToEditors(const Views &views, int msg, WPARAM wParam, LPARAM lParam)
{
    for (const auto *view : views)
        if (view && view->Form)
            PostMsg(view->Form->Handle(), msg, wParam, lParam);
}

// Dictionary files are in code page 850, the text around them in 1252.
std::string ConvertForDictionary(std::string text);   // 850 -> 1252
std::string ConvertFromDictionary(std::string text);  // 1252 -> 850
