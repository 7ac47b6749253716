// Recorded keystrokes of a document, in the form that macro windows and macro
// files share: a value below KeyOffset is a typed character, a value of
// KeyOffset or more is a key code plus KeyOffset (Enter is 100013).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TKeystrokeList {
public:
    static constexpr int32_t KeyOffset = 100000;

    static bool isKey(int32_t value) { return value >= KeyOffset; }
    static int32_t keyValue(int keyCode) { return int32_t(keyCode) + KeyOffset; }
    static int keyCode(int32_t value) { return int(value - KeyOffset); }

    void addChar(unsigned char ch, int repeat = 1) { append(int32_t(ch), repeat); }
    void addKey(int keyCode, int repeat = 1) { append(keyValue(keyCode), repeat); }
    void add(int32_t value) { items_.push_back(value); }
    void clear() { items_.clear(); }

    int count() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    int32_t operator[](int index) const { return items_[std::size_t(index)]; }
    const std::vector<int32_t> &items() const { return items_; }

private:
    void append(int32_t value, int repeat)
    {
        for (int i = 0; i < repeat; ++i)
            items_.push_back(value);
    }
    std::vector<int32_t> items_;
};
