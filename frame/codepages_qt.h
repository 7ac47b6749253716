// The code pages at Qt's edge: 8-bit document text to and from QString.
#pragma once

#include "frame/codepages.h"

#include <QString>

#include <string>
#include <string_view>

enum class Unmappable { Question, Drop };

// 8-bit text in the OEM (oem = true) or the ANSI code page to and from QString.
// Embedded NUL bytes are text and survive both ways.
QString toQString(std::string_view text, bool oem);
std::string fromQString(const QString &text, bool oem, Unmappable unmappable = Unmappable::Question);
