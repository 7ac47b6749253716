// The editor's side of the colouring: a line and its paragraph handed to the
// line colouring, and the light and dark schemes.
#include "document/both_editor.h"

#include "document/color_schemes.h"

#include <algorithm>

namespace {

// A heading's text is the paragraph right after its dot line: First is the
// paragraph's first line, Before the line that ends the paragraph above.
bool FollowsHeadingLine(std::string_view First, std::string_view Before)
{
    return (First.empty() || First[0] != '.') && IsHeadingLine(Before);
}

} // namespace

TLineColorSettings TBothEditor::ColorSettings(PLine Line)
{
    TLineColorSettings s;
    s.ColouringOn = ColouringOn;
    s.SetA = HighlightSetA;
    s.SetB = HighlightSetB;
    s.MarkerLineMode = MarkerLineMode;
    s.PrinterControlChars = PrinterControlChars;
    s.SpecialChars = SpecialChars;
    s.SoftSpaceChar = IndentChar(Line);
    if (MarkerLineMode && Line)
        s.PrinterControlChar = static_cast<unsigned char>(DotStateChar(Line, 2));
    s.IndexChar = 0;
    if ((HighlightSetA & hlIndexEntries) && !UnwrappedMode && Line) {
        RememberIcChar(Line);
        s.IndexChar = static_cast<unsigned char>(LineIcChar);
    }
    return s;
}

bool TBothEditor::IsHeadingParagraph(PLine Line)
{
    const PLine first = Line ? ParagraphStart(Line) : nullptr;
    if (!first)
        return false;
    return IsHeadingLine(LineText(first)) ||
           (first->Prev && FollowsHeadingLine(LineText(first), LineText(first->Prev)));
}

void TBothEditor::GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                                TAttributeArray &Attrs)
{
    TNotMEditor::GetLineColors(Line, Colors, LastCol, FirstCol, Attrs);
    if (!Line)
        return;
    // The classes of text are coloured apart and laid under what the layers
    // below painted: line-end marks, located words and the cursor cross stay
    // on top.
    TColorArray classes = Colors;
    TAttributeArray styles = Attrs;
    const std::string &text = LineText(Line);
    std::vector<std::string> above;
    TLineColorSettings settings = ColorSettings(Line);
    if (!text.empty() && text[0] != '.') {
        // The paragraph's lines above, first line first (a long paragraph
        // is read from at most 200 lines up).
        PLine l = Line->Prev;
        for (; l && !IsParagraphEnd(l) && above.size() < 200; l = l->Prev)
            above.insert(above.begin(), LineText(l));
        if (l && IsParagraphEnd(l))
            settings.HeadingText = FollowsHeadingLine(above.empty() ? text : above.front(), LineText(l));
    }
    std::vector<std::string_view> views(above.begin(), above.end());
    ColorLine(text, views, settings, FirstCol, LastCol, classes, styles);
    // Backgrounds by the document's layout (condition levels, pages) belong
    // to the highlighting and go with it.
    if (ColouringOn)
        AdjustLineColors(Line, classes, styles);
    const bool commentParagraph = !above.empty() && above.front().rfind("..", 0) == 0;
    if (SpellCheckOn() && !text.empty() && text[0] != '.' && !commentParagraph) {
        // Words being typed are left alone until the typing pauses.
        if (Line == CursorLine && IdleTicks[icTyped] < 4)
            PendingRedraw = true;
        else
            CheckLineWords(text, classes, FirstCol, LastCol, true);
    }
    for (int32_t c = std::max(FirstCol, 1); c <= std::min(LastCol, 255); ++c) {
        TColorIndex &painted = Colors[std::size_t(c)];
        const TColorIndex own = classes[std::size_t(c)];
        if (painted.Text == 0)
            painted.Text = own.Text;
        if (own.Background != 1 && painted.Background == 1)
            painted.Background = own.Background;
        Attrs[std::size_t(c)] = styles[std::size_t(c)];
    }
}

void TBothEditor::SetLightColors()
{
    SetDefaultColors();
    for (const auto &[index, color] : LightSchemeColors())
        SetPaletteColor(index, toQColor(color));
    SetPaletteColor(1, toQColor(16777215)); // the window takes colour 60
    SetPaletteColor(0, toQColor(0));
}

void TBothEditor::SetDarkColors()
{
    const TColor window = fromQColor(GetPaletteColor(1));
    for (const auto &[index, color] : DarkSchemeColors(window))
        SetPaletteColor(index, toQColor(color));
    for (const auto &[index, color] : DarkSchemeColors(window))
        if (index == kSchemeWindowColor)
            SetPaletteColor(1, toQColor(color));
    SetPaletteColor(0, toQColor(16777215));
}
