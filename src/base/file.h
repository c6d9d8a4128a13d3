#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace base {

/// A file that is missing or malformed. The message names the file, then the fault.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& fault)
        : std::runtime_error(file.string() + ": " + fault) {}
};

/// Throws `FileError`.
std::string read_file(const std::filesystem::path& file);

}  // namespace base
