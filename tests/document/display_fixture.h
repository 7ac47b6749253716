// A shown condition-layer view with a fixed font and a private data
// directory, and helpers to read back what a user sees.
#pragma once

#include "document/notm_editor.h"
#include "document/if_conditions.h"
#include "frame/component.h"
#include "tests/support/hand_timers.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The data directory points into a temporary folder while it lives.
class ScopedDataDirectory {
public:
    ScopedDataDirectory()
    {
        old_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    ~ScopedDataDirectory() { qputenv("XDG_CONFIG_HOME", old_); }
    std::string Path() const { return dir_.path().toStdString() + "/morvel/"; }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

inline QFont FixedTestFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    return font;
}

struct ShownNotM : ::testing::Test {
    ScopedDataDirectory data;
    ScriptedModalDriver modal;
    std::unique_ptr<TNotMEditor> editor;

    void SetUp() override
    {
        IfCondInit();
        editor.reset(makeComponent<TNotMEditor>(nullptr));
        editor->TEditor::ApplyFont(FixedTestFont());
        editor->resize(420, 300);
        editor->Show();
        (void)QTest::qWaitForWindowExposed(editor.get());
        QApplication::processEvents();
        StopRealTimers(editor.get());
    }
    void TearDown() override
    {
        editor.reset();
        IfCondInit();
    }
    void SetLines(const std::vector<std::string> &lines)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 0)
                editor->ReplaceLineAt(1, lines[i]);
            else
                editor->AddLine(lines[i]);
        }
        editor->SetCursorPos(TEditorPos{1, 1});
        editor->Doc().ClearUndoHistory();
    }
    QImage Shot()
    {
        editor->update();
        QApplication::processEvents();
        return editor->grab().toImage();
    }
    // A point inside the background of a window cell, away from glyphs.
    QPoint CellTop(int row, int col) const
    {
        return QPoint(editor->WindowColumnX(col) + 1, editor->RowTop(row) + 1);
    }
    QColor Palette(int index) const { return editor->GetPaletteColor(index); }
};
