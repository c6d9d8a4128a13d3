#include "platform/random.h"

#include <utility>

namespace platform {

// SplitMix64. The standard distributions differ between libraries, and particles reseed so often
// that a large generator would be too slow.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double Random::real(double limit) {
    return static_cast<double>(next() >> 11) * 0x1p-53 * limit;
}

int Random::integer(int low, int high) {
    if (low > high) std::swap(low, high);
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

void Random::reseed() {
    state_ = next() ^ static_cast<std::uint64_t>(clock_.microseconds());
}

}  // namespace platform
