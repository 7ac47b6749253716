// The text of one line, kept compactly: a 32-bit handle of a block in the
// line storage (editor/line_storage.h) that holds a length byte and the bytes.
// A document of a million lines costs one record and one exact-size block
// per line, both carved from large shared blocks, instead of two heap blocks;
// the handle takes half the room of a pointer in every line record.
//
// TLineText reads like a std::string (size, empty, [], comparisons, implicit
// conversion to std::string and std::string_view) and takes any string in
// assignment. TTextRef is what TEditor::LineText answers: a view of a line's
// text that also converts to std::string wherever a copy is wanted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// A read-only view of a line's text. It stays valid until the line changes.
class TTextRef : public std::string_view {
public:
    constexpr TTextRef() = default;
    constexpr explicit TTextRef(std::string_view Text)
        : std::string_view(Text)
    {
    }

    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
    // Pieces come out as strings, as they would from a std::string.
    std::string substr(size_type Pos = 0, size_type Count = npos) const
    {
        return std::string(std::string_view::substr(Pos, Count));
    }
};

inline std::string operator+(std::string A, const TTextRef &B) { return A.append(B); }
inline std::string operator+(const TTextRef &A, const TTextRef &B) { return A.str().append(B); }
inline std::string operator+(const TTextRef &A, std::string_view B) { return A.str().append(B); }
inline std::string operator+(const TTextRef &A, const std::string &B) { return A.str().append(B); }
inline std::string operator+(const TTextRef &A, const char *B) { return A.str().append(B); }
inline std::string operator+(const TTextRef &A, char B) { return A.str() + B; }
inline std::string operator+(const char *A, const TTextRef &B) { return std::string(A).append(B); }
inline std::string operator+(char A, const TTextRef &B) { return std::string(1, A).append(B); }

class TLineText {
public:
    TLineText() = default;
    TLineText(std::string_view Text) { assign(Text); }
    TLineText(const std::string &Text) { assign(Text); }
    TLineText(const char *Text) { assign(std::string_view(Text)); }
    TLineText(const TLineText &Other) { assign(Other.view()); }
    TLineText(TLineText &&Other) noexcept
        : Handle(Other.Handle)
    {
        Other.Handle = 0;
    }
    ~TLineText() { clear(); }

    TLineText &operator=(const TLineText &Other)
    {
        if (this != &Other)
            assign(Other.view());
        return *this;
    }
    TLineText &operator=(TLineText &&Other) noexcept
    {
        std::swap(Handle, Other.Handle);
        return *this;
    }
    TLineText &operator=(std::string_view Text)
    {
        assign(Text);
        return *this;
    }
    TLineText &operator=(const std::string &Text)
    {
        assign(Text);
        return *this;
    }
    TLineText &operator=(const char *Text)
    {
        assign(std::string_view(Text));
        return *this;
    }

    // Replaces the text; text of any length is kept whole.
    void assign(std::string_view Text);
    void clear();
    // The same text, moved in the storage where that keeps the texts of
    // following lines in order (a rewrap tells so of each line it leaves as
    // it was). Views of the text taken before are no longer valid.
    void settle();
    // Every From becomes To where the text lies: its length and its block
    // stay. Answers whether the text held From.
    bool replaceByte(char From, char To);

    std::size_t size() const;
    std::size_t length() const { return size(); }
    bool empty() const { return Handle == 0; }
    const char *data() const;
    char operator[](std::size_t I) const { return data()[I]; }
    const char *begin() const { return data(); }
    const char *end() const { return data() + size(); }
    char front() const { return data()[0]; }
    char back() const { return data()[size() - 1]; }
    std::string substr(std::size_t Pos = 0, std::size_t Count = std::string::npos) const
    {
        return std::string(view().substr(Pos, Count));
    }

    TTextRef view() const { return TTextRef(std::string_view(data(), size())); }
    operator TTextRef() const { return view(); }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(data(), size()); }
    void swap(TLineText &Other) noexcept { std::swap(Handle, Other.Handle); }

    friend bool operator==(const TLineText &A, std::string_view B) { return A.view() == B; }
    friend bool operator==(const TLineText &A, const std::string &B) { return A.view() == std::string_view(B); }
    friend bool operator==(const TLineText &A, const char *B) { return A.view() == std::string_view(B); }
    friend bool operator==(const TLineText &A, const TLineText &B) { return A.view() == B.view(); }
    friend std::ostream &operator<<(std::ostream &Out, const TLineText &T) { return Out << T.view(); }

private:
    const unsigned char *block() const;

    // 0 for the empty text; else the handle of a block whose first byte is
    // the length (LongTextMark: a 4-byte length follows) and whose bytes
    // follow that.
    uint32_t Handle = 0;
};

inline constexpr unsigned char LongTextMark = 255;

// How a handle finds its block: pooled blocks lie in chunks of the storage,
// found through a table by the handle's high bits, at the offset its low bits
// give; the few blocks longer than a line may be are kept apart, flagged by
// the top bit. Table entry 0 stays empty, so that no block has the handle 0.
namespace LineTextHandles {
inline constexpr unsigned OffsetBits = 22;
inline constexpr std::size_t ChunkBytes = std::size_t(1) << OffsetBits;
inline constexpr uint32_t OffsetMask = uint32_t(ChunkBytes - 1);
inline constexpr uint32_t LongBit = 0x80000000u;
inline constexpr std::size_t MaxChunks = std::size_t(LongBit >> OffsetBits);
extern unsigned char *Chunks[MaxChunks];
const unsigned char *LongBlock(uint32_t Handle);
} // namespace LineTextHandles

inline const unsigned char *TLineText::block() const
{
    using namespace LineTextHandles;
    if (Handle & LongBit) [[unlikely]]
        return LongBlock(Handle);
    return Chunks[Handle >> OffsetBits] + (Handle & OffsetMask);
}

inline std::size_t TLineText::size() const
{
    if (!Handle)
        return 0;
    const unsigned char *b = block();
    if (b[0] != LongTextMark)
        return b[0];
    uint32_t n;
    __builtin_memcpy(&n, b + 1, sizeof n);
    return n;
}

inline const char *TLineText::data() const
{
    if (!Handle)
        return "";
    const unsigned char *b = block();
    return reinterpret_cast<const char *>(b + (b[0] != LongTextMark ? 1 : 5));
}

inline std::string operator+(std::string A, const TLineText &B) { return A.append(B.view()); }
