// Fonts by the names the settings store: a face name that may end in "Bold"
// and/or "Italic", or the literal "DEFAULT" for the default face.
#pragma once

#include <QFont>

#include <string>

// A font with the application's defaults. When the upper-cased name holds
// "BOLD" the name loses everything from the character before that word on
// and the font is bold; the same for "ITALIC" and italic (its place taken in
// the name as it was before the first cut). Unless what is left is exactly
// "DEFAULT" (or nothing), the font asks for that face; a face the system
// lacks falls back to a fixed-pitch one. Finally the size in points.
// The name is code page 1252 text.
QFont CreateFontByName(const std::string &name, int size);

void SetFontSize12(QFont &font);
void SetFontSize8(QFont &font);
