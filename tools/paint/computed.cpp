/*
 * Finds the function registered under a name and lets it paint with the studio.
 */
#include "paint/computed.h"

#include <algorithm>

#include <fmt/format.h>

#include "paint/computed/effects.h"
#include "paint/computed/ground.h"
#include "paint/computed/title.h"

namespace paint {
namespace {

struct Computed {
    std::string_view name;
    Frames (*make)(Studio&);
};

// A new picture needs a row here, or its name ends in a Fault; the name must match the recipe's
// spelling exactly.
constexpr Computed registry[] = {
    {"green_flare", green_flare},
    {"splash", splash},
    {"target_area", target_area},
    {"portal_vortex", portal_vortex},
    {"warp_vortex", warp_vortex},
    {"terrain", terrain},
    {"oak_forest", oak_forest},
    {"pine_forest", pine_forest},
    {"evening_sky", evening_sky},
    {"mountains", mountains},
    {"tarn", tarn},
};

}  // namespace

Frames compute_picture(std::string_view name, Studio& studio) {
    const Computed* found = std::ranges::find(registry, name, &Computed::name);
    // Must precede the call, since the end of the table holds no function to call.
    if (found == std::end(registry)) throw Fault(fmt::format("nothing computes {}", name));
    return found->make(studio);
}

}  // namespace paint
