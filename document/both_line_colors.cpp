// The editor's side of the colouring: a line and its paragraph handed to the
// line colouring, and the light and dark schemes.
#include "document/both_editor.h"

#include "document/color_schemes.h"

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
    return first && IsHeadingLine(LineText(first));
}

void TBothEditor::GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                                TAttributeArray &Attrs)
{
    TNotMEditor::GetLineColors(Line, Colors, LastCol, FirstCol, Attrs);
    if (!Line)
        return;
    const std::string &text = LineText(Line);
    std::vector<std::string> above;
    if (!text.empty() && text[0] != '.') {
        // The paragraph's lines above, first line first (a long paragraph
        // is read from at most 200 lines up).
        for (PLine l = Line->Prev; l && !IsParagraphEnd(l) && above.size() < 200; l = l->Prev)
            above.insert(above.begin(), LineText(l));
    }
    std::vector<std::string_view> views(above.begin(), above.end());
    ColorLine(text, views, ColorSettings(Line), FirstCol, LastCol, Colors, Attrs);
    AdjustLineColors(Line, Colors, Attrs);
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
