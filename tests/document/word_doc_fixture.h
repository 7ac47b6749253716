// Synthetic Word .DOC files: the compound-file signature, the text range of
// the main stream's header at 536/540 and text at a chosen offset; every
// other byte 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline void putInt32(std::string &bytes, size_t at, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

inline std::string makeWordFile(size_t size, std::int32_t fcMin, std::int32_t fcMac)
{
    std::string bytes(size, '\0');
    if (size >= 2) {
        bytes[0] = char(0xD0);
        bytes[1] = char(0xCF);
    }
    if (size >= 544) {
        putInt32(bytes, 536, fcMin);
        putInt32(bytes, 540, fcMac);
    }
    return bytes;
}

// A file whose header names Text at fcMin (file offset fcMin + 512).
inline std::string makeWordFileWithText(std::string_view text, std::int32_t fcMin = 1024, size_t size = 4096)
{
    std::string bytes = makeWordFile(size, fcMin, fcMin + std::int32_t(text.size()));
    bytes.replace(size_t(fcMin) + 512, text.size(), text);
    return bytes;
}
