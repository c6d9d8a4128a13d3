// One line of text input. Its label rests inside the empty box and floats above it while the box
// has the focus or a text. Of a text wider than the box it shows a window (`TextWindow`).
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

class TextWindow;

enum class Acceptable { anything = -1, letters, digits };

inline constexpr int unlimited = -1;

Handle ui_textbox_create(Toolkit& ui, double x, double y, double width, double height,
                         std::string label);
/// Typing stops at `limit` characters, unless that is `unlimited`.
bool ui_textbox_set_maxchar(Toolkit& ui, Handle control, int limit);
bool ui_textbox_set_readonly(Toolkit& ui, Handle control, bool readonly);
bool ui_textbox_set_acceptable(Toolkit& ui, Handle control, Acceptable set);
bool ui_textbox_set_password(Toolkit& ui, Handle control, bool password);
/// True on every other call while the last key was one that the focused box accepts and the last
/// character typed does not end its text. Asked in a step event, it announces that frame's edit.
/// Any other live record gives false, and no error.
bool ui_textbox_changed(Toolkit& ui, Handle control);
void ui_textbox_draw(Toolkit& ui, Handle control);

class TextBox final : public PaddedControl,
                      public Sized,
                      public WithText,
                      public WithLabel,
                      public WithFont,
                      public WithLabelFont {
public:
    TextBox(const Config& config, Vec2 corner, Sized size, std::string label);

    /// The piece of the text that is shown, before it is cut to the width.
    std::string ui_alias_text;
    bool ui_readonly = false;
    bool ui_password = false;
    Acceptable ui_acceptable = Acceptable::anything;
    int ui_maxchar = unlimited;
    bool ui_changed = false;
    /// Counts the frames of the caret's blinking.
    int ui_beam = 0;
    /// How many characters stand before the caret.
    std::size_t ui_beam_position = 0;
    /// How far the label has floated, in pixels.
    double ui_label_top = 0;

    /// Whether typing with this key code, or of this character, is let through.
    bool accepts(char32_t code) const;
    bool changed(const platform::Input& input);
    std::optional<bool> entered(Toolkit& ui) const override;

private:
    void run(Toolkit& ui) override;
    void run_enabled(Toolkit& ui, TextWindow& window, Vec2 size);
    Vec2 measure(Painter& paint) const;
    Contact follow_pointer(Toolkit& ui, const TextWindow& window, Vec2 size);
    /// Gives how far it has floated, from 0 to 1.
    double float_label(Painter& paint);
    /// Gives whether the caret shows in this frame.
    bool blink();

    void draw_underline(Painter& paint, Vec2 size, Vec2 offset, Ink ink) const;
    void draw_text(Painter& paint, const TextWindow& window, bool with_caret) const;
    void draw_dots(Painter& paint, const TextWindow& window, bool with_caret) const;
    void draw_label(Painter& paint, double floated, Colour colour) const;
    Colour text_colour() const { return ui_enable ? ui_foreground_colour : light_grey; }
};

}  // namespace toolkit
