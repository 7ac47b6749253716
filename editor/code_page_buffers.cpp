/*
 * Each entry point maps bytes in place through a 256-entry table from frame/codepages.h, over the
 * first min(Length, size) bytes. The shared helper skips the Kept byte only when Kept is non-zero,
 * so the default of 0 translates every byte.
 */
#include "editor/code_page_buffers.h"

#include "frame/codepages.h"

namespace {

void translate(std::string &buffer, int64_t length, const tCharTable &table, unsigned char kept = 0)
{
    if (length < 1)
        return;
    const size_t count = static_cast<size_t>(length) < buffer.size() ? static_cast<size_t>(length) : buffer.size();
    auto *bytes = reinterpret_cast<unsigned char *>(buffer.data());
    if (kept == 0) {
        for (size_t i = 0; i < count; ++i)
            bytes[i] = table[bytes[i]];
        return;
    }
    for (size_t i = 0; i < count; ++i)
        if (bytes[i] != kept)
            bytes[i] = table[bytes[i]];
}

} // namespace

void OemToAnsiBuffer(std::string &Buffer, int64_t Length, unsigned char Kept)
{
    translate(Buffer, Length, DosToAnsiTable, Kept);
}

void AnsiToOemBuffer(std::string &Buffer, int64_t Length, unsigned char Kept)
{
    translate(Buffer, Length, AnsiToDosTable, Kept);
}

void AnsiToOemStr(std::string &S)
{
    translate(S, static_cast<int64_t>(S.size()), AnsiToDosTable);
}
