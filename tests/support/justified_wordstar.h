// Justified paragraphs as WordStar 4 writes them: the last letter of each
// word that a blank follows has its top bit set, soft spaces (0xA0) after
// the blanks pad each line to the margin, soft returns (8D 0A) end all but
// the last line, which ends in CR LF, and ^Z fills the file to 128 bytes.
// No Qt: the core tests use them too.
#pragma once

#include <string>
#include <vector>

namespace justified_wordstar {

struct Line {
    std::vector<std::string> words;
    std::vector<int> padding; // soft spaces after the blank behind each word (none when left out)
    int indent = 0;           // soft spaces before the first word
};

inline std::string File(const std::vector<Line> &lines)
{
    std::string file;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line &line = lines[n];
        file += std::string(size_t(line.indent), '\xA0');
        for (size_t w = 0; w < line.words.size(); ++w) {
            std::string word = line.words[w];
            if (w + 1 < line.words.size()) {
                word.back() = char(word.back() | 0x80);
                word += ' ';
                if (w < line.padding.size())
                    word += std::string(size_t(line.padding[w]), '\xA0');
            }
            file += word;
        }
        file += n + 1 < lines.size() ? "\x8D\n" : "\r\n";
    }
    file.resize(((file.size() + 127) / 128) * 128, '\x1A');
    return file;
}

// Three lines justified to 36 columns.
inline std::string Paragraph()
{
    return File({{{"This", "is", "WordStar", "4.0", "for", "DOS."}, {2, 1, 2, 1, 1}},
                 {{"WordStar", "was", "very", "popular", "in", "the"}, {1, 1, 1, 0, 1}},
                 {{"1980s", "because", "it", "was", "so", "easy", "to", "use."}, {}}});
}
inline const char *ParagraphText()
{
    return "This is WordStar 4.0 for DOS. WordStar was very popular in the 1980s because it was so easy to use.";
}

// The same with a first line indented by four soft spaces.
inline std::string IndentedParagraph()
{
    return File({{{"Indented", "paragraphs", "begin", "with"}, {1, 0, 1}, 4},
                 {{"soft", "spaces", "that", "WordStar", "writes"}, {1, 1, 1, 1}},
                 {{"itself,", "and", "the", "lines", "are", "justified."}, {}}});
}
inline const char *IndentedParagraphText()
{
    return "Indented paragraphs begin with soft spaces that WordStar writes itself, and the lines are justified.";
}

} // namespace justified_wordstar
