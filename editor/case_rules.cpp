#include "editor/case_rules.h"

#include <array>

namespace {

using Table = std::array<unsigned char, 256>;

struct CaseTables {
    Table lower[2]; // [0] code page 850, [1] code page 1252
    Table upper[2];
    std::array<bool, 256> word[2];
};

// Code page 850: upper case -> lower case for the accented letters.
constexpr unsigned char Oem850Pairs[][2] = {
    {128, 135}, {142, 132}, {143, 134}, {144, 130}, {146, 145}, {153, 148}, {154, 129},
    {157, 155}, {165, 164}, {181, 160}, {182, 131}, {183, 133}, {199, 198}, {210, 136},
    {211, 137}, {212, 138}, {214, 161}, {215, 140}, {216, 139}, {222, 141}, {224, 162},
    {226, 147}, {227, 149}, {229, 228}, {233, 163}, {234, 150}, {235, 151}, {237, 236},
};

constexpr unsigned char AnsiTimes = 215;
constexpr unsigned char AnsiDivide = 247;

CaseTables build()
{
    CaseTables t{};
    for (int c = 0; c < 256; ++c) {
        t.lower[0][c] = t.lower[1][c] = static_cast<unsigned char>(c);
        t.upper[0][c] = t.upper[1][c] = static_cast<unsigned char>(c);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        t.lower[0][c] = t.lower[1][c] = static_cast<unsigned char>(c + 32);
        t.upper[0][c + 32] = t.upper[1][c + 32] = static_cast<unsigned char>(c);
    }
    // Code page 1252: the accented capitals 192..221 pair with 224..253;
    // the multiplication and division signs are symbols without a partner.
    for (int c = 192; c <= 221; ++c) {
        if (c == AnsiTimes)
            continue;
        t.lower[1][c] = static_cast<unsigned char>(c + 32);
        t.upper[1][c + 32] = static_cast<unsigned char>(c);
    }
    // Code page 850: explicit pairs; upper case is the first code (ascending)
    // whose lower case is the character.
    for (const auto &p : Oem850Pairs)
        t.lower[0][p[0]] = p[1];
    for (int ch = 128; ch < 256; ++ch) {
        for (int c = 128; c < 256; ++c) {
            if (t.lower[0][c] != c && t.lower[0][c] == ch) {
                t.upper[0][ch] = static_cast<unsigned char>(c);
                break;
            }
        }
    }
    for (int cp = 0; cp < 2; ++cp) {
        for (int c = 0; c < 256; ++c)
            t.word[cp][c] = (c >= '0' && c <= '9') || t.lower[cp][c] != t.upper[cp][c];
    }
    t.word[0][225] = true; // sharp s, code page 850
    t.word[1][223] = true; // sharp s, code page 1252
    return t;
}

const CaseTables &tables()
{
    static const CaseTables t = build();
    return t;
}

} // namespace

unsigned char LowerCaseOf(bool Ansi, unsigned char Ch) { return tables().lower[Ansi ? 1 : 0][Ch]; }
unsigned char UpperCaseOf(bool Ansi, unsigned char Ch) { return tables().upper[Ansi ? 1 : 0][Ch]; }

void CharToLower(bool Ansi, char &Ch)
{
    Ch = static_cast<char>(LowerCaseOf(Ansi, static_cast<unsigned char>(Ch)));
}

void CharToUpper(bool Ansi, char &Ch)
{
    Ch = static_cast<char>(UpperCaseOf(Ansi, static_cast<unsigned char>(Ch)));
}

bool IsWordCharacter(bool Ansi, unsigned char Ch) { return tables().word[Ansi ? 1 : 0][Ch]; }
