// Counts the allocations of this test program, by replacing its global allocator.
#pragma once

#include <cstddef>

namespace tenon {

std::size_t allocationCount();

}  // namespace tenon
