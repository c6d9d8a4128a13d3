// The built-in chat: a history of the latest lines, and a box that shows them and takes a typed
// line. The box reads its keys as it is drawn, so it does nothing while hidden. Colours are given
// by their numbers.
#pragma once

#include <deque>

#include "client/figures.h"

namespace client {

/// The sender of a line that was added locally.
inline constexpr PlayerId local_sender = -77;

class Chat : base::Pinned {
public:
    static constexpr std::size_t max_history = 500;

    Chat(Core& core, const Self& self, const Players& players, const Figures& figures);

    void orx_chat(ValueView text, ValueView colour);
    void orx_chat_local(ValueView text, ValueView colour);
    void orx_chat_team_only_set(bool on);
    bool orx_chat_team_only_get() const;

    /// Line 0 is the oldest; one that is not there reads as 0 or "".
    int orx_chat_num() const;
    std::string_view orx_chat_get_text(int index) const { return line(index).text; }
    base::Colour orx_chat_get_color(int index) const { return line(index).colour; }
    PlayerId orx_chat_get_sender(int index) const { return line(index).sender; }
    std::string_view orx_chat_get_sendername(int index) const { return line(index).sender_name; }
    /// In milliseconds since the start.
    std::int64_t orx_chat_get_time(int index) const { return line(index).time; }

    void orx_chat_toggle(bool on);
    void orx_chat_bind_pos(ValueView x1, ValueView y1, ValueView x2, ValueView y2);
    /// Edge 0 is the top, any other the bottom.
    void orx_chat_bind_room(ValueView edge, ValueView height);
    void orx_chat_bind_view(ValueView view, ValueView edge, ValueView height);
    void orx_chat_colors(ValueView text, ValueView background, ValueView background_alpha);
    void orx_chat_keys(platform::Key toggle, platform::Key submit, platform::Key team_only);
    void orx_chat_set_font(platform::FontId font) { chat_font_ = font; }
    bool orx_chat_istyping() const { return chat_typing_; }
    /// Closes the typed line without sending it, as the toggle key does. For a game that takes the
    /// line some other way, such as in a prompt.
    void orx_chat_stop_typing();

    bool is_drawn_in(int view) const { return chat_bind_ != Bind::view || view == view_; }
    /// Drawn in several views, the box takes its keys and moves its animations on in the first.
    void orx_chat_draw();

private:
    struct Line {
        std::string text;
        base::Colour colour;
        PlayerId sender = 0;
        std::string sender_name;
        std::int64_t time = 0;
        /// The name and the text as they are drawn, escaped; the text starts at `text_start`.
        std::string shown;
        std::size_t text_start = 0;
    };

    enum class Bind { rectangle, room, view };
    enum class Edge { top, bottom };

    const Line& line(int index) const;
    void record(std::string_view text, base::Colour colour, PlayerId sender,
                std::string_view sender_name);
    /// False for an empty text too.
    bool is_line(ValueView text, ValueView colour, std::string_view error) const;
    bool may_send(std::string_view text) const;
    std::string_view name_of(PlayerId sender) const;
    void on_line(const Action& action);
    bool are_reals(std::string_view operation, std::initializer_list<ValueView> values) const;
    void bind_edge(Bind bind, ValueView edge, ValueView height);

    base::Rect box() const;
    void read_keys();
    /// Opens or closes the typed line, which starts empty.
    void set_typing(bool typing);
    void animate();
    /// Both give the height up to which the box is now filled.
    double draw_typed_line(const base::Rect& box);
    double draw_line(const Line& line, const base::Rect& box, double bottom);
    void draw_history(const base::Rect& box, double bottom);
    void draw_text(const DrawnChatLine& line, std::string_view shown);
    void draw_band(const base::Rect& box, double top, base::Colour colour, double alpha);
    double height_of(std::string_view text, double width) const;

    Core& core_;
    const Self& self_;
    const Players& players_;
    const Figures& figures_;
    std::deque<Line> history_;
    bool chat_teamonly_ = false;

    /// Whether the box is shown.
    bool chat_ = false;
    Bind chat_bind_ = Bind::view;
    int view_ = 0;
    Edge chat_pos_ = Edge::bottom;
    double chat_height_ = 200;
    base::Rect rectangle_;
    platform::Key chat_togglekey_ = platform::Key::enter;
    platform::Key chat_submitkey_ = platform::Key::enter;
    platform::Key chat_teamkey_ = platform::Key::control;
    base::Colour chat_textcol_ = base::black;
    base::Colour chat_bgcol_{192, 192, 192};
    double chat_bgalpha_ = 0.6;
    platform::FontId chat_font_ = platform::FontId::none;

    /// The frame in which the box last took its keys.
    std::int64_t keys_frame_ = -1;
    bool chat_typing_ = false;
    /// The typed line was sent, so it closes without being seen to.
    bool chat_directclose_ = false;
    /// Both from 0 to 1.
    double chat_openani_ = 0;
    double chat_highl_ = 0;
    /// Kept between frames so that drawing does not allocate.
    std::string typed_;
    std::string escaped_typed_;
    std::string scratch_;
};

}  // namespace client
