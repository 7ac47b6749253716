#include "editor/editor_texts.h"

#include "frame/language_texts.h"

std::string LineTooLongMessage() { return LanguageTexts[174] + "."; }
