// The lines of the text files in the art folder, each of which knows where it stands.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "paint/picture.h"

namespace paint {

struct Line {
    std::filesystem::path file;
    int number = 0;
    bool indented = false;
    /// Never empty.
    std::vector<std::string> words;

    /// Runs `action`, and throws any `Fault` in it as a `base::FileError` that names this line.
    template <class Action>
    void blame(Action action) const {
        try {
            action();
        } catch (const Fault& fault) {
            fail(fault.what());
        }
    }
    [[noreturn]] void fail(const std::string& fault) const;
};

/// Without blank lines and comments, which have a "#" in the first column.
std::vector<Line> read_lines(const std::filesystem::path& file);

/// Leaves out empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Both throw `Fault`. The list "3,0*2,5..7" stands for 3, 0, 0, 5, 6, 7.
int parse_number(std::string_view text);
std::vector<int> parse_list(std::string_view text);

}  // namespace paint
