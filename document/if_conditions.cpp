// The .IF/.EL/.EN/.EI/.DF commands line by line, and the lists of condition
// names. Names compare in upper case by the Latin-1 rule, whatever the
// document's code page.
#include "document/if_conditions.h"

#include "frame/ascii_case.h"

#include <algorithm>

tWoerterListeIf ConditionVars;
std::unique_ptr<tWoerterListeIf> ConditionNamesMet;
bool IfError = false;
std::string IfErrorTextDe;
std::string IfErrorTextEn;

void SetIfError(std::string de, std::string en)
{
    IfError = true;
    IfErrorTextDe = std::move(de);
    IfErrorTextEn = std::move(en);
}

namespace {

// Checks only the two letters after the dot, case-insensitively; the caller must make sure the
// line has at least three characters.
bool commandIs(std::string_view line, const char *letters)
{
    return UpCaseAscii(line[1]) == letters[0] && UpCaseAscii(line[2]) == letters[1];
}

// Only spaces are trimmed; a string of nothing but spaces gives an empty one.
std::string trimBlanks(std::string_view s)
{
    const std::size_t from = s.find_first_not_of(' ');
    if (from == std::string_view::npos)
        return {};
    const std::size_t to = s.find_last_not_of(' ');
    return std::string(s.substr(from, to - from + 1));
}

std::string upper(std::string s)
{
    UpperCaseShort(s);
    return s;
}

} // namespace

void IfCondInit()
{
    ConditionVars.fill(std::string());
    ConditionNamesMet.reset();
    IfError = false;
    IfErrorTextDe.clear();
    IfErrorTextEn.clear();
}

void UpperCaseShort(std::string &text)
{
    // The Latin-1 rule of the program's short strings (a..z and 224..255 lose
    // 32), kept here so that the engine needs nothing but the C++ library.
    for (char &ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || c >= 224)
            ch = char(c - 32);
    }
}

std::string StripConditionBrackets(const std::string &name)
{
    if (name.size() > 2 && name.front() == '(')
        return name.substr(1, name.size() - 2);
    return name;
}

// Both sides lose their brackets and are upper-cased, so "abc" finds an entry "(ABC)"; empty
// entries are free slots and are skipped.
bool FindCondition(const std::string &name, const tWoerterListeIf &list)
{
    const std::string wanted = upper(StripConditionBrackets(name));
    for (const std::string &entry : list)
        if (!entry.empty() && upper(StripConditionBrackets(entry)) == wanted)
            return true;
    return false;
}

void AddCondition(const std::string &name, tWoerterListeIf &list)
{
    // Empty names and names already present in either form are ignored; when all 100 entries are
    // taken, the name is dropped without notice.
    if (name.empty() || FindCondition(name, list))
        return;
    for (std::string &entry : list)
        if (entry.empty()) {
            entry = name;
            return;
        }
}

void RemoveCondition(const std::string &name, tWoerterListeIf &list)
{
    // Brackets are not stripped here, so "X" does not clear an entry stored as "(X)"; only the
    // first match is cleared.
    const std::string wanted = upper(name);
    for (std::string &entry : list)
        if (!entry.empty() && upper(entry) == wanted) {
            entry.clear();
            return;
        }
}

void SetCondition(const std::string &name, bool set, bool defined)
{
    if (set)
        AddCondition(name, ConditionVars);
    else
        RemoveCondition(name, ConditionVars);
    // A defined name goes in as "(name)", but AddCondition skips it when the plain name is already
    // listed.
    if (ConditionNamesMet)
        AddCondition(defined ? "(" + name + ")" : name, *ConditionNamesMet);
}

bool ConditionIsSet(const std::string &name)
{
    // The argument is upper-cased but not stripped, and an entry counts when it equals the name
    // with or without brackets.
    const std::string plain = upper(name);
    const std::string defined = "(" + plain + ")";
    bool set = false;
    for (const std::string &entry : ConditionVars)
        if (!entry.empty()) {
            const std::string e = upper(entry);
            if (e == plain || e == defined) {
                set = true;
                break;
            }
        }
    // Asking also records the name as met, in the first free entry, unless it is already there in
    // either form.
    if (ConditionNamesMet) {
        bool met = false;
        for (const std::string &entry : *ConditionNamesMet)
            if (!entry.empty()) {
                const std::string e = upper(entry);
                met = met || e == plain || e == defined;
            }
        if (!met)
            for (std::string &entry : *ConditionNamesMet)
                if (entry.empty()) {
                    entry = name;
                    break;
                }
    }
    return set;
}

void InitIfState(tIfRec &r)
{
    r.kind = 0;
    r.state.fill(true);
    r.level = 0;
}

bool IfStateVisible(const tIfRec &r)
{
    // Level 0 or below checks nothing and is visible; above 20, only levels 1..20 are checked. For
    // example, level 2 with state[2] false is hidden.
    for (int32_t i = std::min(r.level, MaxIfLevel); i >= 1; --i)
        if (!r.state[std::size_t(i)])
            return false;
    return true;
}

void CheckIfBalance(const tIfRec &r)
{
    IfError = false;
    if (r.level > 0)
        SetIfError("Es sind mehr .IF als .END Befehle im Text enthalten!",
                 "There are more .IF than .END commands in the text!");
    else if (r.level < 0)
        SetIfError("Es sind mehr .END als .IF Befehle im Text enthalten!",
                 "There are more .END than .IF commands in the text!");
}

bool ProcessIfLine(std::string_view line, tIfRec &r)
{
    // Both are reset first, so that after the call they describe this line alone.
    IfError = false;
    r.kind = 0;
    if (line.size() < 3 || line[0] != '.')
        return false;
    // This is taken before an .IF raises the level; .EL and .EN use it.
    const bool inRange = r.level >= 1 && r.level <= MaxIfLevel;
    if (commandIs(line, "IF")) {
        // The level rises even past 20, so the matching .EN brings it back; the condition is read
        // from column 4 onward, at most 199 characters.
        r.level += 1;
        r.kind = 1;
        if (r.level > MaxIfLevel)
            SetIfError("Mehr als 20 verschachtelte If-Bedingungen sind nicht zul\xE4ssig!",
                     "More than 20 nested if conditions are not allowed!");
        else if (r.level >= 1) // after more ends than beginnings there is no level to store
            r.state[std::size_t(r.level)] = EvaluateCondition(line.size() > 4 ? line.substr(4, 199) : "");
        return true;
    }
    if (commandIs(line, "EL")) {
        if (inRange)
            r.state[std::size_t(r.level)] = !r.state[std::size_t(r.level)];
        r.kind = 2;
        return true;
    }
    if (commandIs(line, "DF")) {
        // .DF sets the name and records it as defined; kind stays 0.
        const std::string name = trimBlanks(line.substr(3));
        if (!name.empty())
            SetCondition(name, true, true);
        return true;
    }
    // .EI ends a section only when no letter follows, so a line such as ".EIX" is not taken as an
    // end.
    const bool ei = commandIs(line, "EI") &&
                    (line.size() == 3 || UpCaseAscii(line[3]) < 'A' || UpCaseAscii(line[3]) > 'Z');
    if (commandIs(line, "EN") || ei) {
        // The closed level goes back to on, as InitIfState leaves it; the level drops even below
        // zero.
        if (inRange)
            r.state[std::size_t(r.level)] = true;
        r.kind = 3;
        r.level -= 1;
        if (r.level < 0)
            SetIfError("es fehlt ein .IF Befehl (zu viele .END Befehle)",
                     "a .IF command is missing (too much .END commands)");
        return true;
    }
    return false;
}
