// Reading and writing "morvel.dta": the first run, the completion of missing
// values and the atomic write that retries after a failure.
#include "wordstar/wordstar_editor.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "editor/safe_file_writer.h"
#include "frame/files.h"
#include "frame/help.h"
#include "frame/helpers.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/sibyl_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

tDta SettingsBook;
tDta SavedSettingsBook;

namespace {
// A failed write is reported once until a write succeeds again.
bool WriteFailureShown = false;
} // namespace

namespace {

std::string SettingsPath(const std::string &folder)
{
    return folder + std::string(kSettingsFileName);
}

// Puts a damaged settings file aside, never over an earlier one: the first
// is "morvel.dta.bad", the next ones are numbered from 2. Only when all names
// up to the last number are taken is the newest not kept.
void KeepBadFile(const std::string &folder)
{
    constexpr int kLastNumber = 999;
    std::error_code error;
    // Names are built by appending: operator+ on these draws a false -Wrestrict from the optimiser.
    std::string target = folder;
    target.append(kBadSettingsFileName);
    for (int n = 2; std::filesystem::exists(target, error) || error; ++n) {
        if (n > kLastNumber)
            return;
        target.assign(folder).append(kBadSettingsFileName).append(".").append(std::to_string(n));
    }
    std::filesystem::rename(SettingsPath(folder), target, error);
}

bool AnyFileIn(const std::vector<std::string> &folders, const std::string &leaf)
{
    for (const std::string &folder : folders)
        if (TextFileExists(folder + "/" + leaf))
            return true;
    return false;
}

} // namespace

std::string TWordstarEditor::SettingsFolder() const
{
    return GetDataDirectory();
}

std::vector<std::string> TWordstarEditor::ProgramFolders() const
{
    // Beside the program, and (for an installed program, whose folder is
    // shared) the per-user data directory.
    return {ProgramFolder(), StripTrailingSlash(SettingsFolder())};
}

QSize TWordstarEditor::ScreenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

bool TWordstarEditor::LoadSettings()
{
    if (!OwnsDocument())
        return true;
    const std::string folder = SettingsFolder();
    std::string bytes;
    const FileReadResult result = readFileUpTo(SettingsPath(folder), bytes, kSettingsFileLimit);
    bool read = false;
    if (result.status != FileReadStatus::Missing) {
        if (std::optional<tDta> dta = result.status == FileReadStatus::Ok ? SettingsFromBytes(bytes) : std::nullopt) {
            SettingsBook = *dta;
            read = true;
        } else {
            // A folder, a FIFO or a device in its place is named as such; it
            // is put aside like a damaged file, so that the settings can be
            // written again.
            ::MessageBox(result.status == FileReadStatus::Ok
                             ? std::string("Error reading morvel.dta")
                             : FileRefusedMessage(SettingsPath(folder), result, kSettingsFileLimit),
                         mtError, mbOKOnly);
            KeepBadFile(folder);
        }
    }

    if (read) {
        SetLanguage(SettingsBook.UserLanguage());
        if (!SettingsBook.FeelingInitialised()) {
            ::DefaultFeelingOptions(SettingsBook);
            SettingsBook.SetFeelingInitialised(true);
        }
        if (!SettingsBook.SaveMark())
            SettingsBook.SetFeeling(15, true);
    } else {
        const std::vector<std::string> folders = ProgramFolders();
        int language = 0;
        bool markerFound = true;
        if (AnyFileIn(folders, "English.txt"))
            language = 0;
        else if (AnyFileIn(folders, "Deutsch.txt"))
            language = 1;
        else {
            markerFound = false;
            // A batch run has nobody to answer and says nothing but its
            // failures: English, as a box closed without an answer gives.
            if (!BatchRun)
                language =
                    ::MessageBox("German language (Deutsche Sprache?)", mtConfirmation, mbYesNo) == mrYes ? 1 : 0;
        }
        SetLanguage(language);
        SettingsBook = tDta();
        const QSize screen = ScreenSize();
        SetFirstRunWindow(SettingsBook, screen.width(), screen.height());
        SetDefaultSettings(SettingsBook, markerFound, language);

        std::string formatter = "NO";
        for (const std::string &programFolder : folders) {
            const std::string quillery = programFolder + "/Quillery/";
            if (TextFileExists(quillery + "qlydoc-e.pan")) {
                formatter = quillery + (TextFileExists(quillery + "quillery") ? "quillery" : "quillery.exe");
                break;
            }
        }
        SettingsBook.SetFormatterPath(formatter);
        if (SettingsBook.FormatterPath() == "NO" && !BatchRun)
            ::MessageBox(LangShort("Es wird eine neue Datei Morvel.dta angelegt, die Benutzer-Einstellungen enth\xE4lt.",
                                 "A new file Morvel.dta is created. It holds the user preferences."),
                       mtInformation, mbOKOnly);
        SettingsBook.SetShowMenuBar(true);
        SettingsBook.SetWindowsPopupMenu(true);
        ::DefaultFeelingOptions(SettingsBook);
        SettingsBook.SetFeelingInitialised(true);
        SettingsBook.SetFeeling(15, true);
    }

    EnsureOwnTxtFileType(SettingsBook, Language);
    SetProfileIndex(SettingsBook.DefaultProfile());
    CompleteSettings(SettingsBook);
    bool saved = true;
    if (!read) {
        // The first run's record is written whole, with the window values of
        // the first run (not those of a window that has not taken them yet).
        // When that fails, the copy of the last write stays empty, so that
        // the next save writes the record.
        SavedSettingsBook = tDta();
        saved = SaveSettings(false, false);
    }
    if (saved)
        SavedSettingsBook = SettingsBook;

    InitHelp(Language == 1 ? "morvel-g" : "morvel-e",
             std::string("Morvel ") + std::string(kSettingsVersion) + LangShort(" Dokumentation", " documentation"),
             "P_Intro");
    return read;
}

bool TWordstarEditor::SaveSettings(bool Cascade)
{
    return SaveSettings(Cascade, true);
}

bool TWordstarEditor::SaveSettings(bool Cascade, bool TakeWindow)
{
    if (!OwnsDocument())
        return true;
    const bool haveProfile = tDta::ValidProfileIndex(ProfileIndex());
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    if (!Cascade) {
        SettingsBook.SetVersion(kSettingsVersion);
        if (haveProfile && TakeWindow && Form) {
            p.SetWindowWidth(Form->width());
            p.SetWindowHeight(Form->height());
            p.SetWindowTop(Form->pos().y());
            p.SetWindowLeft(Form->pos().x());
        }
        SettingsBook.SetUserLanguage(Language);
    } else if (haveProfile) {
        p.SetWindowTop(p.WindowTop() + 24);
        p.SetWindowLeft(p.WindowLeft() + 24);
    }
    SettingsBook.SetSaveMark(true);

    bool written = true;
    if (!SettingsBookEqual(SettingsBook, SavedSettingsBook)) {
        const std::string bytes(reinterpret_cast<const char *>(SettingsBook.Bytes().data()),
                                SettingsBook.Bytes().size());
        written = writeFileSafely(SettingsPath(SettingsFolder()), bytes).ok;
        if (written) {
            SavedSettingsBook = SettingsBook;
            WriteFailureShown = false;
        } else if (!WriteFailureShown) {
            // The copy of the last write stays as it was, so the next save
            // tries again; the user hears of the failure once.
            WriteFailureShown = true;
            ::MessageBox(LangShort("Fehler Schreiben ", "Error writing ") + std::string(kSettingsFileName), mtError,
                       mbOKOnly);
        }
    }
    if (Cascade && haveProfile) {
        p.SetWindowTop(p.WindowTop() - 24);
        p.SetWindowLeft(p.WindowLeft() - 24);
    }
    return written;
}
