// What the program takes from the heap through `new`, on all threads, with or without a sanitizer.
#pragma once

#include <cstddef>

namespace tenon {

// How many blocks have been asked for since the start.
std::size_t allocationCount();
// The size of the blocks that have not been given back.
std::size_t liveHeapBytes();

}  // namespace tenon
