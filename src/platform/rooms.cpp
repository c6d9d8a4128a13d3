/*
 * Looks rooms up by id and records requests about them, which `Runtime` carries out later.
 */
#include "platform/rooms.h"

namespace platform {

const Room* Rooms::find(RoomId id) const {
    const auto index = static_cast<std::size_t>(id);
    // A negative id becomes a huge index, so it gives null too.
    return index < rooms_.size() ? &rooms_[index] : nullptr;
}

void Rooms::go_to(RoomId id) {
    if (find(id)) next_ = id;
}

void Rooms::set_views(RoomId id, const Views& views) {
    if (find(id)) views_[to_number(id)] = views;
}

}  // namespace platform
