// The driver of bench/wordstar_instructions.py, compiled by it against the
// WordStar reader and writer of each source tree it compares (it is none of
// the benchmark programs the CMake build makes):
//   make FILE MEGABYTES  writes a WordStar document made from generated paragraphs
//   read FILE            reads it (ReadWordStar)
//   write FILE           reads it and writes it back (WriteWordStar), checking
//                        that the bytes come back
//   save FILE            the same through WsStreamWriter, fed 1 MB at a time
//                        as a save feeds it
// Prints what it made, so that the script can see both trees agree.
#include "bench_support.h"
#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "make") == 0) {
        const size_t bytes = size_t(std::atol(argv[3])) * 1000 * 1000;
        bench::writeFile(argv[2], WriteWordStar(bench::wordstarParagraphs(bytes), {}).bytes);
        return 0;
    }
    if (argc != 3)
        return 2;
    const std::string file = bench::readFile(argv[2]);
    if (std::strcmp(argv[1], "read") == 0) {
        const WsReadResult read = ReadWordStar(file, {});
        std::printf("read %zu bytes of text\n", read.text.size());
        return read.text.empty() ? 1 : 0;
    }
    if (std::strcmp(argv[1], "write") == 0) {
        const std::string text = ReadWordStar(file, {}).text;
        const WsWriteResult written = WriteWordStar(text, {});
        std::printf("wrote %zu bytes\n", written.bytes.size());
        return written.bytes == file ? 0 : 1;
    }
    if (std::strcmp(argv[1], "save") == 0) {
        const std::string text = ReadWordStar(file, {}).text;
        std::string saved;
        WsStreamWriter writer({}, [&saved](std::string_view bytes) {
            saved.append(bytes);
            return true;
        });
        constexpr size_t step = 1 << 20;
        for (size_t at = 0; at < text.size(); at += step)
            writer.Feed(std::string_view(text).substr(at, step));
        const bool finished = writer.Finish();
        std::printf("saved %zu bytes\n", saved.size());
        return finished && saved == file ? 0 : 1;
    }
    return 2;
}
