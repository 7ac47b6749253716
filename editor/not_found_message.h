// The message of a search that found nothing. It names the search text with
// every character the user typed, also those code page 1252 lacks ("░" in a
// code page 850 document), so it goes to the message box as Unicode rather
// than through the editor's code page 1252 messages.
#pragma once

#include <QString>

#include <string_view>

class TEditor;

// "Search string TEXT not found." in the user's language; Text is in the
// document's code page (850 when Oem, else 1252).
QString NotFoundText(std::string_view Text, bool Oem);

// Shows that message for Editor's search text Text, as ErrorMessage shows its
// messages: an error box, and the view takes the focus back.
void ShowNotFound(TEditor &Editor, std::string_view Text);
