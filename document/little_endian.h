// Little-endian integers of binary file formats. Offsets come from untrusted
// files: a value that does not lie wholly inside the bytes reads as `missing`.
#pragma once

#include <cstdint>
#include <string_view>

inline std::uint16_t ReadLE16(std::string_view bytes, std::uint64_t at, std::uint16_t missing = 0)
{
    if (at > bytes.size() || bytes.size() - at < 2)
        return missing;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data() + at);
    return std::uint16_t(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadLE32(std::string_view bytes, std::uint64_t at, std::uint32_t missing = 0)
{
    if (at > bytes.size() || bytes.size() - at < 4)
        return missing;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data() + at);
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
