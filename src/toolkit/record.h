// A record is whatever a handle can name: a control, a tab page or the keyboard. Each is put
// together from the groups of properties below, and an operation serves every record that has the
// group it touches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/pinned.h"
#include "toolkit/config.h"
#include "toolkit/painter.h"

namespace toolkit {

class Toolkit;

/// Never reused, so a stale one names nothing.
enum class Handle : std::uint64_t { none = 0 };

/// As a width, height or size: the kind's own. It is looked up at each use, never stored.
inline constexpr double automatic = -1;

constexpr double size_or(double size, double standard) {
    return size == automatic ? standard : size;
}

struct Record : base::Pinned {
    Handle handle = Handle::none;

    virtual ~Record() = default;
    /// Gives up what it holds of other records, or of the input.
    virtual void on_destroy(Toolkit&) {}
};

struct Placed {
    double ui_x = 0;
    double ui_y = 0;

    Vec2 position() const { return {ui_x, ui_y}; }
};

struct Styled {
    /// Without one a drawer's panel is left unfilled; anything else is then white.
    std::optional<Colour> ui_background_colour;
    Colour ui_foreground_colour;
    bool ui_effect;
    /// An animation's step per frame.
    double ui_effect_speed;
    bool ui_shadow;

    Styled(const Config& config, double effect_speed);

    Colour background() const { return ui_background_colour.value_or(base::white); }
    /// Moves `progress` one step toward `end` or back toward 0; without effects, all the way.
    void animate(double& progress, bool forward, double end = 1) const;
};

struct Sized {
    double ui_width = automatic;
    double ui_height = automatic;

    Vec2 size_or(Vec2 standard) const {
        return {toolkit::size_or(ui_width, standard.x), toolkit::size_or(ui_height, standard.y)};
    }
};

/// For a new control, to which anything below `automatic` means that too.
constexpr Sized given_size(double width, double height) {
    return {std::max(width, automatic), std::max(height, automatic)};
}

struct Square {
    double ui_size = automatic;
};

struct WithInnerColour {
    /// Without one the kind chooses.
    std::optional<Colour> ui_inner_colour;
};

struct WithText {
    std::string ui_text;
};

struct WithLabel {
    std::string ui_label;
};

/// Here and in `WithLabelFont`, a font that does not exist stands for the canvas's current one.
struct WithFont {
    FontId ui_font = FontId::none;
};

struct WithLabelFont {
    FontId ui_label_font = FontId::none;
};

struct WithSelection {
    /// May name no item.
    int ui_selected = 0;
};

/// Null for a position that names none.
template <class List>
auto* item_at(List& items, int position) {
    const auto index = static_cast<std::size_t>(position);
    return index < items.size() ? &items[index] : nullptr;
}

}  // namespace toolkit
