/*
 * Shared helpers for 8-bit text: Latin-1 upper-casing, paths built from the program file and the
 * data directory, the English/German pick, the system-switch test, copying a tSibylList, and
 * code-page conversion around dictionary text.
 */
#include "frame/helpers.h"

#include "frame/ascii_case.h"
#include "frame/codepages.h"
#include "frame/files.h"
#include "frame/language_texts.h"

#include <QCoreApplication>
#include <QDir>

std::string UpCaseShortString(std::string text) { return UpCaseAscii(text); }

char UpCharLatin1(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || c >= 224)
        return char(c - 32);
    return ch;
}

std::string UpperShort(std::string text)
{
    for (char &c : text)
        c = UpCharLatin1(c);
    return text;
}

std::string PathDirectory(const std::string &path)
{
    // "a/b/c.txt" gives "a/b"; "/x" gives "", because the slash is at 0.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos)
        return path.substr(0, slash);
    std::string current = QDir::currentPath().toStdString();
    if (!current.empty() && current.back() == '/')
        current.pop_back();
    return current;
}

std::string ExpandToDataDir(const std::string &fileName)
{
    if (fileName.empty() || fileName.find('/') != std::string::npos)
        return fileName;
    // The data directory is joined with no separator added, as WritableMacroFolder also does.
    return GetDataDirectory() + fileName;
}

std::string ProgramFolder()
{
    const std::string exe = QCoreApplication::applicationFilePath().toStdString();
    const auto slash = exe.rfind('/');
    // A program path with no "/" gives "", and MacroFolder then becomes "/f-macros".
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string MacroFolder()
{
    return ProgramFolder() + "/f-macros";
}

std::string WritableMacroFolder()
{
    return GetDataDirectory() + "f-macros";
}

std::string LangShort(const std::string &german, const std::string &english)
{
    return Language == 1 ? german : english;
}

bool IsSystemSwitch(const std::string &argument)
{
    // rfind from position 0 that lands at 0 is a prefix test.
    return argument == "-LOG" || argument == "-WDSIBYLIDE" || argument.rfind("-PSN_", 0) == 0;
}

char FirstChar7(const std::string &text)
{
    return text.empty() ? '\0' : text.front();
}

void CopySibylList(const tSibylList *source, tSibylList *&target)
{
    if (!source)
        return;
    if (!target)
        target = new tSibylList;
    // Checked after creation: clearing a list copied onto itself would lose every item.
    if (target == source)
        return;
    target->Clear();
    for (intptr_t item : source->Items())
        target->Add(item);
}

std::string ConvertForDictionary(std::string text)
{
    DosToAnsiStr(text);
    return text;
}

std::string ConvertFromDictionary(std::string text)
{
    AnsiToDosStr(text);
    return text;
}
