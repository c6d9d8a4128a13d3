// Variables that all clients of the game share. A change too small to show in two decimals is not
// sent.
#pragma once

#include "client/core.h"
#include "client/variables.h"

namespace client {

class Globals : base::Pinned {
public:
    explicit Globals(Core& core);

    void orx_global_set(std::string_view name, ValueView value);
    void orx_global_set_real(std::string_view name, double value) { set(name, value); }
    void orx_global_set_string(std::string_view name, std::string_view value) { set(name, value); }

    /// An unknown name reads as the number 0.
    ValueView orx_global_get(std::string_view name) const;
    double orx_global_get_real(std::string_view name) const { return get(name).real(); }
    std::string_view orx_global_get_string(std::string_view name) const { return get(name).text(); }
    bool orx_global_isreal(std::string_view name) const { return get(name).is_real(); }
    bool orx_global_exists(std::string_view name) const { return global_.find(name).has_value(); }

    void send_changes();

private:
    void set(std::string_view name, ValueView value);
    ValueView get(std::string_view name) const { return global_.find(name).value_or(0); }

    Core& core_;
    Variables global_;
};

}  // namespace client
