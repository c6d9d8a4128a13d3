#pragma once

#include "base/text.h"
#include "service/bounds.h"
#include "wire/login.h"

namespace service {

/// Such a name is also safe to write to the log.
inline bool is_valid_name(std::string_view name) {
    return !name.empty() && name.size() <= max_name_size && wire::Xandor_validate_name(name);
}

/// The game shows the service's own chat lines under this name, so no player may have it.
inline bool is_service_name(std::string_view name) {
    return base::equal_ignoring_case(name, "SERVER");
}

}  // namespace service
