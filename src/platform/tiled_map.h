#pragma once

#include <filesystem>
#include <map>

#include "platform/assets.h"

namespace platform {

/// Reads Tiled JSON maps into rooms, sharing the tile sets among them.
class MapLoader {
public:
    /// `sprite_files` tells which sprite each picture file of the manifest is.
    MapLoader(Assets& assets, const std::map<std::filesystem::path, SpriteId>& sprite_files)
        : assets_(assets), sprite_files_(sprite_files) {}

    /// Throws `base::FileError`.
    Room load(const std::filesystem::path& file);

private:
    /// Either one sheet of ground tiles or a collection of sprites.
    struct TileSet {
        const Picture* sheet = nullptr;
        Size tile_size;
        std::map<int, SpriteId> sprites;
    };

    class Reader;

    Assets& assets_;
    const std::map<std::filesystem::path, SpriteId>& sprite_files_;
    std::map<std::filesystem::path, TileSet> tile_set_files_;
};

}  // namespace platform
