// The screen-font list file of the data directory, and applying its fonts.
// Fonts are always asked for with a fixed pitch, so a family the system
// lacks is replaced by a fixed-pitch face, never by a proportional one.
#include "document/general_editor.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/fonts.h"
#include "frame/message_box.h"
#include "frame/modal.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

std::function<QStringList()> TGeneralEditor::InstalledFontFamilies = [] { return QFontDatabase::families(); };
std::function<QString()> TGeneralEditor::SystemFixedFontFamily = [] {
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
};
std::function<bool(const QFont &)> TGeneralEditor::FontHasFixedPitch = [](const QFont &Font) {
    return QFontInfo(Font).fixedPitch();
};

namespace {

std::string pathText(const std::string &path)
{
    return fromQString(QFile::decodeName(path.c_str()), false);
}

// The list file is missing or a regular file (also behind a link).
bool FontListFileWritable(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) != 0 ? errno == ENOENT : S_ISREG(info.st_mode);
}

} // namespace

std::string TGeneralEditor::EdiFontsFileName()
{
    return GetDataDirectory() + "edifonts.ini";
}

void TGeneralEditor::WriteFontList()
{
    const std::string path = EdiFontsFileName();
    std::vector<std::string> families;
    for (const QString &family : InstalledFontFamilies())
        families.push_back(fromQString(family, false));
    const std::string system = SystemFixedFontFamily ? fromQString(SystemFixedFontFamily(), false) : std::string();
    std::ofstream out;
    if (FontListFileWritable(path))
        out.open(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        MessageBox("Cannot write filename " + pathText(path), mtError, mbOKOnly);
        return;
    }
    out << FontListFileText(families, system);
}

void TGeneralEditor::ReadFontList()
{
    const std::string path = EdiFontsFileName();
    std::string text;
    const FileReadResult read = readFileUpTo(path, text, kSettingsFileLimit);
    if (read.status == FileReadStatus::Missing) {
        MessageBox("failed writing font file " + pathText(path) + ", using default font instead", mtError, mbOKOnly);
        ParseFontListText(FontList, "");
        return;
    }
    // A folder, a FIFO or a device of that name is never read (a FIFO would
    // wait for a writer before the window comes up).
    if (read.status != FileReadStatus::Ok) {
        MessageBox(FileRefusedMessage(path, read, kSettingsFileLimit) + ", using default font instead", mtError,
                   mbOKOnly);
        ParseFontListText(FontList, "");
        return;
    }
    ParseFontListText(FontList, text);
}

bool TGeneralEditor::ParseFontLine(std::string_view Line)
{
    return ::ParseFontLine(FontList, Line);
}

bool TGeneralEditor::FindFontEntry(std::string_view Text, int32_t &N) const
{
    for (int32_t k = 1; k <= FontList.Count; ++k)
        if (FontList[k].Text == Text) {
            N = k;
            return true;
        }
    return false;
}

QFont TGeneralEditor::UseFontEntry(int32_t N)
{
    // A number the list does not hold (an edited list file, a stored
    // profile) is taken as "the default of the document's kind"; an empty
    // list gets the default line.
    if (FontList.Count == 0)
        ParseFontLine(DefaultFontLine);
    if (N < 1 || N > FontList.Count) {
        N = Charset() != 0 ? FontList.FirstAnsi : FontList.FirstOem;
        for (int32_t k = 1; N == 0 && k <= FontList.Count; ++k)
            if (FontList[k].Name.find("Courier") != std::string::npos)
                N = k;
        if (N == 0)
            N = 1;
    }
    const tEditorFont &f = FontList[N];
    QFont font = CreateFontByName(f.Name, f.Size);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // The hints are wishes only: a family the system lacks may still come
    // out proportional, and the columns would not line up.
    if (FontHasFixedPitch && !FontHasFixedPitch(font) && SystemFixedFontFamily) {
        const QString fixed = SystemFixedFontFamily();
        if (!fixed.isEmpty())
            font.setFamily(fixed);
    }
    OemScreenFont = f.Name.find("OEM") != std::string::npos;
    return font;
}

void TGeneralEditor::ApplyFont(int32_t Index)
{
    ApplyFont(UseFontEntry(Index));
    if (!UnwrappedMode)
        RewrapAll();
    FontApplied(Index);
}

void TGeneralEditor::ApplyFontToViews(int32_t Index)
{
    // Each view sets its font; the document, shared by all, is rewrapped once.
    ApplyFont(UseFontEntry(Index));
    TellOtherViews(&TDocumentWatcher::FontEntryChosen, Index);
    if (!UnwrappedMode)
        RewrapAll();
    FontApplied(Index);
}

void TGeneralEditor::FontEntryChosen(int32_t Entry)
{
    TWrapEditor::FontEntryChosen(Entry);
    ApplyFont(UseFontEntry(Entry));
    FontApplied(Entry);
}

void TGeneralEditor::SelectFont(int32_t &N, int32_t Index)
{
    N = Index;
    ApplyFontToViews(Index);
}

bool TGeneralEditor::IsFontOfDocumentKind(int32_t N) const
{
    if (N < 1 || N > FontList.Count)
        return false;
    const tEditorFont &f = FontList[N];
    return f.Ansi == (Charset() != 0) || (!f.Ansi && !f.Oem);
}

void TGeneralEditor::NextFontOfKind(int32_t &N)
{
    for (int32_t k = std::max(N, 0) + 1; k <= FontList.Count; ++k)
        if (IsFontOfDocumentKind(k)) {
            N = k;
            break;
        }
    ApplyFontToViews(N);
}

void TGeneralEditor::PrevFontOfKind(int32_t &N)
{
    for (int32_t k = std::min(N, FontList.Count + 1) - 1; k >= 1; --k)
        if (IsFontOfDocumentKind(k)) {
            N = k;
            break;
        }
    ApplyFontToViews(N);
}

void TGeneralEditor::ChooseFont(int32_t &N)
{
    const std::optional<QFont> chosen = modalDriver().fontDialog(QFont(), QString());
    if (!chosen)
        return;
    const std::string name = fromQString(chosen->family(), false);
    if (!IsUsableFontName(name))
        return;
    const std::string entry = FontEntryText(name, chosen->pointSize() > 0 ? chosen->pointSize() : 12);
    int32_t k = 0;
    if (FindFontEntry(entry, k)) {
        N = k;
    } else {
        if (FontList.Count >= MaxEditorFonts) {
            MessageBox("The font list is full (" + std::to_string(MaxEditorFonts) + " fonts): " + entry
                           + " was not added",
                       mtError, mbOKOnly);
            return;
        }
        // Only a list file is added to: opening a FIFO to write would wait
        // for a reader.
        std::ofstream out;
        if (FontListFileWritable(EdiFontsFileName()))
            out.open(EdiFontsFileName(), std::ios::binary | std::ios::app);
        if (!out.is_open()) {
            MessageBox("Cannot write filename " + pathText(EdiFontsFileName()), mtError, mbOKOnly);
            return;
        }
        out << entry << '\n';
        out.close();
        ParseFontLine(entry);
        AddFontMenuItem(FontList.Count, 0);
        AddFontMenuItem(FontList.Count, 1);
        N = FontList.Count;
    }
    SelectFont(N, N);
}
