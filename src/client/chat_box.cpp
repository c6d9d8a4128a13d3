// The box is filled from its bottom up: first the typed line, then the history, newest first.

#include <algorithm>
#include <utility>

#include "client/chat.h"

namespace client {
namespace {

using base::Rect;

constexpr double margin = 5;
// Added once a frame, so the typed line takes a fifth of a second to open or close.
constexpr double open_step = 5.0 / platform::frames_per_second;
// The highlight fades from 1 to 0 in a third of a second.
constexpr double highlight_step = 3.0 / platform::frames_per_second;
constexpr int blink_period = 1200;
constexpr std::string_view language_team = "[TEAM]";

}  // namespace

void Chat::orx_chat_draw() {
    core_.diagnostics.Xandor_verify();
    if (!chat_) return;
    // Stores the current frame and compares it with the stored one in a single step. A second view
    // drawn in the same frame finds them equal and skips the keys, so one press does not toggle
    // twice.
    if (const std::int64_t frame = core_.runtime.frame_number();
        std::exchange(keys_frame_, frame) != frame) {
        read_keys();
        animate();
    }

    const Rect area = box();
    platform::Canvas& canvas = core_.runtime.canvas;
    canvas.pen = {.colour = chat_bgcol_, .alpha = chat_bgalpha_, .font = chat_font_};
    canvas.fill_rect(area);
    canvas.outline_rect(area);
    // The history starts where the typed line ends. After a line was sent it starts at the bottom
    // at once, although the opening value is still running down to 0.
    draw_history(area,
                 chat_openani_ > 0 && !chat_directclose_ ? draw_typed_line(area) : area.bottom);
}

// A rectangle is used as given. Otherwise the full area is cut to the height at one edge: with a
// bottom at 600 and a height of 200, the top becomes 400.
Rect Chat::box() const {
    if (chat_bind_ == Bind::rectangle) return rectangle_;
    Rect area = chat_bind_ == Bind::room ? Rect::at({}, core_.runtime.rooms.size())
                                         : core_.runtime.display.view(view_).area;
    if (chat_pos_ == Edge::top) {
        area.bottom = area.top + chat_height_;
    } else {
        area.top = area.bottom - chat_height_;
    }
    return area;
}

void Chat::read_keys() {
    platform::Input& input = core_.runtime.input;
    // Submit is tested before toggle because both are the enter key by default: while typing it
    // sends, otherwise it opens the line.
    if (chat_typing_ && input.pressed(chat_submitkey_)) {
        // Takes the text and empties the input together. Submitting an empty line sends nothing
        // and closes with the animation.
        if (const std::string text = std::exchange(input.typed_text, {}); !text.empty()) {
            orx_chat(text, chat_textcol_.number());
            chat_directclose_ = true;
            chat_highl_ = 1;
        }
        // Set directly, since set_typing would reset chat_directclose_.
        chat_typing_ = false;
    } else if (input.pressed(chat_togglekey_)) {
        set_typing(!chat_typing_);
    } else if (chat_typing_ && input.pressed(chat_teamkey_)) {
        orx_chat_team_only_set(!chat_teamonly_);
    }
}

void Chat::set_typing(bool typing) {
    core_.runtime.input.typed_text.clear();
    chat_typing_ = typing;
    chat_directclose_ = false;
}

void Chat::animate() {
    chat_openani_ = std::clamp(chat_openani_ + (chat_typing_ ? open_step : -open_step), 0.0, 1.0);
    // The flag lasts only until the line is fully closed, so that the next one is visible as it
    // opens.
    if (chat_openani_ == 0) chat_directclose_ = false;
    chat_highl_ = std::max(0.0, chat_highl_ - highlight_step);
}

double Chat::draw_typed_line(const Rect& box) {
    const std::string& name = self_.orx_self_name();
    const std::string& typed = core_.runtime.input.typed_text;
    // Escapes again only when the text has changed since the last drawing.
    if (typed != typed_) escaped_typed_ = platform::escape_text(typed_ = typed);
    const double width = box.width() - 2 * margin;

    scratch_.assign(name).append(" ").append(chat_teamonly_ ? language_team : "").append(": ");
    scratch_ += escaped_typed_;
    // The height grows with the opening: a text 20 high takes up 10 when half open.
    const double top = box.bottom - height_of(scratch_, width) * chat_openani_;

    // The script gets the bare text, as name and colour are passed beside it; the built-in drawing
    // needs the name in front and the text escaped.
    if (core_.callbacks.chat_colorscript) {
        scratch_ = typed;
    } else {
        scratch_.assign(name).append(": ").append(escaped_typed_);
    }
    // Added after measuring, so the blinking cursor cannot change the height. It shows for 600 of
    // every 1200 milliseconds.
    if (core_.runtime.clock.milliseconds() % blink_period < blink_period / 2) scratch_ += '|';
    core_.runtime.canvas.pen.alpha = 1;
    draw_text({{box.left + margin, top},
               name,
               self_.orx_self_playerid(),
               scratch_,
               width,
               chat_openani_,
               chat_textcol_},
              scratch_);
    draw_band(box, top, chat_bgcol_, chat_bgalpha_ / (chat_openani_ + 1));
    return top;
}

void Chat::draw_history(const Rect& box, double bottom) {
    // By index, since a drawchat callback may add lines.
    const std::size_t count = history_.size();
    for (std::size_t left = count; left > 0 && bottom > box.top; --left) {
        // Set anew for each line, as a band or a script may have changed the pen. Lines fade from
        // 1 to 0.5 as the typed line opens.
        core_.runtime.canvas.pen.alpha = 1 / (1 + chat_openani_);
        bottom = draw_line(history_[left - 1], box, bottom);
        // Only the newest line sets off the highlight, whose band reaches from its top to the
        // bottom of the box.
        if (left == count && chat_highl_ > 0) {
            draw_band(box, bottom, base::white, chat_bgalpha_ / 2 * chat_highl_);
        }
    }
}

double Chat::draw_line(const Line& line, const Rect& box, double bottom) {
    const std::string_view text = std::string_view(line.shown).substr(line.text_start);
    const double width = box.width();
    double top = bottom - height_of(line.shown, width);
    double scale = 1;
    if (top < box.top + margin) {
        // The line that ends at the top edge is squashed, or stretched a little, to meet it.
        const double text_height = std::max(1.0, height_of(text.empty() ? " " : text, width));
        // With the box top at 100, a line top at 90 and a text height of 20, the scale is 0.5; a
        // line top at 103 gives 1.15. The height is at least 1 to avoid dividing by zero, and the
        // scale never goes negative.
        scale = std::max(0.0, 1 - (box.top - top) / text_height);
        top = box.top;
    }
    draw_text(
        {{box.left + margin, top}, line.sender_name, line.sender, text, width, scale, line.colour},
        line.shown);
    return top;
}

// A script replaces the built-in drawing entirely and gets the unescaped name; `shown` is then not
// used.
void Chat::draw_text(const DrawnChatLine& line, std::string_view shown) {
    platform::Canvas& canvas = core_.runtime.canvas;
    canvas.pen.colour = line.colour;
    if (core_.callbacks.chat_colorscript) {
        core_.callbacks.chat_colorscript(line);
    } else {
        canvas.draw_text(line.position, shown,
                         {.scale = {1, line.vertical_scale}, .flow = {.wrap_width = line.width}});
    }
}

// Leaves its colour and alpha in the pen, so whoever draws next must set both.
void Chat::draw_band(const Rect& box, double top, base::Colour colour, double alpha) {
    platform::Canvas& canvas = core_.runtime.canvas;
    canvas.pen.colour = colour;
    canvas.pen.alpha = alpha;
    canvas.fill_rect({box.left, top, box.right, box.bottom});
}

double Chat::height_of(std::string_view text, double width) const {
    return core_.runtime.canvas.text_size(text, {.wrap_width = width}).y;
}

}  // namespace client
