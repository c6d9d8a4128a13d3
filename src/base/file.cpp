/*
 * Reads a whole file, byte for byte, into a string sized from the file system, and turns failures
 * into a FileError.
 */
#include "base/file.h"

#include <fstream>

namespace base {

std::string read_file(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw FileError(file, error.message());

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails also when the file could not be opened or has become shorter since it was measured.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) {
        throw FileError(file, "cannot be read");
    }
    return content;
}

}  // namespace base
