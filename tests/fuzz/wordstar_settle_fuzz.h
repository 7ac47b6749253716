// Fuzz body of a WordStar file's first save through the editor: the bytes of
// a file are opened in a document's editor (lines wrapped at a window margin
// the input chooses, from narrow to wider than the widest line), saved,
// saved again, opened again and saved. Every save after the first writes the
// bytes of the first, and each keeps the words of the file as the reader
// gives them. The reader's fuzz target sees the reader and writer alone;
// this one sees what the lines of the editor make of their text on the way.
//
// Input: byte 0 chooses the window margin and the kind of document, the rest
// is the file. Used by the libFuzzer target (wordstar_settle_fuzzer.cpp) and
// the seeded-mutation test (wordstar_settle_mutation_test.cpp).
#pragma once

#include "document/both_editor.h"
#include "document/wordstar_reader.h"
#include "frame/codepages.h"
#include "frame/component.h"
#include "tests/fuzz/edit_fuzz.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace settlefuzz {

// A WordStar document's editor whose window holds a margin given, so that
// nothing depends on fonts; dot commands set the wrap margin as they do.
class SettleEditor : public TBothEditor {
public:
    int32_t FixedMargin = 78;
    void Init() override
    {
        TBothEditor::Init();
        BackupActive = false;
    }
    void CalcWindowMargin() override { WindowMargin = FixedMargin; }
    bool IsPlainFileType(const QString &) override { return false; }
};

// What stands between blanks, TABs, soft spaces and line ends of a file as
// the reader gives it. A TAB parts words as a blank does: the lines put a
// blank between two TABs in a row, which changes no word.
inline std::vector<std::string> WordsOf(std::string_view file, const WsReadOptions &read)
{
    const std::string text = ReadWordStar(file, read).text;
    std::vector<std::string> out;
    std::string word;
    for (const char c : text + " ") {
        const auto b = static_cast<unsigned char>(c);
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n' || (read.softChar != 0 && b == read.softChar)) {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

inline std::string ReadBytes(const QString &Name)
{
    QFile file(Name);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

struct Outcome {
    bool ok = true;
    bool checked = false; // false: the file is of a kind the check leaves out
    std::string failure;
};

// The window margins a first byte chooses: narrow, the common ones, the
// widest.
inline int32_t MarginOf(uint8_t Setup)
{
    static const int32_t margins[] = {40, 48, 60, 72, 77, 78, 79, 250};
    return margins[(Setup >> 1) & 7];
}

class Session {
public:
    explicit Session(const QString &Folder)
        : FileName(Folder + QStringLiteral("/settle.ws"))
    {
    }

    Outcome Run(const uint8_t *Data, size_t Size)
    {
        Outcome result;
        if (Size < 1)
            return result;
        const uint8_t setup = Data[0];
        const std::string file(reinterpret_cast<const char *>(Data + 1), Size - 1);
        const bool formatted = setup & 1;
        WsReadOptions read;
        read.unwrapped = formatted;
        // Left out as the reader's own check leaves them: a byte that reads
        // as the soft-space character (which of the two it is, is not for
        // the save to decide); in an unformatted document the in-text
        // hyphen, written as a soft hyphen that the reading drops; a
        // formatted line longer than the editor's lines, which it cuts.
        const std::string first = ReadWordStar(file, read).text;
        if (file.find('\xB0') != std::string::npos
            || (!formatted && first.find('\xF0') != std::string::npos))
            return result;
        // Nor is a run of soft spaces that the editor's lines cannot hold
        // after a character of the text: a cut inside it starts a line
        // with them, where the paragraph's indent stands.
        size_t run = 0, longest = 0;
        for (const char c : first) {
            run = c == '\xB0' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (!formatted && longest + 1 >= 250)
            return result;
        if (formatted) {
            for (size_t at = 0; at < first.size();) {
                const size_t end = std::min(first.find("\r\n", at), first.size());
                if (end - at > 250)
                    return result;
                at = end + 2;
            }
        }
        {
            QFile out(FileName);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return result;
            out.write(file.data(), qint64(file.size()));
        }
        editfuzz::QuietModal modal;
        std::vector<std::string> words = WordsOf(file, read);
        std::string saved;
        for (int round = 1; round <= 2; ++round) {
            std::unique_ptr<SettleEditor> e(makeComponent<SettleEditor>());
            e->FixedMargin = MarginOf(setup);
            e->UnwrappedMode = formatted;
            e->IndentCharacter = 0xB0;
            e->LoadFromFile(FileName);
            if (round == 1 && e->Charset() != 0) {
                // A document kept in code page 1252 holds what that code
                // page lacks of the file's 850 (box drawing, shades) as the
                // table gives it, and the save writes that; the opening
                // tells the user so. The words are compared as it holds them.
                for (std::string &word : words)
                    for (char &c : word)
                        c = char(AnsiToDosTable[DosToAnsiTable[static_cast<unsigned char>(c)]]);
            }
            for (int save = 1; save <= 2; ++save) {
                if (!e->SaveToFile(FileName))
                    return Fail(result, "the save failed");
                const std::string bytes = ReadBytes(FileName);
                if (saved.empty() && round == 1 && save == 1)
                    saved = bytes;
                else if (bytes != saved)
                    return Fail(result, "save " + std::to_string(save) + " of opening " + std::to_string(round)
                                            + " wrote other bytes than the first");
                if (WordsOf(bytes, read) != words)
                    return Fail(result, "save " + std::to_string(save) + " of opening " + std::to_string(round)
                                            + " changed the words");
            }
        }
        result.checked = true;
        return result;
    }

private:
    QString FileName;

    static Outcome &Fail(Outcome &Result, std::string What)
    {
        Result.ok = false;
        Result.failure = std::move(What);
        return Result;
    }
};

} // namespace settlefuzz
