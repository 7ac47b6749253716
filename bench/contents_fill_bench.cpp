// ^OC's contents tree of a document of many chapter headings (12,000 by
// default, nested up to six levels, now and then a level skipped so that a
// placeholder stands in for it), filled by the real editor class, against
// the reference: the same tree built straight with Qt's items from the list
// of levels, each node appended to the last node of the level above. A fill
// in one pass costs a few times the reference whatever the number of
// headings; one that looks each node's place up from the first node grows
// with the square of it.
//
// The benchmark checks every fill: the editor's tree has the reference's
// shape, node for node in depth-first order (depth, and the heading's text
// after its number), and each heading's node jumps to its text.
//
// Figures are CPU time of this thread per fill; each round fills both trees,
// the order alternating. Printed: the medians and minimums of both, the
// ratio's min, median and max, and the load average.
//
//   bench_contents_fill_bench [rounds] [headings]
#include "bench_editor.h"
#include "bench_support.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char *const Placeholder = "???????????";

class ContentsEditor : public BenchEditor {
public:
    using BenchEditor::BenchEditor;
    QTreeWidget tree;
    QTreeWidget *ContentsTree() override { return &tree; }
};

// The level of each heading: mostly nested, at times one level skipped.
std::vector<int> headingLevels(int Count)
{
    std::mt19937 random(2026);
    std::vector<int> levels;
    int previous = 0;
    for (int i = 0; i < Count; ++i) {
        const int level = std::min({1 + int(random() % 6), previous + 2, 6});
        levels.push_back(level);
        previous = level;
    }
    return levels;
}

// ".L" and the heading's text "H<n>" per heading, in a WordStar document.
std::string documentText(const std::vector<int> &Levels)
{
    std::string text;
    for (size_t i = 0; i < Levels.size(); ++i)
        text += "." + std::to_string(Levels[i]) + "\r\nH" + std::to_string(i + 1) + "\r\n";
    return text;
}

// The reference: the tree built from the levels alone, each node the last
// child of the last node one level up (placeholders for skipped levels).
void referenceFill(QTreeWidget &Tree, const std::vector<int> &Levels)
{
    Tree.setUpdatesEnabled(false);
    Tree.clear();
    std::array<QTreeWidgetItem *, 7> last{};
    int previous = 0;
    auto add = [&](int Level, const QString &Text) {
        auto *node = new QTreeWidgetItem(QStringList{Text});
        if (Level == 1)
            Tree.addTopLevelItem(node);
        else
            last[size_t(Level - 1)]->addChild(node);
        last[size_t(Level)] = node;
    };
    for (size_t i = 0; i < Levels.size(); ++i) {
        const int level = Levels[i];
        for (int skipped = previous + 1; skipped < level; ++skipped)
            add(skipped, QString::fromLatin1(Placeholder));
        add(level, QStringLiteral("H%1").arg(i + 1));
        last[size_t(level)]->setData(0, Qt::UserRole, int(2 * i + 2));
        previous = level;
    }
    Tree.setUpdatesEnabled(true);
}

int depthOf(QTreeWidgetItem *Node)
{
    int depth = 1;
    for (QTreeWidgetItem *p = Node->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

// The heading's text after its number ("1.2. H7" gives "H7").
QString headingText(const QString &Label)
{
    const int blank = Label.indexOf(QLatin1Char(' '));
    return blank < 0 ? Label : Label.mid(blank + 1);
}

void fail(const std::string &What)
{
    std::fprintf(stderr, "wrong contents tree: %s\n", What.c_str());
    std::exit(1);
}

void check(QTreeWidget &Filled, QTreeWidget &Reference)
{
    QTreeWidgetItemIterator a(&Filled), b(&Reference);
    for (int n = 1; *a || *b; ++a, ++b, ++n) {
        if (!*a || !*b)
            fail("node " + std::to_string(n) + " is missing in one of the trees");
        if (depthOf(*a) != depthOf(*b))
            fail("node " + std::to_string(n) + " stands at the wrong level");
        if (headingText((*a)->text(0)) != (*b)->text(0))
            fail("node " + std::to_string(n) + " is " + (*a)->text(0).toStdString() + ", not " +
                 (*b)->text(0).toStdString());
        if ((*b)->text(0) != QLatin1String(Placeholder) &&
            (*a)->data(0, Qt::UserRole).toInt() != (*b)->data(0, Qt::UserRole).toInt())
            fail("node " + std::to_string(n) + " jumps to the wrong line");
    }
}

} // namespace

int main(int argc, char **argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    // Nothing may wait for a user: every question gets its default answer.
    ScriptedModalDriver modal;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int headings = argc > 2 ? std::max(1, std::atoi(argv[2])) : 12000;
    const std::vector<int> levels = headingLevels(headings);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const QString path = dir.filePath("chapters.ws");
    writeFile(path.toStdString(), documentText(levels));
    ShownDocument<ContentsEditor> d = showDocument<ContentsEditor>(folder, path);
    QTreeWidget reference;

    std::vector<double> filled, referenced, ratios;
    for (int round = 0; round < rounds; ++round) {
        double tf = 0, tr = 0;
        const auto fillEditor = [&] {
            const double t0 = threadSeconds();
            d.e->FillContents(false, true);
            tf = threadSeconds() - t0;
        };
        const auto fillReference = [&] {
            const double t0 = threadSeconds();
            referenceFill(reference, levels);
            tr = threadSeconds() - t0;
        };
        if (round % 2 == 0) {
            fillEditor();
            fillReference();
        } else {
            fillReference();
            fillEditor();
        }
        check(d.e->tree, reference);
        filled.push_back(tf);
        referenced.push_back(tr);
        ratios.push_back(tf / std::max(tr, 1e-9));
    }
    int nodes = 0;
    for (QTreeWidgetItemIterator it(&reference); *it; ++it)
        ++nodes;
    std::printf("%d headings, %d nodes; %d rounds\n", headings, nodes, rounds);
    std::printf("  ^OC fill   median %9.3f ms  min %9.3f ms\n", median(filled) * 1e3, minimum(filled) * 1e3);
    std::printf("  reference  median %9.3f ms  min %9.3f ms\n", median(referenced) * 1e3, minimum(referenced) * 1e3);
    const auto [mn, mx] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  ratio min %6.2fx median %6.2fx max %6.2fx\n", *mn, median(ratios), *mx);
    printLoadAverage();
    return 0;
}
