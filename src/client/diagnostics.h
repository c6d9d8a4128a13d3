// How the client complains. A game's mistake gets an error box, unless the game has hidden those,
// and the call has no effect. Oddities in what the service sends are skipped, and show only in the
// log or in a debug run.
#pragma once

#include <concepts>
#include <string>

#include "base/value.h"
#include "platform/runtime.h"

namespace client {

using base::ValueView;

/// Texts and numbers, one after the other.
template <class... Parts>
std::string join(const Parts&... parts) {
    const auto text_of = []<class Part>(const Part& part) {
        if constexpr (std::integral<Part> || std::is_enum_v<Part>) {
            return std::to_string(static_cast<std::int64_t>(part));
        } else {
            return ValueView(part).to_text();
        }
    };
    return (text_of(parts) + ...);
}

class Diagnostics : base::Pinned {
public:
    explicit Diagnostics(platform::Runtime& runtime)
        : runtime_(runtime), debugging_(runtime.options.debug) {}

    void orx_debug_hide_errors() { show_errors_ = false; }
    bool show_errors() const { return show_errors_; }
    /// Turns on a few log lines that otherwise only a debug run writes.
    void orx_debug_enable() { debugging_ = true; }
    bool debugging() const { return debugging_; }

    void Xandor_error(std::string_view text) const {
        if (show_errors_) runtime_.dialogs.error(std::string(text));
    }
    /// Gives `holds` back, after the error if it is false.
    bool expect(bool holds, std::string_view error) const {
        if (!holds) Xandor_error(error);
        return holds;
    }

    void mark_set_up() { set_up_ = true; }
    bool is_set_up() const { return set_up_; }
    /// Complains, even with errors hidden, until `orx_settings` has run. The caller goes on.
    void Xandor_verify() const {
        if (set_up_) return;
        runtime_.dialogs.error("orx_settings wasn't called before calling an other script!");
    }

    void log(const auto&... parts) const { runtime_.log.debug(join(parts...)); }
    /// Logs while errors are shown.
    void note(const auto&... parts) const {
        if (show_errors_) log(parts...);
    }
    /// Logs in a debug run.
    void trace(const auto&... parts) const {
        if (runtime_.options.debug) log(parts...);
    }
    /// An error box in a debug run.
    void anomaly(const auto&... parts) const {
        if (runtime_.options.debug) runtime_.dialogs.error(join(parts...));
    }

private:
    platform::Runtime& runtime_;
    bool debugging_;
    bool show_errors_ = true;
    bool set_up_ = false;
};

}  // namespace client
