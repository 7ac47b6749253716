// Readable names for the cases of a table test: the case's `name` field with
// every character GoogleTest does not allow in a test name turned into '_'.
//     INSTANTIATE_TEST_SUITE_P(Cases, SomeTable, ::testing::Values(...), CaseName());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        std::string n = info.param.name;
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    }
};
