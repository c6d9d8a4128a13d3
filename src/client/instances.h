// The fields that the client writes on a game's instances. A game derives the classes of its shared
// objects, its player and its other-player figure from these.
#pragma once

#include <cstdint>
#include <string>

#include "base/text.h"
#include "base/value.h"
#include "platform/instance.h"
#include "wire/messages.h"

namespace client {

using wire::PlayerId;

/// Names a synced instance on every client: 1000000 plus the number that travels.
enum class SyncId : int { none = -1 };

using VariableMap = base::TextMap<base::Value>;

/// The user event in which a synced instance may read its `variable_map`.
inline constexpr int synced_variables_notice = 12;

/// Travels as "timeline_index", "timeline_position" and "timeline_speed". The runtime plays no
/// timelines: what these mean is up to the game.
struct Timeline {
    double index = -1;
    double position = 0;
    double speed = 1;
};

/// A plain instance can be synced too; it just has no use for these fields.
class SharedInstance : public platform::Instance {
public:
    /// Who synced it; 0 until then. It does not follow a handover: `orx_instance_get_owner` does.
    PlayerId owner = 0;
    SyncId syncID = SyncId::none;
    Timeline timeline;
    /// Null outside the synced variables notice.
    const VariableMap* variable_map = nullptr;

    /// From `variable_map`; 0 for a name that it lacks. A peer may send anything here.
    base::ValueView synced_variable(std::string_view name) const {
        if (!variable_map) return {};
        const auto found = variable_map->find(name);
        return found == variable_map->end() ? base::ValueView{} : found->second.view();
    }
};

/// The class of the player object.
class Figure : public platform::Instance {
public:
    PlayerId player_id = 0;
};

/// The class of the other-player object. Its fields are filled in after `on_create`.
class OtherFigure : public Figure {
public:
    std::string name;
    platform::RoomId room_id = platform::RoomId::first;
    std::string last_chat_message;
    /// In milliseconds.
    std::int64_t last_chat_time = 0;
    base::Colour last_chat_color;
};

}  // namespace client
