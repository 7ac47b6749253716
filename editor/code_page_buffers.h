// In-place code-page translation of document text between the OEM code page
// (850) and the ANSI code page (1252), as loading and saving need it.
#pragma once

#include <cstdint>
#include <string>

// Translate the first Length bytes of Buffer (fewer when Buffer is shorter);
// a Length below 1 does nothing.
void OemToAnsiBuffer(std::string &Buffer, int64_t Length);
void AnsiToOemBuffer(std::string &Buffer, int64_t Length);
// Every character of S.
void AnsiToOemStr(std::string &S);
