// The fourteen events for which a game may name a script. A callback cannot be unset again.
#pragma once

#include "client/diagnostics.h"
#include "client/scripts.h"

namespace client {

/// Calling one that is not set does nothing and gives the default value.
template <class Signature>
class Callback {
public:
    // Lets a caller tell an unset callback from one that returned the default value.
    explicit operator bool() const { return body_ != nullptr; }

    auto operator()(const auto&... arguments) const {
        using Result = typename std::function<Signature>::result_type;
        // For a callback without a result, `Result()` is a void expression, so this one line
        // serves both kinds of signature.
        return body_ ? (*body_)(arguments...) : Result();
    }

private:
    // Only Callbacks can set the body; other code can just test and call.
    friend class Callbacks;

    // Points to a function that Scripts holds and does not own it, so that function must stay in
    // place for as long as the callback may be called.
    const std::function<Signature>* body_ = nullptr;
};

class Callbacks : base::Pinned {
public:
    Callbacks(const Scripts& scripts, Diagnostics& diagnostics)
        : scripts_(scripts), diagnostics_(diagnostics) {}

    Callback<script::ChatReceive> script_chat_recv;
    // Chat tests this one before calling it, since without a script a line may be sent, while the
    // default value would have to be judged as a verdict.
    Callback<script::ChatVerify> chat_verify_script;
    Callback<script::Text> script_kick;
    Callback<script::Text> script_noconnection;
    Callback<script::DrawChat> chat_colorscript;
    Callback<script::Presence> script_login;
    Callback<script::Presence> script_logout;
    Callback<script::PeerMessage> script_p2p;
    Callback<script::Room> script_room;
    Callback<script::Result> script_session;
    Callback<script::Plain> script_vs_end;
    Callback<script::Plain> script_vs_begin;
    Callback<script::Result> script_data_update_result;
    Callback<script::Text> script_auth_token;

    void orx_script_set_chat_receive(ValueView script) { set(script_chat_recv, script); }
    void orx_script_set_chat_verify(ValueView script) {
        // Runs only after a script was really set, not after a refused one.
        if (set(chat_verify_script, script)) diagnostics_.Xandor_verify();
    }
    void orx_script_set_kick(ValueView script) { set(script_kick, script); }
    void orx_script_set_connection_lost(ValueView script) { set(script_noconnection, script); }
    void orx_script_set_drawchat(ValueView script) { set(chat_colorscript, script); }
    void orx_script_set_login(ValueView script) { set(script_login, script); }
    void orx_script_set_logout(ValueView script) { set(script_logout, script); }
    void orx_script_set_p2p(ValueView script) { set(script_p2p, script); }
    void orx_script_set_roomid(ValueView script) { set(script_room, script); }
    void orx_script_set_session_change(ValueView script) { set(script_session, script); }
    void orx_script_set_vs_end(ValueView script) { set(script_vs_end, script); }
    void orx_script_set_vs_begin(ValueView script) { set(script_vs_begin, script); }
    void orx_script_set_data_update_result(ValueView script) {
        set(script_data_update_result, script);
    }
    void orx_script_set_authentication_token_received(ValueView script) {
        set(script_auth_token, script);
    }

private:
    // The signature is deduced from the callback, so each setter looks its script up under the
    // signature that its callback is called with. Gives false, with a report, for a text as well
    // as for an unknown script.
    template <class Signature>
    bool set(Callback<Signature>& callback, ValueView script) {
        // Checked first, so that a text is never read as a script number.
        if (!diagnostics_.expect(script.is_real(),
                                 "When calling a orx_script_* funcion, a real value is required. "
                                 "Please note that the script name should not be between quotes")) {
            return false;
        }
        // Scripts are named by number, which arrives as a real and is rounded to a whole one: 3.0
        // looks up script 3.
        const auto* body = scripts_.find<Signature>(base::nearest(script.real()));
        // A failed lookup leaves the earlier script in place.
        if (body) callback.body_ = body;
        return diagnostics_.expect(
            body != nullptr,
            "server_script_*: The script provided does not exist. Please make sure you haven't got "
            "a resource with the same name as the script");
    }

    const Scripts& scripts_;
    Diagnostics& diagnostics_;
};

}  // namespace client
