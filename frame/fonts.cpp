#include "frame/fonts.h"

#include "frame/codepages_qt.h"
#include "frame/helpers.h"

QFont CreateFontByName(const std::string &name, int size)
{
    std::string upper = name;
    for (char &c : upper)
        c = UpCharLatin1(c);

    std::string face = name;
    // Drops the word at `word` and the character before it, with all that
    // follows; an earlier cut may already have taken that place.
    const auto cutFrom = [&face](std::size_t word) {
        const std::size_t from = word == 0 ? 0 : word - 1;
        if (from < face.size())
            face.erase(from);
    };

    QFont font;
    if (const std::size_t bold = upper.find("BOLD"); bold != std::string::npos) {
        cutFrom(bold);
        font.setBold(true);
    }
    if (const std::size_t italic = upper.find("ITALIC"); italic != std::string::npos) {
        cutFrom(italic);
        font.setItalic(true);
    }
    if (face != "DEFAULT" && !face.empty()) {
        font.setFamily(toQString(face, false));
        font.setStyleHint(QFont::TypeWriter);
    }
    if (size > 0)
        font.setPointSize(size);
    return font;
}

void SetFontSize12(QFont &font)
{
    font.setPointSize(12);
}

void SetFontSize8(QFont &font)
{
    font.setPointSize(8);
}
