/*
 * Looks up sprite sizes and swaps single sprites for pictures from files, within this run's own
 * list of shared pointers.
 */
#include "platform/sprites.h"

#include "base/file.h"

namespace platform {

Vec2 Sprites::size(SpriteId id) const {
    const Sprite* sprite = find(id);
    return sprite ? sprite->size.vec() : Vec2{};
}

bool Sprites::replace(SpriteId id, const std::filesystem::path& file) {
    const Sprite* old = find(id);
    if (!old) return false;

    Sprite sprite{.name = old->name, .origin = old->origin};
    try {
        // Loading comes before the list is touched, so a failure leaves the old sprite in place.
        sprite.strip = Picture::load(file);
    } catch (const base::FileError&) {
        return false;
    }
    sprite.size = sprite.strip.size();
    sprite.box = Rect::at({}, sprite.size.vec());

    auto& slot = sprites_[to_number(id)];
    replaced_.push_back(std::move(slot));
    slot = std::make_shared<const Sprite>(std::move(sprite));
    return true;
}

}  // namespace platform
