// Looks for ghosts and orphans. The games may disagree with one another and with the service while
// messages are under way, so what looks wrong is a fault only once it has lasted.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "games/party.h"

namespace soak {

class Watch {
public:
    /// Gives what has looked wrong at every look for too long. The games are those in the world.
    std::vector<std::string> look(std::span<games::Member* const> games,
                                  const service::Census& service, int frame);

private:
    /// By description, the frame in which each was first seen.
    std::map<std::string, int> suspicions_;
};

}  // namespace soak
