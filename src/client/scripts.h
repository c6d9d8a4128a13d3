// A game hands its callbacks to the client by script number. It defines each script once, with a
// number, a name and one of the signatures below; a script of another signature than a callback
// needs counts as missing there.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "client/instances.h"

namespace client {

inline constexpr int no_script = -1;

/// One line of the chat box, for a game that draws them itself.
struct DrawnChatLine {
    base::Vec2 position;
    std::string_view sender_name;
    PlayerId sender = 0;
    std::string_view text;
    double width = 0;
    double vertical_scale = 1;
    base::Colour colour;
};

namespace script {

using Plain = void();
/// Takes a result code or an id.
using Result = void(int);
using Text = void(std::string_view);
using ChatReceive = void(PlayerId sender, std::string_view text, base::Colour colour);
/// True lets the line go.
using ChatVerify = base::Value(std::string_view text);
using DrawChat = void(const DrawnChatLine& line);
/// The figure is null when no other-player object is set.
using Presence = void(PlayerId player, OtherFigure* figure);
using PeerMessage = void(int message_id, PlayerId sender, std::span<const base::Value> values);
using Room = platform::RoomId();

}  // namespace script

class Scripts {
public:
    template <class Signature>
    void define(int number, std::string name, std::function<Signature> body) {
        scripts_.try_emplace(number, Script{std::move(name), std::move(body)});
    }

    template <class Signature>
    const std::function<Signature>* find(int number) const {
        const auto found = scripts_.find(number);
        if (found == scripts_.end()) return nullptr;
        return std::any_cast<std::function<Signature>>(&found->second.body);
    }

    /// Null for a number that names no script.
    const std::string* name(int number) const {
        const auto found = scripts_.find(number);
        return found == scripts_.end() ? nullptr : &found->second.name;
    }

    /// Does nothing for a missing script.
    template <class Signature>
    void run(int number, const auto&... arguments) const {
        if (const auto* body = find<Signature>(number)) (*body)(arguments...);
    }

private:
    struct Script {
        std::string name;
        std::any body;
    };

    std::map<int, Script> scripts_;
};

}  // namespace client
