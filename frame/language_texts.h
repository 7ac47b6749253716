// The language of the user interface and the table of shared texts that the
// dialogs and the editor's own messages read by entry number.
#pragma once

#include <array>
#include <string>

// 0 English, 1 German; every other number gives the English texts.
extern int Language;

inline constexpr int kLanguageTextCount = 280;
// The texts of the current language in code page 1252; "~" marks a caption's
// accelerator letter.
extern std::array<std::string, kLanguageTextCount> LanguageTexts;

void SetLanguage(int language);
int GetLanguage();
void SetLanguageTexts(int language);
