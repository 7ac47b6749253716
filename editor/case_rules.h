// Upper and lower case of single characters in code page 1252 ("ANSI") and
// code page 850, and the word-character rule built on them. Pure tables: the
// C library, locales and QChar would give other answers.
#pragma once

// Ansi true: code page 1252; false: code page 850.
void CharToLower(bool Ansi, char &Ch);
void CharToUpper(bool Ansi, char &Ch);

unsigned char LowerCaseOf(bool Ansi, unsigned char Ch);
unsigned char UpperCaseOf(bool Ansi, unsigned char Ch);

// A digit, a letter whose two cases differ, or the sharp s.
bool IsWordCharacter(bool Ansi, unsigned char Ch);
