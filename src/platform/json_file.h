// What the loaders of the manifest and of the maps share.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "base/file.h"

namespace platform {

using Json = nlohmann::json;

inline void require(bool holds, std::string_view fault) {
    if (!holds) throw std::invalid_argument(std::string(fault));
}

/// A whole number that must lie within the bounds.
inline int bounded(const Json& value, const std::string& what, int low, int high) {
    require(value.is_number_integer() && value >= low && value <= high,
            what + " must be a whole number from " + std::to_string(low) + " to " +
                std::to_string(high));
    return value;
}

/// Hands a file's content to `read`, and turns whatever is wrong with it into a `FileError`.
auto read_json_file(const std::filesystem::path& file, auto&& read) {
    try {
        return read(Json::parse(base::read_file(file)));
    } catch (const Json::exception& error) {
        const std::string message = error.what();
        throw base::FileError(file, message.substr(message.find("] ") + 2));
    } catch (const std::invalid_argument& error) {
        throw base::FileError(file, error.what());
    }
}

}  // namespace platform
