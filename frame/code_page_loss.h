// What a conversion between code pages did to the characters it could not
// bring over as themselves.
#pragma once

#include <cstddef>

// The characters of a text that did not arrive as themselves in a conversion.
struct CodePageLoss {
    std::size_t count = 0; // characters written as another character or a blank
    // Some of them became another character, or a blank although the target
    // code page has them (else all became blanks for want of a form).
    bool changed = false;
    CodePageLoss &operator+=(const CodePageLoss &other)
    {
        count += other.count;
        changed = changed || other.changed;
        return *this;
    }
};
