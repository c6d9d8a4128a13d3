// Every control of the toolkit, enabled and disabled, with a tab bar, a drawer and the keyboard.
#pragma once

#include "toolkit/ui.h"

// Owns the toolkit and the handles of its controls. The handles mean nothing until on_create has
// run, so stepping and drawing must come after it.
class Gallery final : public platform::Instance {
public:
    static constexpr base::Size size{1000, 720};
    static constexpr base::Colour paper = base::Colour::from_rgb(0xFAFAFA);

    explicit Gallery(platform::Runtime& runtime) : ui_(runtime) {}

    void on_create() override;
    void on_step() override;
    void on_draw_overlay(platform::Canvas& canvas) override;

private:
    using Handle = toolkit::Handle;

    /// One of each plain kind.
    struct Column {
        Handle raised, flat, name, town, checkbox, toggle, day, night, range;
    };

    // Returns the handles to the caller; it stores none itself.
    Column create_column(double x, bool enabled);
    void create_tabs();
    void create_drawer();

    void draw_page(platform::Canvas& canvas);
    void draw_drawer(platform::Canvas& canvas);
    void draw_readings();
    void draw_text(base::Vec2 position, std::string_view text, base::Colour colour,
                   platform::FontId font);
    void offer_keyboard();

    // Only constructed with the runtime here; on_create starts it.
    toolkit::Toolkit ui_;
    platform::FontId text_font_ = platform::FontId::none;
    platform::FontId title_font_ = platform::FontId::none;
    // The enabled column, the one whose clicks and values are read.
    Column column_{};
    int clicks_ = 0;

    // The controls on the tab pages are kept because draw_page draws them itself.
    Handle tabs_{};
    Handle password_{};
    Handle pin_{};
    Handle music_{};
    Handle volume_{};

    Handle drawer_{};
    // Read at each press to decide whether the keyboard may appear.
    Handle use_keyboard_{};
    Handle debug_mode_{};
};
