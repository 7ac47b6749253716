// The editor's own consistency check (editor/invariants.cpp) as a gtest
// assertion, for use after each step of an editor test:
//     EXPECT_TRUE(CheckEditorInvariants(editor));
#pragma once

#include "editor/editor.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult CheckEditorInvariants(const TEditor &editor)
{
    const std::string problems = editor.InvariantProblems();
    if (!problems.empty())
        return ::testing::AssertionFailure() << problems;
    return ::testing::AssertionSuccess();
}
