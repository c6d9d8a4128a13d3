// The piece of a text box's text that fits its width in this frame, and the editing that moves it.
// The box remembers the piece itself, not its place: it counts as starting where its characters
// first occur in the text. Positions count characters.
#pragma once

#include "toolkit/textbox.h"

namespace toolkit {

class TextWindow {
public:
    TextWindow(TextBox& box, Painter& paint, double width);

    const std::string& text() const { return text_; }
    std::size_t length() const;
    double width() const { return width_; }

    /// The place in the whole text that lies this many pixels from the window's left edge.
    std::size_t position_at(double offset) const;
    /// In pixels from the window's left edge.
    double caret_offset() const;

    /// A key that is acted on is cleared from the input, so it acts again only when it repeats.
    void edit(platform::Input& input);

private:
    enum class Keep { front, back };

    std::size_t start() const;
    /// The byte of the whole text at which the window starts.
    std::size_t start_byte() const;
    double width_of(std::string_view piece) const;
    std::string_view cut_to_fit(std::string_view piece, Keep keep) const;
    void show(std::string_view piece, Keep keep);
    void refit();

    /// Each gives false when it cannot be done.
    bool act(const platform::Input& input);
    bool move_left();
    bool move_right();
    bool erase(std::size_t position);
    bool type(const platform::Input& input);

    TextBox& box_;
    Painter& paint_;
    double width_;
    std::string text_;
};

}  // namespace toolkit
