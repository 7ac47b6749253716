/*
 * Walks the document's lines once and collects the heading dot lines into a flat list of tree
 * nodes. Each node names the earlier node it goes beside or under. Six running counters number the
 * headings, and the chapter-number commands can overwrite those counters. Every dot line also
 * passes through the shared condition state, so that only visible headings count and each
 * condition error is gathered once.
 */
#include "wordstar/contents.h"

#include "document/if_conditions.h"
#include "frame/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// True when at least one ConditionVars entry holds a name; only then is an imbalance found at the
// end reported.
bool AnyConditionSet()
{
    return std::any_of(ConditionVars.begin(), ConditionVars.end(), [](const std::string &n) { return !n.empty(); });
}

} // namespace

void ParseChapterCounters(std::string_view Text, std::array<int32_t, 6> &Counters, bool &CountersSet)
{
    // Shorter lines and other commands return before the arguments are touched, so the counters
    // survive unrelated dot lines.
    if (Text.size() < 3)
        return;
    const char a = UpCaseAscii(Text[1]), b = UpCaseAscii(Text[2]);
    const bool set = (a == 'P' && b == '#') || (a == 'C' && b == 'N');
    const bool counted = a == 'L' && b == 'G';
    if (!set && !counted)
        return;
    // A recognized command starts from zeros, so omitted numbers read as 0: ".CN 2.3" leaves
    // {2,3,0,0,0,0}.
    Counters.fill(0);
    size_t stored = 0;
    for (size_t i = 3; i < Text.size() && stored < Counters.size();) {
        if (!std::isdigit(static_cast<unsigned char>(Text[i]))) {
            ++i;
            continue;
        }
        int64_t value = 0;
        for (; i < Text.size() && std::isdigit(static_cast<unsigned char>(Text[i])); ++i)
            value = std::min<int64_t>(value * 10 + (Text[i] - '0'), std::numeric_limits<int32_t>::max());
        Counters[stored++] = int32_t(value);
    }
    CountersSet = set;
}

std::string HeadingParagraphText(const PageLineSource &Lines, int32_t HeadingLine)
{
    std::string text;
    // Runs from the line after the heading to the first line without a soft end; a heading on the
    // last line gets empty text.
    for (int32_t n = HeadingLine + 1; n <= Lines.LineCount(); ++n) {
        text += Lines.LineText(n);
        // A soft end keeps the blank that joins it to the next line.
        if (text.empty() || text.back() != ' ')
            text += ' ';
        if (!Lines.HasSoftEnd(n))
            break;
    }
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

ContentsResult BuildContents(const PageLineSource &Lines, const ContentsOptions &Options)
{
    ContentsResult result;
    tIfRec conditions;
    InitIfState(conditions);
    std::array<int32_t, 6> counters{};
    std::array<int32_t, 7> lastNode{};
    int previousLevel = 0;
    bool countersSet = false;
    // Nodes count from 1 in push order, so nextNode() - 1 is the newest node and 0 means none yet.
    auto nextNode = [&] { return int32_t(result.nodes.size()) + 1; };
    auto report = [&] {
        const std::pair<std::string, std::string> error{IfErrorTextDe, IfErrorTextEn};
        if (std::find(result.errors.begin(), result.errors.end(), error) == result.errors.end())
            result.errors.push_back(error);
    };

    for (int32_t n = 1; n <= Lines.LineCount(); ++n) {
        // Checked before line n is read, so a heading on the cursor line is not yet a node and the
        // chapter before it is selected.
        if (Options.cursorLine == n && nextNode() - 1 >= 1)
            result.selectedNode = nextNode() - 1;
        const std::string_view line = Lines.LineText(n);
        if (line.empty() || line[0] != '.')
            continue;
        if (ProcessIfLine(line, conditions) && IfError)
            report();
        if (IfStateVisible(conditions) && line.size() >= 2 && line[1] >= '1' && line[1] <= Options.headingCopyLevel) {
            const int level = line[1] - '0';
            // Skipped right after .P# or .CN, so that heading takes the set numbers unchanged;
            // after .LG it adds one.
            if (!countersSet && counters[size_t(level - 1)] < std::numeric_limits<int32_t>::max())
                ++counters[size_t(level - 1)];
            // Going up zeroes the deeper counters: after 2.3. a level-1 heading gives 3., and the
            // next level 2 gives 3.1.
            if (level < previousLevel)
                std::fill(counters.begin() + level, counters.end(), 0);
            // From level 1 straight to .4, placeholders of levels 2 and 3 are made, each the child
            // of the one before.
            for (int skipped = previousLevel + 1; skipped < level; ++skipped) {
                ContentsNode placeholder;
                placeholder.place = skipped == 1 ? ContentsNode::Place::TopLevelAfter : ContentsNode::Place::ChildOf;
                placeholder.anchor = skipped == 1 ? lastNode[1] : lastNode[size_t(skipped - 1)];
                placeholder.level = skipped;
                placeholder.placeholder = true;
                placeholder.text = "???????????";
                placeholder.headingLine = n;
                placeholder.data = n + 1;
                lastNode[size_t(skipped)] = nextNode();
                result.nodes.push_back(std::move(placeholder));
            }
            ContentsNode node;
            // Going deeper hangs the node under the last node one level up; otherwise it follows
            // the last node of its own level, where anchor 0 means the first top-level place.
            if (level > previousLevel && level > 1) {
                node.place = ContentsNode::Place::ChildOf;
                node.anchor = lastNode[size_t(level - 1)];
            } else {
                node.place = ContentsNode::Place::TopLevelAfter;
                node.anchor = lastNode[size_t(level)];
            }
            node.level = level;
            for (int l = 0; l < level; ++l)
                node.number += std::to_string(counters[size_t(l)]) + ".";
            node.text = HeadingParagraphText(Lines, n);
            node.headingLine = n;
            node.data = n + 1;
            lastNode[size_t(level)] = nextNode();
            result.nodes.push_back(std::move(node));
            previousLevel = level;
            countersSet = false;
        }
        // Read on every dot line, visible or not, after any heading on the line has been numbered.
        ParseChapterCounters(line, counters, countersSet);
    }
    CheckIfBalance(conditions);
    if (IfError && AnyConditionSet())
        report();
    return result;
}

std::string ContentsClipboardText(const ContentsResult &Contents, const std::vector<unsigned char> &Separators)
{
    std::string text;
    for (size_t i = 0; i < Contents.nodes.size(); ++i) {
        const ContentsNode &node = Contents.nodes[i];
        if (node.placeholder)
            continue;
        // Indexed by node position, placeholders included, so Separators must line up with
        // Contents.nodes. "2.1.", a zero entry and "Setup" give "2.1. Setup" with CR LF.
        const unsigned char separator = i < Separators.size() && Separators[i] ? Separators[i] : ' ';
        text += node.number;
        text += char(separator);
        text += node.text;
        text += "\r\n";
    }
    return text;
}
