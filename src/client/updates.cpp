/*
 * Records the service's answer about a newer version for orx_update_check, and ends the game,
 * plainly or with an error, for the update operations.
 */
#include "client/updates.h"

#include <utility>

namespace client {

Updates::Updates(Core& core) : core_(core) {
    core.connection.on(wire::MSG_VERSION, [this] { update_avaiable_ = 1; });
    core.connection.on(wire::MSG_NO_UPDATE, [this] { update_avaiable_ = 0; });
}

void Updates::orx_update_apply() {
    // The flag is cleared before the game is ended, so a further call does nothing.
    if (std::exchange(update_canapply_, false)) core_.runtime.end_game();
}

bool Updates::orx_update_has_updated() const {
    return core_.runtime.options.first_parameter == "-update";
}

void Updates::unsupported(std::string_view what) const {
    core_.runtime.dialogs.fatal_error(
        join(what, " is not supported in the Networking API version of Orxnet :("));
}

}  // namespace client
