// The readers of the markup are strict: the first fault ends the reading, with no partial result.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace layout {

/// Its message is the text for the error box.
class MarkupError : public std::runtime_error {
public:
    /// The message is the parts, joined.
    template <class... Parts>
    explicit MarkupError(std::string_view first, const Parts&... rest)
        : std::runtime_error((std::string(first) += ... += rest)) {}
};

}  // namespace layout
