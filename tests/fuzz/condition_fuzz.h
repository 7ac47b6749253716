// Fuzz body of the condition engine: every line of the input goes through
// the dot-command state (and so the .IF parser) and, as a condition, through
// the evaluator. Shared by the libFuzzer executable (condition_fuzzer.cpp)
// and the seeded-mutation test. A broken invariant aborts.
#pragma once

#include "document/dot_state.h"
#include "document/if_conditions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void ConditionFuzzCheck(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "condition fuzz invariant broken: %s\n", what);
    std::abort();
}

// The first byte chooses whether names are collected and which are set.
inline void FuzzConditionLines(const uint8_t *Data, size_t Size)
{
    if (Size == 0)
        return;
    IfCondInit();
    if (Data[0] & 1)
        ConditionNamesMet = std::make_unique<tWoerterListeIf>();
    if (Data[0] & 2)
        ConditionVars[0] = "A";
    if (Data[0] & 4)
        ConditionVars[1] = "Caf\xE9";
    const std::string_view text(reinterpret_cast<const char *>(Data + 1), Size - 1);
    tSteuerzeichenChars state = DocumentStartState();
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, std::min<std::size_t>(end - pos, 255));
        pos = end + 1;
        const int32_t before = state.If.level;
        state.If.kind = 0;
        ApplyDotLine(line, ".", state);
        const int32_t step = state.If.level - before;
        ConditionFuzzCheck(step >= -1 && step <= 1, "the level moves by at most one per line");
        ConditionFuzzCheck((step == 1) == (state.If.kind == 1), "only .IF opens a level");
        ConditionFuzzCheck((step == -1) == (state.If.kind == 3), "only .EN/.EI closes one");
        if (state.If.level <= 0)
            ConditionFuzzCheck(IfStateVisible(state.If), "outside every section all is on");
        IfError = false;
        const bool value = EvaluateCondition(line);
        ConditionFuzzCheck(!value || !IfError || line.find_first_of("=<>") != std::string_view::npos,
                           "a true result reports no interpreting error");
    }
    CheckIfBalance(state.If);
    ConditionFuzzCheck(IfError == (state.If.level != 0), "the balance check");
    IfCondInit();
}
