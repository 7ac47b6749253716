// The notation of search and replacement texts for characters that cannot be
// typed into a dialog: "^B" is the control character 2, "#065" is the
// character with the decimal code 65.
#pragma once

#include <string>

// Decodes Text in place. First every "^" is removed and the character after
// it keeps only its low five bits ("^B" -> 2); a "^" at the very end stays as
// it is. Then, as long as the first "#" of the text is followed by three
// decimal digits, the four characters become the character with that code
// (modulo 256); the first "#" without three digits after it ends the decoding.
// The result may hold NUL bytes: it is a counted string, never a C string.
void DecodeCaretText(std::string &Text);
