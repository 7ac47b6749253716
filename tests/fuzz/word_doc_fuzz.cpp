// Fuzz target of the Word .DOC import. Built alone with clang's libFuzzer
// (tests/fuzz/libfuzzer.sh word_doc) and run by the seeded-mutation test.
#include "tests/fuzz/word_doc_fuzz.h"

#include "document/compound_file.h"
#include "document/line_end_conversion.h"
#include "document/word_doc_import.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

void FuzzWordDocImport(const std::uint8_t *Data, std::size_t Size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(Data), Size);
    if (LooksLikeWordDocument(bytes)) {
        const WordTextRange range = FindWordTextRange(bytes);
        if (range.Start < 0 || range.Count < 0 || range.Start + range.Count > std::int64_t(Size))
            std::abort();
    }
    const std::optional<WordDocumentText> text = ReadWordDocumentText(bytes);
    if (text && text->Text.find('\0') != std::string::npos)
        std::abort();
    // Every character counted as lost shows as a "?" of the text.
    if (text && text->Replaced > std::size_t(std::count(text->Text.begin(), text->Text.end(), '?')))
        std::abort();
    (void)ReadCompoundStream(bytes, "WordDocument");
    std::string pasted(bytes);
    ConvertPastedLineEnds(pasted);
}

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    FuzzWordDocImport(Data, Size);
    return 0;
}
#endif
