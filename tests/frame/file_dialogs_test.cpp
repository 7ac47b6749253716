/*
 * Checks the file dialog wrapper that collects filters, title, folder, name and default extension,
 * builds Qt name filters from them, and runs either a scripted driver or a real QFileDialog. With
 * a ScriptedModalDriver alive, Execute records a FileDialogRequest and takes the queued answers
 * one at a time. Each queued answer that is refused produces one message. Without a driver, a
 * single-shot timer reaches the real modal dialog through QApplication::activeModalWidget and
 * reads or drives it. The extension helpers and the name limit are checked as plain functions.
 */
#include "frame/file_dialog_suffixes.h"
#include "frame/file_dialogs.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

TEST(FileDialogs, FiltersAddUpAndBecomeQtFilters)
{
    auto dialog = CreateOpenDialog(nullptr);
    // Each AddFilter appends "description|patterns" to Filter with a '|' between entries, so two
    // calls give the four-part string below.
    dialog->AddFilter("Text", "*.txt;*.doc");
    dialog->AddFilter("All files", "*.*");
    EXPECT_EQ(dialog->Filter, "Text|*.txt;*.doc|All files|*.*");
    // QtNameFilters turns the ';' between patterns into a space and "*.*" into "*", the form
    // QFileDialog shows.
    EXPECT_EQ(QtNameFilters(dialog->Filter),
              (QStringList{"Text (*.txt *.doc)", "All files (*)"}));
}

// The extension follows the filter: a name without one gets the filter's
// (a dot in a folder name is none); changing the filter changes only an
// extension that belongs to one of the filters.
TEST(FileDialogs, TheExtensionFollowsTheFilter)
{
    const QStringList suffixes = {"TXT", "HTML", "RTF"};
    struct Case {
        const char *name, *suffix, *completed, *followed;
    };
    // A name with no extension gains the default suffix; an extension from the filter list
    // (compared without case, as "rtf" shows) is replaced; a foreign one such as ".ws" stays; an
    // empty suffix leaves the name alone.
    const Case cases[] = {
        {"/d/exp9", "HTML", "/d/exp9.HTML", "/d/exp9"},
        {"/d.x/exp9", "RTF", "/d.x/exp9.RTF", "/d.x/exp9"},
        {"/d/doc.TXT", "HTML", "/d/doc.TXT", "/d/doc.HTML"},
        {"/d/doc.rtf", "TXT", "/d/doc.rtf", "/d/doc.TXT"},
        {"/d/doc.ws", "HTML", "/d/doc.ws", "/d/doc.ws"},
        {"/d/a.b.txt", "RTF", "/d/a.b.txt", "/d/a.b.RTF"},
        {"/d/exp9", "", "/d/exp9", "/d/exp9"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WithDefaultSuffix(c.name, c.suffix), c.completed) << c.name;
        EXPECT_EQ(WithFilterSuffix(c.name, suffixes, c.suffix), c.followed) << c.name;
    }
}

TEST(FileDialogs, SaveDialogAsksTheDriverWithoutAnOverwriteQuestion)
{
    ScriptedModalDriver script;
    script.fileAnswers.push_back({"/tmp/out.ws", 1});
    auto dialog = CreateSaveDialog(nullptr);
    dialog->Title = "Save file as";
    dialog->AddFilter("WordStar", "*.ws");
    dialog->AddFilter("All", "*.*");
    // FilterIndex counts from 1 on the dialog but from 0 in the request, so 2 here is read back as
    // filterIndex 1.
    dialog->FilterIndex = 2;
    dialog->InitialDir = "/tmp";
    dialog->SetFileName("draft.ws");
    dialog->DefaultExt = "ws";
    ASSERT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "/tmp/out.ws");
    EXPECT_EQ(dialog->FilterIndex, 2);
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    const FileDialogRequest &r = script.fileDialogs[0];
    EXPECT_TRUE(r.save);
    // Execute must not ask about overwriting; that question belongs to the editor, as the
    // real-dialog test below confirms.
    EXPECT_FALSE(r.confirmOverwrite);
    EXPECT_EQ(r.title, "Save file as");
    EXPECT_EQ(r.directory, "/tmp");
    EXPECT_EQ(r.fileName, "draft.ws");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultSuffix, "ws");
    EXPECT_EQ(r.filters, (QStringList{"WordStar (*.ws)", "All (*)"}));
}

TEST(FileDialogs, CancelKeepsTheOldName)
{
    ScriptedModalDriver script;
    auto dialog = CreateOpenDialog(nullptr);
    dialog->SetFileName("old.txt");
    // With no answer queued the scripted dialog returns no choice, so Execute fails and the
    // earlier name is kept.
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "old.txt");
    EXPECT_FALSE(script.fileDialogs[0].save);
}

TEST(FileDialogs, TheLimitCountsCharactersLikeADroppedName)
{
    // 255 characters, but more than 255 bytes in UTF-8: the same name must be
    // taken from the dialog as from a drop.
    ScriptedModalDriver script;
    // One slash, 249 characters, one three-byte UTF-8 character and ".txt" make exactly 255
    // characters; oneMore has 256.
    const QString umlauts = "/" + QString(249, QChar(0xE4)) + QString::fromUtf8("\xe2\x82\xac.txt");
    const QString oneMore = umlauts + "x";
    script.fileAnswers = {{oneMore, 0}, {umlauts, 0}};
    auto dialog = CreateSaveDialog(nullptr);
    // The first queued answer (256 characters) is refused with one message naming the 255 limit;
    // the second call takes the next answer, which fits and raises no new message.
    EXPECT_FALSE(dialog->Execute());
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.contains("255"));
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), umlauts);
    EXPECT_EQ(script.messages.size(), 1u);
}

TEST(FileDialogs, ANameTooLongIsRefusedWholeNotCut)
{
    ScriptedModalDriver script;
    // longName has 256 characters and is refused outright. fitting has only 130 characters, but
    // each of its 125 umlauts takes two bytes, so it is 255 bytes.
    const QString longName = "/tmp/" + QString(251, 'a');     // 256 bytes
    const QString fitting = "/tmp/" + QString(125, QChar(0xE4)); // 255 bytes in UTF-8
    script.fileAnswers = {{longName, 0}, {fitting, 0}};
    auto dialog = CreateOpenDialog(nullptr);
    EXPECT_FALSE(dialog->Execute());
    // The refused name is not shortened and stored; FileName stays as it was, which is empty here.
    EXPECT_TRUE(dialog->FileName().isEmpty());
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.contains(longName));
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), fitting);
}

TEST(FileDialogs, TheRealSaveDialogLeavesTheOverwriteQuestionToTheEditor)
{
    QFileDialog::Options options;
    QStringList filters;
    QString selected;
    // The timer fires while Execute runs the modal loop, so it reads the live dialog's state and
    // then rejects it to end the test.
    QTimer::singleShot(50, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        options = dialog->options();
        filters = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        dialog->reject();
    });
    auto save = CreateSaveDialog(nullptr);
    save->AddFilter("Text", "*.txt");
    save->AddFilter("All", "*.*");
    save->FilterIndex = 2;
    EXPECT_FALSE(save->Execute());
    EXPECT_TRUE(options.testFlag(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(options.testFlag(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(filters, (QStringList{"Text (*.txt)", "All (*)"}));
    // FilterIndex 2 preselects the second Qt filter.
    EXPECT_EQ(selected, "All (*)");
}

// A document in a folder whose name is no UTF-8: the real open dialog starts
// in that folder, lists its files, and a file chosen there comes back under
// the folder's own bytes.
TEST(FileDialogs, TheRealOpenDialogStartsInAFolderWhoseNameIsNoUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder name contains a byte that is not valid UTF-8, so it is built and created from raw
    // bytes with mkdir instead of through Qt.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/B\xFC" "cher";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    {
        // The inner block closes the stream so the file is written before the dialog lists the
        // folder.
        std::ofstream((folder + "/y.txt").toStdString()) << "y\r\n";
    }
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        listed = dialog->directory().exists("y.txt");
        if (!listed) {
            // Accepting a name that is not there would ask the user.
            dialog->reject();
            return;
        }
        dialog->selectFile("y.txt");
        // accept is invoked through the meta-object and not called directly.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    auto open = CreateOpenDialog(nullptr);
    open->AddFilter("All", "*.*");
    open->InitialDir = FileNameFromBytes(folder);
    const bool chosen = open->Execute();
    EXPECT_TRUE(listed);
    EXPECT_TRUE(chosen);
    // FileNameBytes must give back the folder's original bytes, not a re-encoded form.
    EXPECT_EQ(FileNameBytes(open->FileName()), folder + "/y.txt");
    // Qt could not empty a folder whose name it cannot read.
    std::error_code error;
    // The error_code overload keeps remove_all from throwing; QTemporaryDir then removes the rest.
    std::filesystem::remove_all(folder.toStdString(), error);
}
