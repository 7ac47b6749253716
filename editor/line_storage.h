// Storage made for lines: records and text blocks are carved from large
// shared blocks, so that loading a file of a million lines makes a few dozen
// allocations instead of two million, and a line costs its bytes plus one
// length byte. Freed records and blocks are kept in free lists by size and
// reused; the large blocks go back to the system once no line is left.
// Under AddressSanitizer free blocks are poisoned, so a use after free is
// still caught.
//
// Single-threaded, like the editor's documents.
#pragma once

#include <cstddef>

// A block for a line record of Size bytes (always sizeof(TLine)).
void *AllocateLineRecord(std::size_t Size);
void FreeLineRecord(void *Record, std::size_t Size);

// A block of exactly Size bytes for line text (Size >= 1).
unsigned char *AllocateTextBlock(std::size_t Size);
void FreeTextBlock(unsigned char *Block, std::size_t Size);

// For tests and benchmarks: live records and bytes held from the system.
std::size_t LiveLineRecords();
std::size_t LineStorageBytes();
