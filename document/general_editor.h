// TGeneralEditor: the WordStar prefix commands, the editor timer and the file
// services on top of the wrap layer.
//
// Files by concern: general_editor.cpp (set-up), and one file per concern
// added beside it (prefix keys, timer, file services, fonts and colours,
// delete buffer, ...), so a reader finds a behaviour by its file name.
#pragma once

#include "document/screen_font_list.h"
#include "document/search_words.h"
#include "document/wrap_editor.h"
#include "frame/colors.h"

#include <QStringList>

#include <functional>

class TGeneralEditor : public TWrapEditor {
    Q_OBJECT
public:
    explicit TGeneralEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Prefix commands and key maps --------------------------------------

    // ---- Editor timer and file services ------------------------------------

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------
    // The cursor cross: the cells around the cursor, shown after the user
    // rests or after a jump, hidden by every key.
    virtual void SetCursorCross(bool On);
    void MarkCursorCross(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol);
    // Sets the words (document text, ";" between words) and answers whether
    // any line holds one; may jump to the next one (LocateJumpsToFirst).
    virtual bool LocateWordsInDocument(const std::string &Text);
    void SetSearchWords(const std::string &Text);
    bool LineHasSearchWord(PLine Line, tSearchLine &Marks);
    void ColorSearchWords(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol);
    // Jumps to the next or previous occurrence; a beep when there is none.
    void FindMarkedWord(const std::string &Text, bool Forward);
    virtual void RefreshLocateDialog() {} // the locate window shows the new state
    int32_t ViewNumber() const;

    // Screen fonts. Every view reads the list file when it is set up; font
    // numbers index this view's list.
    using TWrapEditor::ApplyFont;
    using TWrapEditor::ApplyFontToViews;
    virtual void RebuildMenus() {}
    virtual int AnsiCodePage() { return 1004; }
    virtual int OemCodePage() { return 850; }
    virtual void SelectFont(int32_t &N, int32_t Index);
    virtual void ApplyFontToViews(int32_t Index);
    virtual void ApplyFont(int32_t Index);
    virtual void ChooseFont(int32_t &N);
    virtual void FontApplied(int32_t) {}
    virtual void AddFontMenuItem(int32_t, int) {}
    void WriteFontList();
    void ReadFontList();
    bool ParseFontLine(std::string_view Line);
    bool FindFontEntry(std::string_view Text, int32_t &N) const;
    QFont UseFontEntry(int32_t N);
    void NextFontOfKind(int32_t &N);
    void PrevFontOfKind(int32_t &N);
    static std::string EdiFontsFileName();
    // The installed font families (Qt's list; tests put their own here).
    static std::function<QStringList()> InstalledFontFamilies;
    static std::function<QString()> SystemFixedFontFamily;

    // Colours: indices 7..255 live in Colors (TColor, blue in the high byte).
    virtual void SetDefaultColors();
    QColor GetPaletteColor(int Index) const override;
    void SetPaletteColor(int Index, const QColor &Color) override;
    void ShowControlChars(std::string &Text) override;
    virtual void MarkLineEnds(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol);
    // Backgrounds of a whole painted line (condition shading); the marks
    // of line type, cursor cross and words are laid over them.
    virtual void ColorLineBackground(PLine, TColorArray &, int32_t /*FirstCol*/, int32_t /*LastCol*/) {}
    void GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                       TAttributeArray &Attrs) override;

    bool ShowLineType = false;
    bool ControlCodesAsLetters = false;
    bool CursorCrossOn = false;
    tEditorFontList FontList;
    std::array<TColor, 256> Colors{};
    // Document fields, held by the owning editor (read them through Master()).
    tWoerterListe SearchWords{};
    bool WordsHighlighted = false;
    bool LocateJumpsToFirst = false;
    TGeneralEditor &Master() const;

    // ---- Delete buffer, block sum, box drawing ----------------------------

protected:
    // ---- Prefix commands and key maps --------------------------------------

    // ---- Editor timer and file services ------------------------------------

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------
    // The set-up of fonts, colours, marks and words (from Init).
    void InitDisplayServices();

    // ---- Delete buffer, block sum, box drawing ----------------------------
};
