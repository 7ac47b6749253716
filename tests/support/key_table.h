// Key tests as tables: a file's bytes in, keys, the saved file's bytes out,
// played through KeyPressed and CharTyped as a window would deliver them
// (no X server needed). The editor's consistency check runs after every key.
//
// Key script: tokens separated by blanks.
//   ^X          Ctrl+X              ^KB ^QC ^OK   a prefix key and its letter
//   <Down>      a special key: Enter Tab BS Del Left Right Up Down Home End
//               PgUp PgDn Esc Ins; S- before the name adds Shift, C- Ctrl,
//               A- Alt
//   "text"      typed characters (\xNN for any byte, \" and \\ as usual)
//   <UndoAll>   undo until nothing is left; <RedoAll> likewise
//   any token followed by *N is played N times ("^X*11", "\"y\"*251")
#pragma once

#include "editor/editor.h"
#include "frame/key_codes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace keytable {

struct KeyCase {
    const char *name; // the test's name: letters, digits and underscores
    std::string in;   // the file as it is on disk before
    const char *keys; // the key script
    std::string out;  // the file as ^KS writes it after
};

inline std::ostream &operator<<(std::ostream &Out, const KeyCase &Case) { return Out << Case.name; }

// For INSTANTIATE_TEST_SUITE_P: each case is named by its name.
struct CaseName {
    std::string operator()(const ::testing::TestParamInfo<KeyCase> &Info) const { return Info.param.name; }
};

inline std::vector<std::string> Tokens(std::string_view Script)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < Script.size()) {
        if (Script[i] == ' ') {
            ++i;
            continue;
        }
        std::string token;
        if (Script[i] == '"') {
            token += '"';
            for (++i; i < Script.size() && Script[i] != '"'; ++i) {
                if (Script[i] == '\\' && i + 1 < Script.size()) {
                    const char c = Script[++i];
                    if (c == 'x' && i + 2 < Script.size()) {
                        token += char(std::stoi(std::string(Script.substr(i + 1, 2)), nullptr, 16));
                        i += 2;
                    } else {
                        token += c;
                    }
                } else {
                    token += Script[i];
                }
            }
            ++i; // the closing quote
        } else {
            while (i < Script.size() && Script[i] != ' ' && Script[i] != '*')
                token += Script[i++];
        }
        int repeat = 1;
        if (i < Script.size() && Script[i] == '*') {
            size_t end = ++i;
            while (end < Script.size() && std::isdigit(static_cast<unsigned char>(Script[end])))
                ++end;
            repeat = std::stoi(std::string(Script.substr(i, end - i)));
            i = end;
        }
        for (int r = 0; r < repeat; ++r)
            out.push_back(token);
    }
    return out;
}

inline TCommandCode SpecialKey(std::string_view Name)
{
    TCommandCode mods = 0;
    for (;;) {
        if (Name.substr(0, 2) == "S-")
            mods |= kcShift;
        else if (Name.substr(0, 2) == "C-")
            mods |= kcCtrl;
        else if (Name.substr(0, 2) == "A-")
            mods |= kcAlt;
        else
            break;
        Name.remove_prefix(2);
    }
    struct Named {
        const char *name;
        TCommandCode code;
    };
    static const Named names[] = {{"Enter", VK_RETURN}, {"Tab", VK_TAB},   {"BS", VK_BACK},   {"Del", VK_DELETE},
                                  {"Left", VK_LEFT},    {"Right", VK_RIGHT}, {"Up", VK_UP},   {"Down", VK_DOWN},
                                  {"Home", VK_HOME},    {"End", VK_END},   {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},
                                  {"Esc", VK_ESCAPE},   {"Ins", VK_INSERT}};
    for (const Named &n : names)
        if (Name == n.name)
            return mods | n.code;
    ADD_FAILURE() << "unknown key <" << Name << ">";
    return 0;
}

inline void Press(TEditor &E, TCommandCode Code)
{
    E.KeyPressed(Code, 1);
}

// Plays one token; the editor's check runs after it.
inline void PlayToken(TEditor &E, const std::string &Token)
{
    if (Token.empty())
        return;
    if (Token[0] == '"') {
        for (size_t k = 1; k < Token.size(); ++k) {
            char c = Token[k];
            E.CharTyped(c, 1);
        }
    } else if (Token == "<UndoAll>") {
        for (int guard = 0; E.UndoCount() > 0 && guard < 100000; ++guard)
            E.Undo();
    } else if (Token == "<RedoAll>") {
        for (int guard = 0; !E.RedoList().empty() && guard < 100000; ++guard)
            E.Redo();
    } else if (Token[0] == '<' && Token.back() == '>') {
        Press(E, SpecialKey(std::string_view(Token).substr(1, Token.size() - 2)));
    } else if (Token[0] == '^' && Token.size() >= 2) {
        for (size_t k = 1; k < Token.size(); ++k) {
            const char c = char(std::toupper(static_cast<unsigned char>(Token[k])));
            Press(E, kcCtrl + static_cast<unsigned char>(c));
        }
    } else {
        ADD_FAILURE() << "unknown token " << Token;
    }
    const std::string problems = E.InvariantProblems();
    EXPECT_TRUE(problems.empty()) << "after " << Token << ": " << problems;
}

inline void PlayKeys(TEditor &E, std::string_view Script)
{
    for (const std::string &token : Tokens(Script))
        PlayToken(E, token);
}

inline std::string ReadFile(const QString &Name)
{
    QFile f(Name);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Loads In from a file into E, plays the keys, saves and answers the file's
// bytes. E is a fresh editor of the class under test.
inline std::string LoadPlaySave(TEditor &E, const std::string &In, std::string_view Keys)
{
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/case.txt");
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly))
            return "<cannot write>";
        f.write(In.data(), qint64(In.size()));
    }
    // A window of 25 rows and 80 columns, as an editor that is not shown has none.
    if (E.VisibleRows < 1)
        E.VisibleRows = 25;
    if (E.VisibleCols < 1)
        E.VisibleCols = 80;
    E.SetUndoLimit(-1);
    E.LoadFromFile(name);
    E.SetUndoLimit(-1);
    PlayKeys(E, Keys);
    E.SaveToFile(name);
    return ReadFile(name);
}

} // namespace keytable
