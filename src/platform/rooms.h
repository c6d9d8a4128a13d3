// The rooms in their fixed order. A change takes effect after the event that asked for it (asked
// during a room's creation, once all its objects stand), and the last request wins. Leaving a room
// runs the room-end events, then ends what is not persistent without destroy events; entering one
// starts what it places, then runs the room-start events.
#pragma once

#include <optional>
#include <vector>

#include "platform/assets.h"
#include "platform/display.h"

namespace platform {

class Rooms : base::Pinned {
public:
    explicit Rooms(const Assets& assets) : rooms_(assets.rooms), views_(rooms_.size()) {}

    int count() const { return static_cast<int>(rooms_.size()); }
    const Room* find(RoomId id) const;

    RoomId current() const { return current_; }
    const Room& room() const { return *find(current_); }
    Vec2 size() const { return room().size.vec(); }
    Vec2 centre() const { return size() / 2; }

    /// A room that does not exist is ignored.
    void go_to(RoomId id);
    void go_to_next() { go_to(RoomId{to_number(current_) + 1}); }
    void go_to_previous() { go_to(RoomId{to_number(current_) - 1}); }
    void restart() { go_to(current_); }
    /// Whether a change waits for the end of this event.
    bool is_changing() const { return next_.has_value(); }

    /// The views that a room has from its next entry on, in place of those of its map.
    void set_views(RoomId id, const Views& views);

private:
    friend class Runtime;

    const std::vector<Room>& rooms_;
    std::vector<std::optional<Views>> views_;
    RoomId current_ = RoomId::first;
    std::optional<RoomId> next_;
};

}  // namespace platform
