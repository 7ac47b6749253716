// In-place code-page translation of document text between the OEM code page
// (850) and the ANSI code page (1252), as loading and saving need it.
#pragma once

#include <cstdint>
#include <string>

// Translate the first Length bytes of Buffer (fewer when Buffer is shorter);
// a Length below 1 does nothing. The byte Kept stays as it is (it means the
// same in both code pages; 0 maps to itself anyway).
void OemToAnsiBuffer(std::string &Buffer, int64_t Length, unsigned char Kept = 0);
void AnsiToOemBuffer(std::string &Buffer, int64_t Length, unsigned char Kept = 0);
// Every character of S.
void AnsiToOemStr(std::string &S);
