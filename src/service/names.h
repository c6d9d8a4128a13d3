#pragma once

#include "service/bounds.h"
#include "wire/login.h"

namespace service {

/// Such a name is also safe to write to the log.
inline bool is_valid_name(std::string_view name) {
    return !name.empty() && name.size() <= max_name_size && wire::Xandor_validate_name(name);
}

}  // namespace service
