// Raw blocks for the editor's own buffers. A release names the size that was
// allocated; sized deallocation lets the sanitizer check that it matches.
#pragma once

#include <cstddef>

void SibGetMem(void *&block, std::size_t size);
void SibFreeMem(void *block, std::size_t size);
