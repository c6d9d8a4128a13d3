#include "paint/computed.h"

#include <algorithm>

#include <fmt/format.h>

#include "paint/computed/effects.h"

namespace paint {
namespace {

struct Computed {
    std::string_view name;
    Frames (*make)(Studio&);
};

constexpr Computed registry[] = {
    {"green_flare", green_flare},
    {"splash", splash},
    {"target_area", target_area},
};

}  // namespace

Frames compute_picture(std::string_view name, Studio& studio) {
    const Computed* found = std::ranges::find(registry, name, &Computed::name);
    if (found == std::end(registry)) throw Fault(fmt::format("nothing computes {}", name));
    return found->make(studio);
}

}  // namespace paint
