// The lines and the settings. The box is in chat_box.cpp.

#include "client/chat.h"

#include "base/utf8.h"

namespace client {

using base::Colour;

// A received line passes through the action queue, so history, figures and the game's script see
// it when the queue is drained, not while messages are read.
Chat::Chat(Core& core, const Self& self, const Players& players, const Figures& figures)
    : core_(core), self_(self), players_(players), figures_(figures) {
    core.connection.on(
        wire::MSG_CHAT, [this](wire::PlayerRef sender, std::int32_t colour, std::string_view text) {
            // The order matters, as on_line reads the values by position: 0 is the colour, 1 the
            // text.
            core_.actions.push(
                {ACTION_CHAT, sender.id, {{colour}, {text}, {base::utf8::length(text)}}});
        });
    core.actions.on(ACTION_CHAT, [this](const Action& action) { on_line(action); });
}

// The types are checked before the verify script sees the text. A line is recorded only if the
// connection took it, and directly, without passing through on_line.
void Chat::orx_chat(ValueView text, ValueView colour) {
    if (!is_line(text, colour,
                 "orx_chat: Expected the first argument to be a string, and the second one to be a "
                 "real") ||
        !may_send(text.text())) {
        return;
    }
    // Goes through a signed type because converting a negative real straight to an unsigned one is
    // undefined. A colour of -1 becomes 4294967295.
    const auto number = static_cast<std::uint32_t>(base::truncate<std::int64_t>(colour.real()));
    if (core_.connection.send(wire::MSG_CHAT, number, text.text())) {
        record(text.text(), Colour::from_number(number), self_.orx_self_playerid(),
               self_.orx_self_name());
    }
}

// Shown to this player only: nothing is sent, and the verify script is not asked.
void Chat::orx_chat_local(ValueView text, ValueView colour) {
    if (is_line(text, colour,
                "server_chat_local: One or more arguments are not of the right type (string, "
                "real)")) {
        record(text.text(), Colour::from_number(colour.real()), local_sender, "");
        chat_highl_ = 1;
    }
}

// Wrong types are reported with the caller's own message; an empty text is refused silently.
bool Chat::is_line(ValueView text, ValueView colour, std::string_view error) const {
    core_.diagnostics.Xandor_verify();
    return core_.diagnostics.expect(text.is_text() && colour.is_real(), error) &&
           !text.text().empty();
}

// Without a script, every line may go. A verdict that is a text is reported and counts as a
// refusal.
bool Chat::may_send(std::string_view text) const {
    if (!core_.callbacks.chat_verify_script) return true;
    const base::Value verdict = core_.callbacks.chat_verify_script(text);
    return core_.diagnostics.expect(verdict.is_real(),
                                    "The script set by orx_script_set_chat_verify returns a string "
                                    "instead of true or false.") &&
           base::is_true(verdict.real());
}

void Chat::on_line(const Action& action) {
    const Colour colour = Colour::from_number(action.value(0).real());
    // A view into the action, which stays valid even if the script below drops the head, because
    // dispatch hands out a copy.
    const std::string_view text = action.value(1).text();
    // Must come before the figures are updated, since they take their time from the newest line in
    // the history.
    record(text, colour, action.from, name_of(action.from));
    if (core_.setup.simple_mode) {
        figures_.for_each_of(action.from, [&](OtherFigure& figure) {
            figure.last_chat_message = text;
            figure.last_chat_color = colour;
            figure.last_chat_time = history_.back().time;
        });
    }
    chat_highl_ = 1;
    // Called last, so that the script finds the history and the figures up to date.
    core_.callbacks.script_chat_recv(action.from, text, colour);
}

// The two special senders are no players and are answered before the lookup.
std::string_view Chat::name_of(PlayerId sender) const {
    if (sender == wire::service_sender) return "SERVER";
    if (sender == wire::nameless_sender) return "";
    return players_.orx_other_get_string(sender, "name");
}

void Chat::record(std::string_view text, Colour colour, PlayerId sender,
                  std::string_view sender_name) {
    // With the name "Ann" and the text "hi", the shown line is "Ann: hi" and the text starts at 5.
    // Without a name there is no prefix and it starts at 0.
    const std::string prefix = sender_name.empty() ? "" : platform::escape_text(sender_name) + ": ";
    history_.push_back({std::string(text), colour, sender, std::string(sender_name),
                        core_.runtime.clock.milliseconds(), prefix + platform::escape_text(text),
                        prefix.size()});
    // One line is added per call, so dropping one is enough to hold the limit of 500. All indexes
    // then shift down by one.
    if (history_.size() > max_history) history_.pop_front();
}

int Chat::orx_chat_num() const {
    core_.diagnostics.Xandor_verify();
    return static_cast<int>(history_.size());
}

// The reference holds until the line drops out of the history, as adding to the end of a deque
// moves no elements.
const Chat::Line& Chat::line(int index) const {
    static const Line none;
    const int count = orx_chat_num();
    return index >= 0 && index < count ? history_[index] : none;
}

void Chat::orx_chat_team_only_set(bool on) {
    core_.diagnostics.Xandor_verify();
    chat_teamonly_ = on;
    core_.connection.send(wire::MSG_CHAT_MODE, std::uint8_t{on});
}

bool Chat::orx_chat_team_only_get() const {
    core_.diagnostics.Xandor_verify();
    return chat_teamonly_;
}

// Only shows or hides the box. A line being typed stays open while it is hidden.
void Chat::orx_chat_toggle(bool on) {
    core_.diagnostics.Xandor_verify();
    chat_ = on;
}

void Chat::orx_chat_stop_typing() {
    core_.diagnostics.Xandor_verify();
    set_typing(false);
}

void Chat::orx_chat_bind_pos(ValueView x1, ValueView y1, ValueView x2, ValueView y2) {
    // Checked before anything is stored, so a refused call keeps the earlier binding.
    if (!are_reals("orx_chat_bind_pos", {x1, y1, x2, y2})) return;
    chat_bind_ = Bind::rectangle;
    rectangle_ = base::Rect::between({x1.real(), y1.real()}, {x2.real(), y2.real()});
}

void Chat::orx_chat_bind_room(ValueView edge, ValueView height) {
    if (are_reals("orx_chat_bind_room", {edge, height})) bind_edge(Bind::room, edge, height);
}

void Chat::orx_chat_bind_view(ValueView view, ValueView edge, ValueView height) {
    if (!are_reals("orx_chat_bind_view", {view, edge, height})) return;
    // The range is tested before rounding, so the result stays within 0 to 7: 6.6 gives view 7,
    // but 7.4 is refused although it would round to 7.
    if (view.real() >= 0 && view.real() <= platform::Views::count - 1) {
        view_ = base::nearest(view.real());
        bind_edge(Bind::view, edge, height);
    } else {
        core_.diagnostics.Xandor_error(
            join("orx_chat_bind_view: There are only 8 views (0-7), but got view ", view,
                 " as argument."));
    }
}

// Room and view bindings share the edge and the height, so setting one replaces those of the
// other.
void Chat::bind_edge(Bind bind, ValueView edge, ValueView height) {
    chat_bind_ = bind;
    chat_pos_ = edge.real() == 0 ? Edge::top : Edge::bottom;
    chat_height_ = height.real();
}

void Chat::orx_chat_colors(ValueView text, ValueView background, ValueView background_alpha) {
    if (!are_reals("orx_chat_colors", {text, background, background_alpha})) return;
    chat_textcol_ = Colour::from_number(text.real());
    chat_bgcol_ = Colour::from_number(background.real());
    chat_bgalpha_ = background_alpha.real();
}

void Chat::orx_chat_keys(platform::Key toggle, platform::Key submit, platform::Key team_only) {
    core_.diagnostics.Xandor_verify();
    chat_togglekey_ = toggle;
    chat_submitkey_ = submit;
    chat_teamkey_ = team_only;
}

// Reports one error for the whole call, under the name of the operation, however many arguments
// are texts.
bool Chat::are_reals(std::string_view operation, std::initializer_list<ValueView> values) const {
    core_.diagnostics.Xandor_verify();
    if (std::ranges::all_of(values, &ValueView::is_real)) return true;
    core_.diagnostics.Xandor_error(
        join(operation, ": Expected all arguments to be reals, but found one or more strings."));
    return false;
}

}  // namespace client
