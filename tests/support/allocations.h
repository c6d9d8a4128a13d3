#pragma once

#include <cstdint>

namespace support {

/// How often this thread has called `operator new`. A program that calls this gets the counting
/// `operator new` linked in.
std::uint64_t allocation_count();

}  // namespace support
