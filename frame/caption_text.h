// Captions, hints and one-placeholder messages on their way from the
// program's code page 1252 texts to Qt.
#pragma once

#include <QString>
#include <string>

class QWidget;

// "~" marks the accelerator letter in the program's texts; Qt wants "&".
QString CaptionToUTF8(const std::string &caption);

// Replaces the first "%s" of the template by the argument, literally: the
// argument is outside input (a file name, a search text) and is never read as
// a format itself.
QString FormatShort1(const std::string &templ, const std::string &argument);
std::string FormatShort1Bytes(const std::string &templ, const std::string &argument);

// Long hints are wrapped at blanks into lines of about 50 characters.
std::string WrapHintText(const std::string &hint);
// Sets the wrapped hint as the control's tooltip and switches its hint on.
void SetHintText(QWidget *control, const std::string &hint);
