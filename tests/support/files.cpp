/*
 * Finds the folders of the source and the build through the macros SOURCE_DIR and BINARY_DIR, and
 * manages temporary folders.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

fs::path source_dir() {
    return SOURCE_DIR;
}

fs::path program(std::string_view name) {
    return fs::path(BINARY_DIR) / "bin" / name;
}

fs::path picture_path(std::string_view name) {
    const fs::path folder = fs::path(BINARY_DIR) / "pictures";
    fs::create_directories(folder);
    return folder / (std::string(name) + ".png");
}

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "tarnwick-XXXXXX";
    // `mkdtemp` writes the real name over the X's, so `pattern` holds the folder's path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, as a destructor must.
    fs::remove_all(path_, ignored);
}

fs::path TempDir::write(const fs::path& name, std::string_view content) const {
    fs::path file = path_ / name;
    // `name` may hold folders: "a/b.txt" needs "a" first.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace support
