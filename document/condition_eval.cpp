// The evaluator of .IF conditions. The condition is split into tokens (names,
// blanks, operators) and the operator words, the names and the reduction
// rules are applied to the tokens, so that no byte of a name can ever be
// mistaken for an operator: accented capitals stay letters of their name.
#include "document/if_conditions.h"

#include <vector>

namespace {

// Name tokens carry their text; Blank stands for one space; Not, And, Or, Xor, Open and Close are
// the operator signs; False and True are the values that names and reductions turn into.
enum class Tok : uint8_t { Name, Blank, Not, And, Or, Xor, Open, Close, False, True };

struct Token {
    Tok kind;
    std::string name; // for Name only
};

// These seven characters end a name and each becomes a token of its own; every other byte belongs
// to a name, including any byte above 127.
bool isOperatorChar(char c)
{
    return c == ' ' || c == '!' || c == '&' || c == '(' || c == ')' || c == '|' || c == '~';
}

// Only called for characters that isOperatorChar accepts, so the default case stands for ')'.
Tok operatorOf(char c)
{
    switch (c) {
    case ' ': return Tok::Blank;
    case '!': return Tok::Not;
    case '&': return Tok::And;
    case '|': return Tok::Or;
    case '~': return Tok::Xor;
    case '(': return Tok::Open;
    default: return Tok::Close;
    }
}

// Each maximal run of non-operator characters becomes one Name token. For example, "A  B" gives
// Name A, Blank, Blank, Name B, and an empty text gives no tokens.
std::vector<Token> tokenize(const std::string &text)
{
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isOperatorChar(text[i])) {
            out.push_back(Token{operatorOf(text[i]), {}});
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !isOperatorChar(text[j]))
            ++j;
        out.push_back(Token{Tok::Name, text.substr(i, j - i)});
        i = j;
    }
    return out;
}

bool isName(const Token &t, std::string_view word) { return t.kind == Tok::Name && t.name == word; }

// A word between two blanks becomes an operator; both blanks go with it.
void replaceBlankedWord(std::vector<Token> &tokens, std::string_view word, Tok op)
{
    std::vector<Token> out;
    std::size_t i = 0;
    // The three tokens are consumed together. In "A AND AND B" the second AND has lost its leading
    // blank to the first match, so it stays a name.
    while (i < tokens.size()) {
        if (i + 2 < tokens.size() && tokens[i].kind == Tok::Blank && isName(tokens[i + 1], word) &&
            tokens[i + 2].kind == Tok::Blank) {
            out.push_back(Token{op, {}});
            i += 3;
        } else {
            out.push_back(std::move(tokens[i]));
            ++i;
        }
    }
    tokens = std::move(out);
}

// Two equal operators in a row become one.
void collapsePairs(std::vector<Token> &tokens, Tok op)
{
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < tokens.size()) {
        // Pairs are taken left to right without overlap in a single pass, so three equal operators
        // in a row become two.
        if (i + 1 < tokens.size() && tokens[i].kind == op && tokens[i + 1].kind == op) {
            out.push_back(Token{op, {}});
            i += 2;
        } else {
            out.push_back(std::move(tokens[i]));
            ++i;
        }
    }
    tokens = std::move(out);
}

// Blanks go; names that were only parted by blanks become one name.
void removeBlanks(std::vector<Token> &tokens)
{
    std::vector<Token> out;
    for (Token &t : tokens) {
        if (t.kind == Tok::Blank)
            continue;
        // Names that abut once the blanks are gone are joined: "BIG CITY" becomes the one name
        // "BIGCITY". Names parted by an operator sign are never adjacent here.
        if (t.kind == Tok::Name && !out.empty() && out.back().kind == Tok::Name)
            out.back().name += t.name;
        else
            out.push_back(std::move(t));
    }
    tokens = std::move(out);
}

// One reduction rule: a pattern of tokens and the value it becomes.
struct Rule {
    std::vector<Tok> pattern;
    Tok result;
};

// Replaces each non-overlapping match, scanning left to right, with one token of the result kind
// and answers whether anything was replaced. A match never reads past the end, because it starts
// false when fewer than n tokens remain.
bool applyRule(std::vector<Token> &tokens, const Rule &rule)
{
    bool changed = false;
    std::vector<Token> out;
    std::size_t i = 0;
    const std::size_t n = rule.pattern.size();
    while (i < tokens.size()) {
        bool match = i + n <= tokens.size();
        for (std::size_t k = 0; match && k < n; ++k)
            match = tokens[i + k].kind == rule.pattern[k];
        if (match) {
            out.push_back(Token{rule.result, {}});
            i += n;
            changed = true;
        } else {
            out.push_back(std::move(tokens[i]));
            ++i;
        }
    }
    tokens = std::move(out);
    return changed;
}

// Built on the first call. Not reduces only when a value follows directly, so "!(A)" waits until
// the bracket has become a value. There is no precedence: within one pass the rules apply in this
// order wherever their pattern stands.
const std::vector<Rule> &operatorRules()
{
    using enum Tok;
    static const std::vector<Rule> rules = {
        {{Not, True}, False},        {{Not, False}, True},
        {{True, And, True}, True},   {{False, And, True}, False},
        {{True, And, False}, False}, {{False, And, False}, False},
        {{True, Or, True}, True},    {{False, Or, True}, True},
        {{True, Or, False}, True},   {{False, Or, False}, False},
        {{True, Xor, True}, False},  {{False, Xor, True}, True},
        {{True, Xor, False}, True},  {{False, Xor, False}, False},
    };
    return rules;
}

bool holds(const std::vector<Token> &tokens, Tok kind)
{
    for (const Token &t : tokens)
        if (t.kind == kind)
            return true;
    return false;
}

// Both messages end with the same written text.
void setErrorAbout(const char *de, const char *en, std::string_view written)
{
    SetIfError(std::string(de) + std::string(written), std::string(en) + std::string(written));
}

} // namespace

// Answers true only when the tokens reduce to a single True. Any other outcome sets the error and
// answers false.
bool EvaluateCondition(std::string_view condition)
{
    const std::string written(condition);
    // An (in)equation sign only sets an error; the evaluation still goes on.
    if (written.find_first_of("=<>") != std::string::npos)
        setErrorAbout("In logischen Bedingungen sind nur Bedingungs-Variablen, nicht aber (Un-)Gleichungen zul\xE4ssig.",
                 "Behind IF, only condition variables are allowed, not (un)equations!", "");

    std::string upper = written;
    // The operator words and TRUE are compared as capitals below, so the condition is upper-cased
    // before it is split into tokens.
    UpperCaseShort(upper);
    std::vector<Token> tokens = tokenize(upper);

    // A word counts as an operator only with a blank on each side. "AND" at the start, or right
    // before a bracket, stays a name and later becomes a value.
    replaceBlankedWord(tokens, "AND", Tok::And);
    replaceBlankedWord(tokens, "UND", Tok::And);
    replaceBlankedWord(tokens, "UNDZUGLEICH", Tok::And);
    replaceBlankedWord(tokens, "OR", Tok::Or);
    replaceBlankedWord(tokens, "ODER", Tok::Or);
    replaceBlankedWord(tokens, "XOR", Tok::Xor);
    // Joins the doubled operators that word and sign spellings leave, so "A && B" and "A AND & B"
    // both end as A, And, B.
    collapsePairs(tokens, Tok::And);
    collapsePairs(tokens, Tok::Or);
    // Name tokens are whole words already: every NOT and NICHT is negation.
    for (Token &t : tokens)
        if (isName(t, "NOT") || isName(t, "NICHT"))
            t = Token{Tok::Not, {}};
    // Runs only after the operator words are replaced, because that replacement needs the blanks
    // around each word.
    removeBlanks(tokens);
    collapsePairs(tokens, Tok::Not);

    // Each remaining name becomes a value. It is True when ConditionIsSet reports it or when it is
    // the word TRUE; every other name, FALSE included, is False.
    for (Token &t : tokens) {
        if (t.kind != Tok::Name)
            continue;
        const bool on = ConditionIsSet(t.name) || t.name == "TRUE";
        t = Token{on ? Tok::True : Tok::False, {}};
    }

    // Every rule shortens the token list, so the passes end.
    static const std::vector<Rule> brackets = {{{Tok::Open, Tok::True, Tok::Close}, Tok::True},
                                               {{Tok::Open, Tok::False, Tok::Close}, Tok::False}};
    // Passes repeat until a whole pass changes nothing.
    bool changed = true;
    while (changed) {
        changed = false;
        for (const Rule &rule : operatorRules())
            changed = applyRule(tokens, rule) || changed;
        if (holds(tokens, Tok::Open) && holds(tokens, Tok::Close))
            for (const Rule &rule : brackets)
                changed = applyRule(tokens, rule) || changed;
    }

    // Example: "A AND NOT B" with only A set. It becomes True, And, Not, False; Not False gives
    // True, and True And True then gives the single True.
    if (tokens.size() == 1 && (tokens[0].kind == Tok::True || tokens[0].kind == Tok::False))
        return tokens[0].kind == Tok::True;
    setErrorAbout("Fehler bei Aufl\xF6sung der logischer Bedingung ", "Error while interpreting if condition ", written);
    return false;
}
