// Code page 1252 at the Qt edge of the dialogs: captions, messages and the
// shared texts are 1252 bytes inside the program and QString inside Qt.
#pragma once

#include <QString>
#include <string>

namespace win1252 {

QString toUnicode(const std::string &bytes);
// A character code page 1252 cannot hold becomes "?".
std::string fromUnicode(const QString &text);

} // namespace win1252
