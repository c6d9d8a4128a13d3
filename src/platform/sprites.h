#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets.h"

namespace platform {

/// The sprites of one run, by number.
class Sprites {
public:
    explicit Sprites(const Assets& assets) : sprites_(assets.sprites) {}

    const Sprite* find(SpriteId id) const {
        const auto index = static_cast<std::size_t>(id);
        return index < sprites_.size() ? sprites_[index].get() : nullptr;
    }
    /// Of one frame; zero for a number that names nothing.
    Vec2 size(SpriteId id) const;

    /// Gives a sprite the one frame in a PNG file, keeping its name and origin. False when there
    /// is no such sprite or picture.
    bool replace(SpriteId id, const std::filesystem::path& file);

private:
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    /// Textures are cached by their sprite's address, which must not come up again.
    std::vector<std::shared_ptr<const Sprite>> replaced_;
};

}  // namespace platform
