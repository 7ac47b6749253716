// The texts of the general editor layer. The language layer gives them in
// the user's language; these English ones serve an editor without it.
#include "document/general_editor.h"

std::string TGeneralEditor::ThousandSeparator() { return ","; }
std::string TGeneralEditor::DecimalSeparator() { return "."; }

std::string TGeneralEditor::AskColumnModeText()
{
    return "The text to insert represents a column, but the editor is not set to column block mode. "
           "Switch to column block mode now?";
}

std::string TGeneralEditor::ColumnModeOffText()
{
    return "The text to insert does not represent a column. Turning column block mode off!";
}

std::string TGeneralEditor::AskReloadText()
{
    return "The file was saved by another editor, and in Morvel also changes were made! "
           "Do you want to get a refresh with the changes of the other editor?";
}

std::string TGeneralEditor::FileNotChangedText() { return "File has not been changed."; }
std::string TGeneralEditor::CtrlKeyName() { return "Ctrl"; }
std::string TGeneralEditor::PrintFailedText() { return "Printing has failed."; }
