// The status text of a view as its window caption shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TStatusParts {
    int32_t Col = 1;
    int32_t Line = 1;
    bool Modified = false;
    bool ReadOnly = false;
    int32_t Paragraph = 0;
    std::optional<int32_t> Page;       // page and line on the page when paginated
    int32_t PageLine = 0;
    bool ColumnMode = false;
    std::optional<std::string> Sum;    // the block sum while it is valid
    std::string FileName;              // UTF-8
    int32_t ViewNumber = 1;            // " (n)" from the second view on
    bool German = false;
};

// Longest caption the name is shortened for.
inline constexpr std::size_t kStatusTextLimit = 60;

// "(col,line *) READ ONLY!  Par n P3 L12 COLUMN (^U = sum) name (2)".
std::string BuildStatusText(const TStatusParts &Parts);
// The name shortened so that Before + " " + name stays within Limit
// characters: its first three characters, "...", then as much of its end as
// fits. Where even "abc..." does not fit, the caption grows past the limit
// rather than the status part being cut.
std::string ShortenStatusName(const std::string &Name, std::size_t BeforeLength,
                              std::size_t Limit = kStatusTextLimit);
