// Starting other programs. A program always gets its arguments as a vector,
// handed over verbatim: no shell ever sees them, so blanks, quotes and "$(...)"
// in a file name stay part of that one argument.
#pragma once

#include <string>
#include <vector>

// Starts the program detached, in its own session and so its own process
// group, and returns at once without waiting. True when it started.
bool RunCommandLine(const std::string &program, const std::vector<std::string> &arguments);

// Encloses the text in single quotes when it holds a blank and no quote of
// either kind; otherwise the text is returned unchanged.
std::string QuoteIfSpaces(const std::string &text);
// Removes one pair of enclosing single or double quotes from a text longer
// than three characters.
std::string StripQuotes(const std::string &text);
