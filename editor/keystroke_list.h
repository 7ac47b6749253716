// Recorded keystrokes of a document, in the form that macro windows and macro
// files share: a value below KeystrokeKeyOffset is a typed character, a value
// of KeystrokeKeyOffset or more is a key code plus KeystrokeKeyOffset (Enter
// is 100013).
#pragma once

#include <cstdint>
#include <vector>

using TKeystrokeList = std::vector<int32_t>;

inline constexpr int32_t KeystrokeKeyOffset = 100000;

inline bool IsKeystrokeKey(int32_t value) { return value >= KeystrokeKeyOffset; }
inline int32_t KeystrokeOfKey(int keyCode) { return int32_t(keyCode) + KeystrokeKeyOffset; }
inline int KeyOfKeystroke(int32_t value) { return int(value - KeystrokeKeyOffset); }

// Appends a typed character or a key, once per repeat.
inline void RecordCharacter(TKeystrokeList &list, unsigned char ch, int repeat = 1)
{
    for (int i = 0; i < repeat; ++i)
        list.push_back(int32_t(ch));
}
inline void RecordKey(TKeystrokeList &list, int keyCode, int repeat = 1)
{
    for (int i = 0; i < repeat; ++i)
        list.push_back(KeystrokeOfKey(keyCode));
}
