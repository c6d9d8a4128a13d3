#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/value.h"

namespace world {

/// Joins texts and numbers in a buffer that it keeps, so that a line drawn in every frame
/// allocates nothing.
class TextLine {
public:
    /// Valid until the next call.
    std::string_view join(std::initializer_list<base::ValueView> parts) {
        text_.clear();
        for (const base::ValueView part : parts) {
            text_ += part.text();
            if (part.is_real()) text_ += part.to_text();
        }
        return text_;
    }

private:
    std::string text_;
};

}  // namespace world
