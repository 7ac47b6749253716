// Text conditions: the .IF/.EL/.EN/.EI/.DF dot commands, the evaluator of
// their conditions and the program-wide lists of set and met names.
//
// Pure logic on 8-bit strings; the editor layers only feed it lines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

inline constexpr int32_t MaxIfLevel = 20;

// The .IF nesting in force after the lines processed so far.
struct tIfRec {
    uint8_t kind = 0; // command of the last line: 0 none, 1 .IF, 2 .EL, 3 .EN/.EI
    std::array<bool, MaxIfLevel + 1> state{}; // index 1..20: the section at that level is on
    int32_t level = 0; // nesting depth; negative after more ends than beginnings
    bool operator==(const tIfRec &) const = default;
};

// A list of condition names; an empty string is a free entry.
inline constexpr int MaxConditionNames = 100;
using tWoerterListeIf = std::array<std::string, MaxConditionNames>;

// The condition variables that are set (shared by every document).
extern tWoerterListeIf ConditionVars;
// While it exists, every name the engine meets is recorded here ("(name)"
// for a name that a .DF defines). The condition chooser creates it for its
// walk over the text and drops it when it closes.
extern std::unique_ptr<tWoerterListeIf> ConditionNamesMet;
// Empties both lists (program start; tests).
void IfCondInit();

// The error of the condition command processed last, or of the balance check.
extern bool IfError;
extern std::string IfErrorTextDe;
extern std::string IfErrorTextEn;
// Sets IfError with its text in both languages.
void SetIfError(std::string de, std::string en);

void InitIfState(tIfRec &r);
// True when the line is an .IF, .EL, .EN, .EI or .DF command.
bool ProcessIfLine(std::string_view line, tIfRec &r);
// True when every section in force is switched on.
bool IfStateVisible(const tIfRec &r);
// After a walk over a whole text: reports unbalanced sections.
void CheckIfBalance(const tIfRec &r);
bool EvaluateCondition(std::string_view condition);

void SetCondition(const std::string &name, bool set, bool defined);
bool ConditionIsSet(const std::string &name);
bool FindCondition(const std::string &name, const tWoerterListeIf &list);
void AddCondition(const std::string &name, tWoerterListeIf &list);
void RemoveCondition(const std::string &name, tWoerterListeIf &list);
void UpperCaseShort(std::string &text);
// "(X)" -> "X"; anything of 2 characters or less, or not starting with "(", unchanged.
std::string StripConditionBrackets(const std::string &name);
