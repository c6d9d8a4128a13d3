/*
 * Converts a value to the other kind; a text that spells no number becomes 0.
 */
#include "base/value.h"

#include "base/numbers.h"

namespace base {

double ValueView::to_real() const {
    return is_text_ ? text_to_number(text_).value_or(0) : real_;
}

std::string ValueView::to_text() const {
    return is_text_ ? std::string(text_) : number_to_text(real_);
}

}  // namespace base
