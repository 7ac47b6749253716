// Memory of large text buffers: a few page-level hints to the kernel, so that
// a large file costs neither a page fault per 4 KB while it is read nor its
// whole size again after its lines were built from it. Each is only a hint:
// where the kernel does not take it, nothing changes but the speed.
#pragma once

#include <cstddef>
#include <string>

// Buffers from this size on are worth the hints.
inline constexpr size_t LargeBufferBytes = size_t(8) << 20;

// A buffer read once from front to back gives its memory back in steps of
// this size, aligned to it: each step is a system call, and a step of a huge
// page leaves none of them split.
inline constexpr size_t ReadReleaseStepBytes = size_t(2) << 20;

// Asks for huge pages behind the not yet touched capacity of Buffer.
void AdviseLargeBuffer(std::string &Buffer);

// Gives the memory of Buffer's bytes from From to End back to the system, in
// whole pages; they read as zero bytes afterwards, so only text that is never
// read again may go. Answers where the released part ends: End rounded down
// to a page, or From when nothing was released.
const char *ReleaseBufferFront(std::string &Buffer, const char *From, const char *End);

