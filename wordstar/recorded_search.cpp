// Search settings to and from the bytes a macro records.
#include "wordstar/recorded_search.h"

#include "frame/codepages.h"

namespace {

// Byte offsets into the record; each text slot is one length byte followed by up to 255 text
// bytes.
constexpr std::size_t kFindText = 0;
constexpr std::size_t kReplaceText = 256;
constexpr std::size_t kDirection = 512;
constexpr std::size_t kOrigin = 516;
constexpr std::size_t kScope = 520;
constexpr std::size_t kOptions = 524;
constexpr std::size_t kConfirm = 528;
constexpr std::size_t kReplaceAll = 529;

void PutText(TRecordedSearch &r, std::size_t at, const std::string &utf8)
{
    // The length counts code-page 1252 bytes, not UTF-8 bytes, and a longer text is recorded cut
    // after 255.
    const std::string text = UTF8ToCP1252Short(utf8);
    const std::size_t n = text.size() > 255 ? 255 : text.size();
    r[at] = uint8_t(n);
    for (std::size_t i = 0; i < n; ++i)
        r[at + 1 + i] = uint8_t(text[i]);
}

std::string GetText(const TRecordedSearch &r, std::size_t at)
{
    // The length byte is at most 255, so the read stays within this 256-byte slot.
    const std::size_t n = r[at];
    return CP1252ToUTF8Short(std::string(reinterpret_cast<const char *>(&r[at + 1]), n));
}

void PutU32(TRecordedSearch &r, std::size_t at, uint32_t v)
{
    // Little-endian, lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (std::size_t i = 0; i < 4; ++i)
        r[at + i] = uint8_t(v >> (8 * i));
}

uint32_t GetU32(const TRecordedSearch &r, std::size_t at)
{
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= uint32_t(r[at + i]) << (8 * i);
    return v;
}

} // namespace

TRecordedSearch RecordSearchSettings(const TFindReplace &State)
{
    // Zero-initialised, so unused text bytes and bytes 530..539 stay zero.
    TRecordedSearch r{};
    PutText(r, kFindText, State.FindText);
    PutText(r, kReplaceText, State.ReplaceText);
    PutU32(r, kDirection, uint32_t(State.Direction));
    PutU32(r, kOrigin, uint32_t(State.Origin));
    PutU32(r, kScope, uint32_t(State.Scope));
    PutU32(r, kOptions, State.Options);
    r[kConfirm] = State.Confirm ? 1 : 0;
    r[kReplaceAll] = State.ReplaceAll ? 1 : 0;
    return r;
}

void RestoreSearchSettings(const TRecordedSearch &Record, TFindReplace &State)
{
    State.FindText = GetText(Record, kFindText);
    State.ReplaceText = GetText(Record, kReplaceText);
    const uint32_t direction = GetU32(Record, kDirection);
    const uint32_t origin = GetU32(Record, kOrigin);
    const uint32_t scope = GetU32(Record, kScope);
    // Any value but the one named enumerator falls back to the default, so no stored number
    // becomes an out-of-range enum value.
    State.Direction = direction == fdBackward ? fdBackward : fdForward;
    State.Origin = origin == foCursor ? foCursor : foEntireScope;
    State.Scope = scope == fsSelection ? fsSelection : fsGlobal;
    // Only the case-sensitive and whole-words bits are kept; every other option bit is dropped.
    State.Options = GetU32(Record, kOptions) & (foCaseSensitive | foWordsOnly);
    State.Confirm = Record[kConfirm] != 0;
    State.ReplaceAll = Record[kReplaceAll] != 0;
}
