// The start-up command line of the editor: a file to open, "/PAR:n" and
// "/PAGE:n" (go to a paragraph or a page), "/.ext" (choose the file-type
// profile of that extension), "/WIN" and "/IBM" (text files are ANSI or OEM).
// Switches are compared upper-cased; the file name keeps its case.
#pragma once

#include <string>
#include <vector>

struct StartupRequest {
    std::string fileName;        // the first argument that is no switch; empty: none
    int paragraph = 0;           // 0: none
    int page = 0;                // 0: none
    std::string forcedExtension; // upper-cased, at most 20 characters
    bool forcedWs = false;       // the forced extension is "WS"
    bool ansiSwitch = false;     // "/WIN"
    bool oemSwitch = false;      // "/IBM"
};

// Reads the arguments (the program name not among them).
StartupRequest ParseStartupArguments(const std::vector<std::string> &arguments);

// "/PAR:" and "/PAGE:" numbers: digits only, 1..999999; anything else is 0.
int StartupNumber(const std::string &digits);
