// Compound-file streams. Sizes and sector numbers come from the file and are
// untrusted: chains are followed at most as many steps as the table has
// entries, and every sector lies inside the file.
#include "document/compound_file.h"

#include "document/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// kEndOfChain closes a sector chain and kFreeSector marks an unused sector; kNoStream, the same
// value, marks a directory entry without sectors.
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr size_t kHeaderDifatEntries = 109;
constexpr size_t kDirectoryEntrySize = 128;
constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Reads a file held in memory through a view, so the data must outlive the object. open() loads
// the FAT, then the directory through it, then the mini stream named by the root entry; stream()
// only reads these tables afterwards.
class CompoundFile {
public:
    explicit CompoundFile(std::string_view file)
        : file_(file)
    {
    }

    bool open()
    {
        if (file_.size() < 512)
            return false;
        for (size_t i = 0; i < sizeof kSignature; ++i)
            if (static_cast<unsigned char>(file_[i]) != kSignature[i])
                return false;
        // The sector size is 2^shift, so 9 gives 512 bytes and 12 gives 4096; mini sectors must be
        // 2^6 = 64 bytes.
        const std::uint16_t shift = ReadLE16(file_, 0x1E);
        const std::uint16_t miniShift = ReadLE16(file_, 0x20);
        if ((shift != 9 && shift != 12) || miniShift != 6)
            return false;
        sectorSize_ = size_t(1) << shift;
        miniSectorSize_ = size_t(1) << miniShift;
        // The header's mini-stream cutoff must equal the 4096 this reader uses to choose between
        // readMiniChain and readChain.
        if (ReadLE32(file_, 0x38, kFreeSector) != miniCutoff_)
            return false;
        // The order matters: the directory is read through fat_, and the mini stream is found
        // through the directory's root entry.
        return readFat() && readDirectory() && readMiniStream();
    }

    std::optional<std::string> stream(std::string_view name) const
    {
        for (size_t at = 0; at + kDirectoryEntrySize <= directory_.size(); at += kDirectoryEntrySize) {
            const std::string_view entry(directory_.data() + at, kDirectoryEntrySize);
            // Byte 66 is the entry's type, and 2 is a stream; entries are scanned in order and the
            // first stream with that name wins.
            if (entry[66] != 2 || !nameIs(entry, name))
                continue;
            const std::uint32_t start = ReadLE32(entry, 116, kFreeSector);
            const std::uint64_t size = ReadLE32(entry, 120, kFreeSector); // the high half is unreliable in old files
            if (size < miniCutoff_)
                return readMiniChain(start, size);
            return readChain(start, size);
        }
        return std::nullopt;
    }

private:
    static bool nameIs(std::string_view entry, std::string_view name)
    {
        // Bytes 64..65 hold the name's length in bytes, UTF-16 terminator included: a 12-character
        // name needs 26, and no more than 64 fit.
        const std::uint16_t bytes = ReadLE16(entry, 64);
        if (bytes != (name.size() + 1) * 2 || bytes > 64)
            return false;
        // Each UTF-16 unit must equal the name's byte, so the match is exact and case-sensitive.
        for (size_t i = 0; i < name.size(); ++i)
            if (ReadLE16(entry, i * 2) != static_cast<unsigned char>(name[i]))
                return false;
        return true;
    }

    // The sector's bytes; empty when it lies outside the file.
    std::string_view sector(std::uint32_t id) const
    {
        // Sector n starts at (n + 1) * sectorSize_ because the header fills the first slot: with
        // 512-byte sectors, sector 0 lies at 512. The 64-bit sum keeps a huge id from wrapping.
        const std::uint64_t at = (std::uint64_t(id) + 1) * sectorSize_;
        if (at + sectorSize_ > file_.size())
            return {};
        return file_.substr(size_t(at), sectorSize_);
    }

    bool readFat()
    {
        // A FAT cannot need more sectors than the file holds; this count also bounds the DIFAT
        // walk.
        const std::uint64_t maxSectors = file_.size() / sectorSize_;
        const std::uint32_t fatSectors = ReadLE32(file_, 0x2C, kFreeSector);
        if (fatSectors == 0 || fatSectors > maxSectors)
            return false;
        std::vector<std::uint32_t> ids;
        for (size_t i = 0; i < kHeaderDifatEntries && ids.size() < fatSectors; ++i)
            ids.push_back(ReadLE32(file_, 0x4C + i * 4, kFreeSector));
        std::uint32_t difat = ReadLE32(file_, 0x44, kFreeSector);
        // Once the header's 109 numbers run out, DIFAT sectors continue the list. Each one's last
        // four bytes link to the next, so a 512-byte sector gives 127 numbers. The walk stops at
        // kEndOfChain or kFreeSector.
        for (std::uint64_t steps = 0; ids.size() < fatSectors && difat < kEndOfChain; ++steps) {
            if (steps > maxSectors)
                return false;
            const std::string_view s = sector(difat);
            if (s.empty())
                return false;
            for (size_t i = 0; i + 4 < sectorSize_ && ids.size() < fatSectors; i += 4)
                ids.push_back(ReadLE32(s, i, kFreeSector));
            difat = ReadLE32(s, sectorSize_ - 4, kFreeSector);
        }
        if (ids.size() < fatSectors)
            return false;
        fat_.reserve(size_t(fatSectors) * (sectorSize_ / 4));
        for (std::uint32_t id : ids) {
            const std::string_view s = sector(id);
            if (s.empty())
                return false;
            for (size_t i = 0; i < sectorSize_; i += 4)
                fat_.push_back(ReadLE32(s, i, kFreeSector));
        }
        return true;
    }

    // The chain from start, at most size bytes of it; nothing when the
    // chain breaks off before size bytes or runs in a circle.
    std::optional<std::string> readChain(std::uint32_t start, std::uint64_t size) const
    {
        if (size > file_.size())
            return std::nullopt;
        std::string out;
        out.reserve(size_t(size));
        std::uint32_t id = start;
        for (size_t steps = 0; out.size() < size; ++steps) {
            // More steps than the FAT has entries means a circle; an end-of-chain id fails the
            // bound check, so a chain too short for size yields nothing.
            if (steps > fat_.size() || id >= fat_.size())
                return std::nullopt;
            const std::string_view s = sector(id);
            if (s.empty())
                return std::nullopt;
            // Only what size still needs is taken from a sector: 1000 bytes in 512-byte sectors
            // takes 512, then 488.
            out.append(s.substr(0, size_t(std::min<std::uint64_t>(sectorSize_, size - out.size()))));
            id = fat_[id];
        }
        return out;
    }

    std::optional<std::string> readMiniChain(std::uint32_t start, std::uint64_t size) const
    {
        if (size > miniStream_.size())
            return std::nullopt;
        std::string out;
        out.reserve(size_t(size));
        std::uint32_t id = start;
        for (size_t steps = 0; out.size() < size; ++steps) {
            // Mini sector n lies at n * 64 in the mini stream, with no header before it. With an
            // empty miniFat_ every non-empty read fails, while size 0 gives an empty string.
            if (steps > miniFat_.size() || id >= miniFat_.size())
                return std::nullopt;
            const std::uint64_t at = std::uint64_t(id) * miniSectorSize_;
            if (at + miniSectorSize_ > miniStream_.size())
                return std::nullopt;
            out.append(miniStream_.substr(size_t(at), size_t(std::min<std::uint64_t>(miniSectorSize_, size - out.size()))));
            id = miniFat_[id];
        }
        return out;
    }

    // A chain of unknown length: all its sectors.
    std::optional<std::string> readWholeChain(std::uint32_t start) const
    {
        std::string out;
        std::uint32_t id = start;
        // Only kEndOfChain ends the walk; a free or out-of-range id fails the bound check instead.
        for (size_t steps = 0; id != kEndOfChain; ++steps) {
            if (steps > fat_.size() || id >= fat_.size())
                return std::nullopt;
            const std::string_view s = sector(id);
            if (s.empty())
                return std::nullopt;
            out.append(s);
            id = fat_[id];
        }
        return out;
    }

    bool readDirectory()
    {
        std::optional<std::string> dir = readWholeChain(ReadLE32(file_, 0x30, kFreeSector));
        // The directory's chain starts at the sector named at 0x30, and its first entry must be
        // the root, of type 5.
        if (!dir || dir->size() < kDirectoryEntrySize || (*dir)[66] != 5)
            return false;
        directory_ = std::move(*dir);
        return true;
    }

    bool readMiniStream()
    {
        // The root entry's start and size describe the mini stream, whose mini FAT chain starts at
        // the sector named at 0x3C.
        const std::uint32_t rootStart = ReadLE32(directory_, 116, kFreeSector);
        const std::uint64_t rootSize = ReadLE32(directory_, 120, kFreeSector);
        if (rootStart == kNoStream || rootStart == kEndOfChain || rootSize == 0)
            return true; // no mini stream: every stream lives in sectors
        std::optional<std::string> mini = readChain(rootStart, rootSize);
        std::optional<std::string> miniFat = readWholeChain(ReadLE32(file_, 0x3C, kFreeSector));
        // A broken mini stream leaves miniStream_ and miniFat_ empty instead of failing open(), so
        // streams of 4096 bytes or more can still be read.
        if (!mini || !miniFat)
            return true; // streams in the mini stream cannot be read
        miniStream_ = std::move(*mini);
        for (size_t i = 0; i + 4 <= miniFat->size(); i += 4)
            miniFat_.push_back(ReadLE32(*miniFat, i, kFreeSector));
        return true;
    }

    std::string_view file_;
    size_t sectorSize_ = 512;
    size_t miniSectorSize_ = 64;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::string directory_;
    std::string miniStream_;
};

} // namespace

std::optional<std::string> ReadCompoundStream(std::string_view File, std::string_view Name)
{
    // Nothing is returned when the data is not a valid compound file, holds no stream of that
    // name, or has a broken chain.
    CompoundFile file(File);
    if (!file.open())
        return std::nullopt;
    return file.stream(Name);
}
