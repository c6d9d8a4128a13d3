// Message ids are written as numbers in these tests, so that they check the names as well.
#pragma once

#include <gmock/gmock.h>

#include "peer/client_rig.h"

namespace client {

namespace object = peer::object;
using peer::framed_size;
using peer::message;
using peer::Token;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using wire::PlayerRef;

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using Raw = std::vector<std::uint8_t>;

/// A variable record that spells its name out.
inline Raw named(std::string_view name, ValueView value) {
    wire::Writer record;
    record.u8(value.is_real()).Xandor_writestring(name);
    value.is_real() ? record.f64(value.real()) : record.Xandor_writestring(value.text());
    return {record.written().begin(), record.written().end()};
}

/// Notes the toasts, and the results that reach the windows, among the `calls` of the scripts.
class Offline : public testing::Test, public peer::ClientRig, public Windows {
public:
    static constexpr int result_script = 2;
    static constexpr int text_script = 3;
    static constexpr int plain_script = 4;

    explicit Offline(const support::RigSetup& setup = {}) : ClientRig(setup) {
        client.windows = this;
        Scripts& scripts = client.scripts;
        scripts.define<script::Result>(result_script, "result", [this](int n) { note(n); });
        scripts.define<script::Text>(text_script, "text", [this](auto text) { note(text); });
        scripts.define<script::Plain>(plain_script, "plain", [this] { note("plain"); });
    }

    int window_steps = 0;
    int window_draws = 0;
    /// Runs in the windows' tick.
    std::function<void()> on_window_step;

    void note(const auto&... parts) { calls_.push_back(join(parts...)); }
    /// Runs a frame, then gives what was noted since the last call.
    std::vector<std::string> calls() {
        run();
        return std::exchange(calls_, {});
    }
    std::vector<std::string> errors() { return dialogs.take_errors(); }

    /// The text of the error box with which `action` ends the game.
    std::string fatal(const std::function<void()>& action) {
        try {
            action();
        } catch (const platform::GameEnded& end) {
            errors();
            return end.error.value_or("");
        }
        return "(the game went on)";
    }

    void XWindow_totalstep() override {
        ++window_steps;
        if (on_window_step) on_window_step();
    }
    void XWindow_totaldraw() override { ++window_draws; }
    void orx_show_message(std::string_view text) override { note("toast ", text); }
    void XHandler_login_callback(int code) override { note("login window ", code); }
    void XHandler_register_callback(int code) override { note("register window ", code); }

private:
    std::vector<std::string> calls_;
};

class Online : public Offline {
public:
    explicit Online(const support::RigSetup& setup = {}) : Offline(setup) { log_in(); }
};

}  // namespace client
