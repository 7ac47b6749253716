// Replacing in paragraphs: an occurrence whose replacement passes 255
// characters breaks its line (StoreLongLine), which leaves a short piece in
// the middle of the paragraph; the paragraph is filled again once the
// command ends, as typing would fill it, and undone with the command.
#include "document/wrap_editor.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <unordered_set>

bool TWrapEditor::Replace(const std::string &FindText, const std::string &ReplaceText, TFindDirection Direction,
                          TFindOrigin Origin, TFindScope Scope, TFindOptions Options, bool Confirm, bool ReplaceAll)
{
    std::vector<const TLine *> broken;
    LongLinesBroken = &broken;
    QPointer<TWrapEditor> self(this);
    const bool found = TEditor::Replace(FindText, ReplaceText, Direction, Origin, Scope, Options, Confirm, ReplaceAll);
    if (!self)
        return found; // the view went while a question was open
    LongLinesBroken = nullptr;
    if (!broken.empty())
        FormatParagraphsOf(broken);
    return found;
}

void TWrapEditor::FormatParagraphsOf(const std::vector<const TLine *> &Lines)
{
    if (NoReformat)
        return;
    FlushWorkLine();
    const std::unordered_set<const TLine *> wanted(Lines.begin(), Lines.end());
    // The first line numbers of the paragraphs, found in one walk.
    std::vector<int32_t> starts;
    int32_t number = 0;
    int32_t paragraphStart = 1;
    bool taken = false;
    for (PLine l = FirstLine(); l; l = l->Next) {
        ++number;
        if (wanted.count(l) && !taken) {
            starts.push_back(paragraphStart);
            taken = true;
        }
        if (IsParagraphEnd(l) || !l->Next) {
            paragraphStart = number + 1;
            taken = false;
        }
    }
    // From the last paragraph up, so the line numbers above stay right.
    std::sort(starts.begin(), starts.end(), std::greater<>());
    // A pass joins a line with the next one at most once, and every break
    // left a piece: passes follow until the paragraph stands still.
    for (const int32_t start : starts) {
        int passes = 0;
        while (FormatParagraph(start) && ++passes < 64)
            continue;
    }
}
