#pragma once

#include <cstddef>

// Gives the whole memory pages that lie inside [data, data + bytes) back to the system. The
// memory stays allocated; a page given back holds zeros when it is next touched. data must be
// private memory of this process (a heap block), not a mapping of a file.
void givePagesBack(void* data, std::size_t bytes);

// Hands the memory the heap holds free back to the system, for an idle program after a burst of
// work: the buffers kept for reuse while it worked are not needed until it works again.
void handBackFreeMemory();
