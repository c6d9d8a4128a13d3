#include "layout/font_slots.h"

#include "base/member.h"

namespace layout {
namespace {

using platform::FontId;

struct Slot {
    int code;
    base::Member<FontSlots, FontId> font;
    const char* family;
    double size;
    bool bold;
};

constexpr Slot slots[] = {
    {font_code_title, &FontSlots::f_title, "Arial Black", 24, true},
    {font_code_text, &FontSlots::f_text, "Verdana", 16, false},
    {font_code_small, &FontSlots::f_small, "Verdana", 10, true},
};

}  // namespace

FontId FontSlots::font_of(const Element& element) const {
    auto font = platform::to_id<FontId>(element[Property::font]);
    for (const Slot& slot : slots) {
        if (element[Property::font] == slot.code) font = this->*slot.font;
    }
    return std::max(font, FontId::none);
}

void FontSlots::fill(platform::Fonts& fonts, platform::Canvas& canvas) {
    for (const Slot& slot : slots) {
        if (!f_load_ || this->*slot.font != FontId::none) continue;
        canvas.pen.font =
            fonts.add({.family = slot.family, .size = slot.size, .bold = slot.bold, .last = 127});
        f_load_ = canvas.text_size("Orxnet").y > 0;
        if (f_load_) this->*slot.font = canvas.pen.font;
    }
}

}  // namespace layout
