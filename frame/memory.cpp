/*
 * Blocks come from global operator new and go back through sized delete.
 */
#include "frame/memory.h"

#include <new>

void SibGetMem(void *&block, std::size_t size)
{
    block = ::operator new(size);
}

void SibFreeMem(void *block, std::size_t size)
{
    if (block)
        ::operator delete(block, size);
}
