// TNotMEditor: the dot-command state of every line and the shading of text
// that a condition switches off. What the layer keeps per document is
// TNotMDocument (notm_document.h).
#pragma once

#include "document/dot_state.h"
#include "document/general_language_editor.h"
#include "document/notm_document.h"

#include <QPointer>

class TNotMEditor : public TGeneralLanguageEditor {
    Q_OBJECT
public:
    explicit TNotMEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Dot-command state and condition shading ---------------------------
    // The state in force after Line's own dot command. Lines above the
    // window and lines after any edit are answered right: what is remembered
    // is keyed by line number and the document's revision.
    void ScanDotState(PLine Line, tSteuerzeichenChars &State);
    virtual int32_t DotState(PLine Line); // the .IF nesting level
    char DotStateChar(PLine Line, int N); // 1 soft space, 2 printer control, 3 marker
    bool DotLineActive(PLine Line);       // every section in force is on
    // True while no condition chooser collects names.
    virtual bool ShadingOn();
    // Shades Line when a condition is in force there; the document's
    // colouring asks for it while its class is on.
    void ShadeInactiveLine(PLine Line, TColorArray &Colors, int32_t FirstCol, int32_t LastCol);
    void RememberIcChar(PLine Line);
    // Forgets what is remembered and redraws all rows (condition variables changed).
    void ResetDotStateCache();
    void DocumentReset() override;

    QWidget *PartnerWindow() const;
    void SetPartnerWindow(QWidget *Window);

    void LoadWorkLine() override;
    void StoreWorkLine() override;
    void InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos) override;
    void ShowLoadedStart() override;

    tSteuerzeichenChars StartState = DocumentStartState();
    std::string DotPrefix = ".";
    char LineIcChar = '#';

private:
    // The state after each line, kept along the text for the start state
    // and prefix it was walked with.
    TPrefixWalk<tSteuerzeichenChars> DotStateWalk;
    tSteuerzeichenChars WalkStartState = StartState;
    std::string WalkPrefix = DotPrefix;
    // While a text is inserted as a stream (a load, a paste, a rewrap), every
    // new line asks for its state, and every new line changes the revision:
    // the state is carried from line to line instead. The lines above the
    // one being filled are final until the insertion ends.
    struct TStreamState {
        bool Active = false;
        PLine Line = nullptr; // the state after this line is known
        tSteuerzeichenChars State;
    };
    TStreamState StreamState;
    bool StreamScan(PLine Line, tSteuerzeichenChars &State);
    bool LoadedStateLine = false; // the open line was a state command when loaded
};
