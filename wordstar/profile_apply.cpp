// Choosing the profile of a document and carrying it into the editor: code
// page, colours, soft-space character, wrap, undo limit, fonts and the
// fields the other layers keep; and the profile's answers to the questions
// of the lower layers.
#include "wordstar/wordstar_editor.h"

#include "frame/colors.h"
#include "frame/sibyl_form.h"
#include "frame/files.h"
#include "frame/fonts.h"
#include "frame/message_box.h"


#include <algorithm>
#include <cstdlib>

TWordstarEditor *TWordstarEditor::Master() const
{
    TWordstarEditor *owner = WordstarDoc().Owner;
    return owner ? owner : const_cast<TWordstarEditor *>(this);
}

void TWordstarEditor::OwnerChanged()
{
    TBothEditor::OwnerChanged();
    if (OwnsDocument())
        WordstarDoc().Owner = this;
}

uint8_t TWordstarEditor::ProfileIndex() const
{
    return WordstarDoc().ProfileIndex;
}

void TWordstarEditor::SetProfileIndex(uint8_t Index)
{
    WordstarDoc().ProfileIndex = Index;
}

tPunktFormat TWordstarEditor::CodePageMarker() const
{
    return WordstarDoc().Marker;
}

void TWordstarEditor::SetCodePageMarker(tPunktFormat Marker)
{
    WordstarDoc().Marker = Marker;
}

tPunktFormat TWordstarEditor::FileMarker(const QString &Name) const
{
    return tPunktFormat(FileCodePageMarker(Name));
}

int TWordstarEditor::FindProfileForFile(const QString &Name)
{
    const std::string name = FileNameBytes(Name).toStdString();
    const ProfileChoice choice =
        ::FindProfileForFile(SettingsBook, name, ForcedExtension, [&] { return FileMarker(Name); });
    if (choice.marker != PunktNO)
        SetCodePageMarker(choice.marker);
    return choice.index;
}

void TWordstarEditor::ApplyProfile(const QString &Name, bool ForceOwnTxt, bool ApplyFeeling)
{
    // The profile says how text wraps: what was loaded before is no longer
    // known to be wrapped as it says.
    ForgetLoadedWrap();
    int index = 0;
    bool unwrapped = false;
    if (ForceOwnTxt) {
        index = FirstOwnTxtProfile(SettingsBook);
        if (index == 0) {
            index = 1;
            ::MessageBox("(T&V) Format not defined!", mtError, mbOKOnly);
        }
        SetCodePageMarker(PunktWIN);
    } else if (KeepDocumentProfile && tDta::ValidProfileIndex(ProfileIndex())) {
        index = ProfileIndex();
        unwrapped = SettingsBook.Profile(index).FileFormat() == ffWordStarFormatted;
        SetCodePageMarker(PunktNO);
    } else {
        unwrapped = IsFormattedFile(Name);
        SetCodePageMarker(PunktNO);
        index = FindProfileForFile(Name);
    }
    SetProfileIndex(uint8_t(index));
    const TConstFileTypeProfile p = Profile();
    const tPunktFormat marker = CodePageMarker();
    const bool markerLine = marker != PunktNO;

    const bool ansi = ProfileFileAnsi(p, marker);
    SetCharset(ansi);
    SetAnsiFile(ansi);
    ApplyProfileColors();

    // Settings every view of the document shares. A text that holds a 176 of
    // its own keeps the byte its soft spaces are marked with.
    // A text that left no byte free keeps its soft spaces as blanks.
    const unsigned char softNow = Doc().Layer<TWrapDocument>().ViewWrap.IndentCharacter;
    const bool softMoved = softNow != 0 && softNow != StoredSoftByte && softNow != '~';
    const bool hasText = LineCount() > 1 || (FirstLine() && LineLength(FirstLine()) > 0);
    bool &asBlanks = Doc().Layer<TWrapDocument>().SoftSpacesAsBlanks;
    asBlanks = asBlanks && hasText && !markerLine;
    Doc().Layer<TWrapDocument>().ViewWrap = {
        .Unwrapped = unwrapped,
        .IndentCharacter =
            static_cast<unsigned char>(markerLine ? '~' : asBlanks ? 0 : softMoved && hasText ? softNow : 176),
        .WrapMode = p.WrapMode(),
        .CursorBoundToText = p.CursorFollowsText(),
    };
    Doc().TellViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::WrapProfile);
    SetUndoLimit(p.UndoLimit());
    WordstarDoc().TooltipsOn = p.Tooltips();
    ApplyProfileTimerFields(p);
    ApplyProfileBackup(p);
    ApplyProfileTranslation(p);
    ApplyProfileDeleteWordMode(p);
    const std::string printer = p.PrinterControlLetters();
    ApplyProfileDotLayout(p, markerLine, markerLine ? printer : LettersToControlChars(printer),
                          LettersToControlChars(p.SpecialLetters()));
    ApplyProfileLineTypeColumn(p);
    if (ApplyFeeling)
        ApplyFeelingOptions();
}

void TWordstarEditor::ReapplyProfile()
{
    KeepDocumentProfile = true;
    ApplyProfile(FileName(), CodePageMarker() != PunktNO, true);
    KeepDocumentProfile = false;
}

bool TWordstarEditor::ProfileFileAnsi(TConstFileTypeProfile P, tPunktFormat Marker) const
{
    if (Marker == PunktIBM)
        return false;
    if (Marker == PunktWIN)
        return true;
    if (P.FileFormat() > ffWordStarFormatted) {
        if (AnsiSwitch)
            return true;
        if (OemSwitch)
            return false;
    }
    return P.FileFormat() == ffAsciiWrap || P.FileFormat() == ffAsciiNoWrap;
}

void TWordstarEditor::ApplyProfileColors()
{
    const TConstFileTypeProfile p = Profile();
    const bool dark = p.DarkBackground() != 0;
    ApplyColourScheme(dark);
    const auto fg = ProfileColourRgb(p.Colour(dark ? 1 : 0));
    const auto bg = ProfileColourRgb(p.Colour(dark ? 3 : 2));
    if (fg && bg && *fg != *bg) {
        SetPaletteColor(0, toQColor(*fg));
        SetPaletteColor(1, toQColor(*bg));
    }
    NormalBackground = GetPaletteColor(1);
}

void TWordstarEditor::ApplyColourScheme(bool Dark)
{
    if (Dark)
        SetDarkColors();
    else
        SetLightColors();
}

ProfileFontChoice ChooseProfileFont(const std::vector<ScreenFontChoiceEntry> &list, int index, bool ansi,
                                    const std::string &defaultText)
{
    ProfileFontChoice choice;
    if (list.empty())
        return choice;
    if (index > 0 && index <= int(list.size())) {
        choice.entry = index;
        return choice;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].text == defaultText) {
            choice.entry = choice.store = int(i + 1);
            return choice;
        }
    const std::size_t blank = defaultText.rfind(' ');
    const int defaultSize = blank == std::string::npos ? 0 : std::atoi(defaultText.c_str() + blank + 1);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].oem == !ansi && list[i].size == defaultSize) {
            choice.entry = int(i + 1);
            return choice;
        }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].oem == !ansi) {
            choice.entry = int(i + 1);
            return choice;
        }
    // No font made for the code page (the list the program writes has no
    // DOS fonts): any of the default size, before the list's first.
    choice.entry = 1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].size == defaultSize) {
            choice.entry = int(i + 1);
            break;
        }
    return choice;
}

std::vector<ScreenFontChoiceEntry> TWordstarEditor::ScreenFonts() const
{
    std::vector<ScreenFontChoiceEntry> fonts;
    for (int32_t k = 1; k <= FontList.Count; ++k)
        fonts.push_back(ScreenFontChoiceEntry{FontList[k].Text, FontList[k].Oem, FontList[k].Size});
    return fonts;
}

int32_t TWordstarEditor::ProfileFontEntry()
{
    const std::vector<ScreenFontChoiceEntry> fonts = ScreenFonts();
    const int cp = Charset() ? 1 : 0;
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    const ProfileFontChoice choice = ChooseProfileFont(fonts, p.FontIndex(cp), cp == 1, "Courier 12");
    // The profile's index follows the entry shown, however it was found, so
    // that ^OE and ^OR step from the font on the screen and the font menus
    // check it.
    if (choice.entry > 0 && choice.entry != p.FontIndex(cp))
        p.SetFontIndex(cp, uint8_t(choice.entry));
    return int32_t(choice.entry);
}

QFont TWordstarEditor::ProfileScreenFont(int32_t Entry)
{
    if (Entry > 0)
        return UseFontEntry(Entry); // the entry's own name and size
    // No list to choose from: the library's default screen font.
    QFont font = DefaultScreenFont();
    font.setPointSize(12);
    return font;
}

void TWordstarEditor::SelectProfileFont()
{
    const int32_t entry = ProfileFontEntry();
    if (entry == 0)
        ApplyFontToViews(ProfileScreenFont(0));
    else
        ApplyFontToViews(entry); // as ^OE, ^OR and the font menu give it
}

void TWordstarEditor::ShowProfileFont()
{
    const int32_t entry = ProfileFontEntry();
    const double cellWidth = CharCellWidth;
    ApplyFont(ProfileScreenFont(entry));
    FontApplied(entry);
    // The document breaks its lines at its owner's width: only a new cell
    // width there moves them.
    if (OwnsDocument() && !UnwrappedMode && CharCellWidth != cellWidth)
        RewrapAll();
}

void TWordstarEditor::ApplyProfileFontSize()
{
    FontApplied(Profile().FontIndex(Charset() ? 1 : 0));
}

void TWordstarEditor::SetCharset(bool Ansi)
{
    TBothEditor::SetCharset(Ansi);
    ApplyProfileFontSize();
}

void TWordstarEditor::ApplyProfileGeometry()
{
    if (!Form || !OwnsDocument())
        return;
    const TConstFileTypeProfile p = Profile();
    const QSize screen = ScreenSize();
    BeginUpdate();
    QSize size = Form->size();
    if (p.WindowWidth() > 0 && p.WindowWidth() <= screen.width())
        size.setWidth(p.WindowWidth());
    if (p.WindowHeight() > 0 && p.WindowHeight() <= screen.height())
        size.setHeight(p.WindowHeight());
    if (size != Form->size())
        Form->resize(size);
    QPoint at = Form->pos();
    if (p.WindowTop() > 0 && p.WindowTop() <= screen.height())
        at.setY(std::max(25, p.WindowTop()));
    if (p.WindowLeft() > 0 && p.WindowLeft() <= screen.width())
        at.setX(p.WindowLeft());
    Form->move(at);
    EndUpdate();
}

// ---- Hand-overs to layers that keep these fields ----------------------------

void TWordstarEditor::ApplyProfileTimerFields(TConstFileTypeProfile P)
{
    GeneralDoc().ReformatDelay = P.WrapDelay();
}

void TWordstarEditor::ApplyProfileBackup(TConstFileTypeProfile P)
{
    BackupActive = P.BackupActive();
    BackupAfter = P.BackupAfter();
    BackupIdle = P.BackupIdle();
    if (!P.BackupFileName().empty())
        BackupFileName = P.BackupFileName();
    ApplyBackupDelayFromEnvironment();
}

void TWordstarEditor::ApplyProfileTranslation(TConstFileTypeProfile P)
{
    // The dictionary is read at the first mouse move, not while loading.
    if (P.TranslationActive() != TranslationOn())
        SetTranslationState(P.TranslationActive());
}

void TWordstarEditor::ApplyProfileDeleteWordMode(TConstFileTypeProfile P)
{
    // ^T of every view deletes words as the document's kind asks.
    const uint8_t mode = uint8_t(std::clamp(P.DeleteWordMode(), int32_t(0), int32_t(2)));
    GeneralDoc().DeleteWordMode = mode;
}

void TWordstarEditor::ApplyProfileDotLayout(TConstFileTypeProfile P, bool MarkerLine, const std::string &PrinterChars,
                                            const std::string &SpecialChars)
{
    BothDoc().ViewDotLayout = {
        .MarkerLineMode = MarkerLine,
        .ColouringOn = P.SyntaxHighlighting(),
        .HighlightSetA = P.HighlightSetA(),
        .HighlightSetB = P.HighlightSetB(),
        .PrinterControlChars = PrinterChars,
        .SpecialChars = SpecialChars,
        .StartState = DocumentStartState(char(P.KeywordChar())),
    };
    Doc().TellViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::DotLayout);
}

void TWordstarEditor::ApplyProfileLineTypeColumn(TConstFileTypeProfile P)
{
    // Every window on the document shows its type's column alike.
    const bool show = P.ShowLineType();
    bool &shown = GeneralDoc().ShowLineType;
    if (shown == show)
        return;
    shown = show;
    for (TEditor *view : ViewList())
        view->InvalidateRows(0, 0);
}

// ---- Answers of the profile -------------------------------------------------

bool TWordstarEditor::IsPlainFileType(const QString &Name)
{
    return SettingsBook.Profile(ProfileOfFile(Name)).FileFormat() > ffWordStarFormatted;
}

bool TWordstarEditor::FileCodePageAnsi(const QString &Name)
{
    // The text of a Word document comes in the Windows code page, opened or
    // put into the text; the import has set the code page the user chose
    // for its file.
    if (InsertedWordText)
        return true;
    if (ImportMode || LoadedFromWord || IsDocumentFile(Name))
        return AnsiFile();
    const ProfileChoice choice = ChoiceOfName(Name);
    return ProfileFileAnsi(SettingsBook.Profile(choice.index), choice.marker);
}

bool TWordstarEditor::IsDocumentFile(const QString &Name) const
{
    const QString own = FileName();
    return !own.isEmpty() && !Name.isEmpty() && AbsoluteFileName(Name) == AbsoluteFileName(own);
}

int TWordstarEditor::ProfileOfFile(const QString &Name) const
{
    if (IsDocumentFile(Name) && tDta::ValidProfileIndex(ProfileIndex()))
        return ProfileIndex();
    return ProfileOfName(Name);
}

bool TWordstarEditor::IsFormattedFile(const QString &Name)
{
    return SettingsBook.Profile(ProfileOfName(Name)).FileFormat() == ffWordStarFormatted;
}

bool TWordstarEditor::IsUnformattedFile(const QString &Name)
{
    return SettingsBook.Profile(ProfileOfName(Name)).FileFormat() == ffWordStar;
}

int TWordstarEditor::ProfileOfName(const QString &Name) const
{
    return ChoiceOfName(Name).index;
}

ProfileChoice TWordstarEditor::ChoiceOfName(const QString &Name) const
{
    // The file's own profile, without touching the document's marker.
    const std::string name = FileNameBytes(Name).toStdString();
    return ::FindProfileForFile(SettingsBook, name, ForcedExtension, [&] { return FileMarker(Name); });
}

bool TWordstarEditor::ExpandTabsOnInsert()
{
    return IsPlainTextDocument();
}

bool TWordstarEditor::IsWorkgroupMode()
{
    return Profile().WorkgroupMode() && !BatchRun;
}

int TWordstarEditor::OemCodePage() const
{
    return Profile().CodePage437() ? 437 : 850;
}

bool TWordstarEditor::DistinguishWsTabs()
{
    return Profile().DistinguishWsTabs();
}

bool TWordstarEditor::MixedSnowChars()
{
    return Profile().MixedSnowChars();
}

bool TWordstarEditor::NoWsSoftReturns()
{
    return Profile().WriteNoSoftReturns();
}

bool TWordstarEditor::PrintControlsAsMarkers()
{
    return CodePageMarker() != PunktNO;
}

std::string TWordstarEditor::SpellSuffixes() const
{
    return Profile().SpellSuffixes();
}

std::string TWordstarEditor::DictionaryFileName() const
{
    return Profile().SpellFileName();
}

std::string TWordstarEditor::TranslationFileName() const
{
    return Profile().BubbleTranslationFile();
}

int32_t TWordstarEditor::WheelLines() const
{
    return SettingsBook.WheelStep();
}

bool TWordstarEditor::IsWordStarKind() const
{
    return Profile().FileFormat() < ffAsciiWrap;
}

bool TWordstarEditor::IsPlainTextDocument() const
{
    return !IsWordStarKind() && CodePageMarker() == PunktNO;
}

bool TWordstarEditor::LoadFromFile(const QString &FileName)
{
    const QFont shown = CanvasFont();
    const uint8_t charset = Charset();
    const bool loaded = TBothEditor::LoadFromFile(FileName);
    // The text of a Word document takes the Windows code page in the middle
    // of the load, and with it that code page's plain font on the canvas:
    // the window shows its screen font again, in cells made for it, as when
    // the document was opened.
    if (!BatchRun && (CanvasFont() != shown || Charset() != charset))
        ShowProfileFont();
    const std::string name = FileNameBytes(AbsoluteFileName(FileName)).toStdString();
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    SettingsBook.SetLastDirectory(folder);
    return loaded;
}
