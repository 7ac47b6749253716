// One line's entry in the undo step of a rewrap (wrap_layout_undo.cpp): how
// the line cuts the text stream. The text after the wrap indent (8 bits), the
// number of indent characters (8 bits) and which one (8 bits), how many bytes
// its end adds to the stream (2 bits), and its end bits.
#pragma once

#include "editor/line.h"

#include <cstddef>
#include <cstdint>

namespace layout_entry {

constexpr uint32_t kIndentShift = 8;
constexpr uint32_t kIndentCharShift = 16;
constexpr uint32_t kEndShift = 24;
constexpr uint32_t kSoftBit = 1u << 26;
constexpr uint32_t kForcedBit = 1u << 27;

// Whether the parts fit an entry.
inline bool fits(size_t Text, size_t Indent, size_t End) { return Text <= 0xFF && Indent <= 0xFF && End <= 3; }

inline uint32_t pack(size_t Text, size_t Indent, unsigned char IndentChar, size_t End, uint32_t Flags)
{
    return uint32_t(Text) | uint32_t(Indent) << kIndentShift | uint32_t(IndentChar) << kIndentCharShift
           | uint32_t(End) << kEndShift | ((Flags & lfSoftEnd) ? kSoftBit : 0u)
           | ((Flags & lfForcedBreak) ? kForcedBit : 0u);
}

inline size_t textOf(uint32_t Entry) { return Entry & 0xFF; }
inline size_t indentOf(uint32_t Entry) { return (Entry >> kIndentShift) & 0xFF; }
inline char indentCharOf(uint32_t Entry) { return char((Entry >> kIndentCharShift) & 0xFF); }
inline size_t endOf(uint32_t Entry) { return (Entry >> kEndShift) & 0x3; }
inline uint32_t endsOf(uint32_t Entry)
{
    return ((Entry & kSoftBit) ? uint32_t(lfSoftEnd) : 0u) | ((Entry & kForcedBit) ? uint32_t(lfForcedBreak) : 0u);
}
// The bytes of the stream the line takes: its text and its end.
inline uint64_t streamBytes(uint32_t Entry) { return textOf(Entry) + endOf(Entry); }
inline uint32_t withIndentChar(uint32_t Entry, unsigned char Char)
{
    return (Entry & ~(0xFFu << kIndentCharShift)) | uint32_t(Char) << kIndentCharShift;
}

// FNV-1a over entries, leaving out which character the indent is made of:
// the document may mark soft spaces with another byte meanwhile, and the
// entries follow it.
class TEntriesHash {
public:
    void Add(uint32_t Entry)
    {
        const uint32_t kept = withIndentChar(Entry, 0);
        for (int b = 0; b < 4; ++b)
            Hash = (Hash ^ ((kept >> (8 * b)) & 0xFF)) * 0x100000001B3ull;
        ++Count;
    }
    uint64_t Hash = 0xCBF29CE484222325ull;
    uint64_t Count = 0;
};

} // namespace layout_entry
