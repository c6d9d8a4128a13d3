#include "client/service_info.h"

#include <limits>

namespace client {

ServiceInfo::ServiceInfo(Core& core) : core_(core) {
    Connection& connection = core.connection;
    connection.on(wire::MSG_TIME,
                  [this](std::int32_t seconds) { subtract_time_ = own_time() - seconds; });
    connection.on(wire::MSG_LOCATION, [this](std::uint32_t number, std::string_view code,
                                             std::string_view name, std::string_view languages) {
        loc_isonum_ = number;
        loc_countrycode_ = code;
        loc_countryname_ = name;
        loc_languages_ = languages;
    });
    connection.on(wire::MSG_DATA_UPDATE, [this](std::int32_t request) {
        core_.actions.XAction(ACTION_DATA_UPDATE_RESULT, request);
    });
    core.actions.on(ACTION_DATA_UPDATE_RESULT, [this](const Action& action) {
        core_.callbacks.script_data_update_result(action.from);
    });
}

void ServiceInfo::orx_optimize_set_sending_policy(std::int32_t n, std::uint8_t m) {
    core_.connection.send(wire::MSG_SENDING_POLICY, n, m);
}

int ServiceInfo::orx_optimize_request_data_update(std::int32_t a, std::int32_t b,
                                                  std::string_view text) {
    const std::int32_t request =
        core_.runtime.random.integer(1, std::numeric_limits<std::int32_t>::max());
    core_.connection.send(wire::MSG_DATA_UPDATE, request, a, b, text);
    return request;
}

double ServiceInfo::own_time() const {
    return static_cast<double>(core_.runtime.clock.microseconds()) / 1e6;
}

}  // namespace client
