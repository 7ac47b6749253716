// Keys for table tests, written as a user reads them: "^KB ^X End Tab 'abc'".
// Words are separated by blanks: ^L is Ctrl+L (^KB and ^QC are the prefix and
// its letter), a key name (Tab, Enter, BS, Del, Up, Down, Left, Right, Home,
// End, PgUp, PgDn, Ins; "S-" in front adds Shift) is that key, and 'text' types
// its characters (a blank inside the quotes is typed too). Everything goes
// through KeyPressed and CharTyped, as the window delivers it.
#pragma once

#include "editor/editor.h"
#include "frame/key_codes.h"

#include <map>
#include <stdexcept>
#include <string>

inline void PlayKeys(TEditor &e, const std::string &script)
{
    static const std::map<std::string, TCommandCode> names{
        {"Tab", VK_TAB},     {"Enter", VK_RETURN}, {"BS", VK_BACK},  {"Del", VK_DELETE},
        {"Up", VK_UP},       {"Down", VK_DOWN},    {"Left", VK_LEFT}, {"Right", VK_RIGHT},
        {"Home", VK_HOME},   {"End", VK_END},      {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT}, {"Ins", VK_INSERT},
    };
    auto press = [&e](TCommandCode code) { e.KeyPressed(code, 1); };
    size_t i = 0;
    while (i < script.size()) {
        if (script[i] == ' ') {
            ++i;
            continue;
        }
        if (script[i] == '\'') {
            const size_t end = script.find('\'', i + 1);
            if (end == std::string::npos)
                throw std::invalid_argument("unclosed quote in key script");
            for (size_t k = i + 1; k < end; ++k) {
                char ch = script[k];
                e.CharTyped(ch, 1);
            }
            i = end + 1;
            continue;
        }
        size_t end = script.find(' ', i);
        if (end == std::string::npos)
            end = script.size();
        std::string word = script.substr(i, end - i);
        i = end;
        if (word[0] == '^' && word.size() >= 2) {
            auto upper = [](char c) { return TCommandCode(c >= 'a' && c <= 'z' ? c - 32 : c); };
            press(kcCtrl + upper(word[1]));
            for (size_t k = 2; k < word.size(); ++k)
                press(upper(word[k]));
            continue;
        }
        TCommandCode mods = 0;
        if (word.rfind("S-", 0) == 0) {
            mods = kcShift;
            word = word.substr(2);
        }
        const auto it = names.find(word);
        if (it == names.end())
            throw std::invalid_argument("unknown key in key script: " + word);
        press(it->second + mods);
    }
}
