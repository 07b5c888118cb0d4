#pragma once
// The code page 932 table that every conversion reads, on every system. Cp932Table.cpp is written
// by scripts/generate-cp932-table from glibc's iconv "CP932" plus the single bytes that Windows
// decodes and glibc does not; a test regenerates it and compares.

#include <cstddef>
#include <cstdint>

namespace ferrolin::cp932table {

// No code point (in the decode tables) and no form (in the encode exceptions): U+FFFF is no
// character, and FF is no lead byte.
inline constexpr char16_t kNone = 0xFFFF;

// The lead bytes 81-9F and E0-FC in order are the rows of kPairs; the trail span 40-FC its
// columns (7F, no trail byte, holds kNone).
inline constexpr std::size_t kLeadCount = 0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1;
inline constexpr unsigned kTrailFirst = 0x40;
inline constexpr unsigned kTrailLast = 0xFC;
inline constexpr std::size_t kTrailSpan = kTrailLast - kTrailFirst + 1;

// The code point of each byte read on its own; kNone for the lead bytes and what has none.
extern const char16_t kSingleBytes[256];
// The code point of each lead and trail pair, row by row.
extern const char16_t kPairs[kLeadCount * kTrailSpan];

// A code point whose form is not what the decode tables give it when inverted in byte order (a
// later sequence replacing an earlier one): the one-way mappings (U+00A5 -> 5C) and the chosen
// code among duplicates. `form` is one byte (below 100) or a lead byte and a trail byte, or kNone.
struct EncodeException {
    char16_t point;
    std::uint16_t form;
};
extern const EncodeException kEncodeExceptions[];
extern const std::size_t kEncodeExceptionCount;

}  // namespace ferrolin::cp932table
