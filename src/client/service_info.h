// The service's clock, where it takes the player to be, and two requests about how it sends whose
// meaning is its own.
#pragma once

#include "client/core.h"

namespace client {

class ServiceInfo : base::Pinned {
public:
    explicit ServiceInfo(Core& core);

    /// In seconds; since the program started, until the service has told its time.
    double orx_time() const { return own_time() - subtract_time_; }

    std::uint32_t orx_location_isonum() const { return loc_isonum_; }
    const std::string& orx_location_countrycode() const { return loc_countrycode_; }
    const std::string& orx_location_countryname() const { return loc_countryname_; }
    const std::string& orx_location_languages() const { return loc_languages_; }

    void orx_optimize_set_sending_policy(std::int32_t n, std::uint8_t m);
    /// Gives the request id with which the data_update_result callback will be run.
    int orx_optimize_request_data_update(std::int32_t a, std::int32_t b, std::string_view text);

private:
    double own_time() const;

    Core& core_;
    double subtract_time_ = 0;
    std::uint32_t loc_isonum_ = 0;
    std::string loc_countrycode_;
    std::string loc_countryname_;
    std::string loc_languages_;
};

}  // namespace client
