// The contents of the chapter headings into the contents window's tree or
// onto the clipboard.
#include "wordstar/wordstar_editor.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/outline.h"
#include "wordstar/contents.h"
#include "wordstar/editor_lines.h"

#include <QTreeWidget>

#include <vector>

// Shared with the contents window's copy button: the deepest heading level
// that the contents collect.
char HeadingCopyLevel = '6';

void TWordstarEditor::FillContents(bool SelectCurrent, bool ToTree)
{
    QTreeWidget *tree = ToTree ? ContentsTree() : nullptr;
    if (ToTree) {
        if (!tree)
            return;
        HeadingCopyLevel = '6';
    }
    const EditorPageLines lines(*this);
    ContentsOptions options;
    options.headingCopyLevel = HeadingCopyLevel;
    options.cursorLine = SelectCurrent ? CursorLineNo : 0;
    const ContentsResult contents = BuildContents(lines, options);
    // Each error once, however often the walk met it.
    for (const auto &[german, english] : contents.errors)
        MessageBox(Language == 1 ? german : english, mtError, mbOKOnly);

    if (!ToTree) {
        std::vector<unsigned char> separators;
        const bool plain = IsPlainFileType(FileName());
        for (const ContentsNode &node : contents.nodes)
            separators.push_back(plain ? ' ' : IndentChar(LineByNumber(node.headingLine)));
        // In the document's code page: the clipboard transaction converts it.
        std::string text = ContentsClipboardText(contents, separators);
        text.push_back('\0');
        BufferToClipboard(text, int32_t(text.size()));
        return;
    }

    tree->setUpdatesEnabled(false);
    OutlineClear(tree);
    const bool oem = Charset() == 0;
    // The nodes by their numbers (from 1, in the order they are made): each
    // anchor is an earlier node, found here without walking the tree.
    std::vector<QTreeWidgetItem *> made(1, nullptr);
    made.reserve(contents.nodes.size() + 1);
    for (const ContentsNode &node : contents.nodes) {
        const std::string label = node.placeholder ? node.text : node.number + " " + node.text;
        const QString text = toQString(label, oem);
        QTreeWidgetItem *anchor =
            node.anchor >= 1 && size_t(node.anchor) < made.size() ? made[size_t(node.anchor)] : nullptr;
        QTreeWidgetItem *item = nullptr;
        if (node.place == ContentsNode::Place::ChildOf)
            item = OutlineAddChildOf(anchor, text);
        else if (anchor || node.anchor == 0)
            item = OutlineAddBeside(tree, anchor, text);
        if (item)
            item->setData(0, Qt::UserRole, node.data);
        made.push_back(item);
    }
    if (SelectCurrent)
        OutlineSelect(tree, contents.selectedNode);
    ContentsFilled = true;
    tree->setUpdatesEnabled(true);
}
