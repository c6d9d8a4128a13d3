// What the game loads from its assets folder: manifest.json and the PNG strips, Tiled maps and
// sounds that it lists (docs/assets.md). Loading checks everything, so that a fault stops the
// start and not the play. Assets never change; several runtimes may share them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace platform {

struct Sprite {
    std::string name;
    /// Of one frame.
    Size size;
    int frames = 1;
    /// Both from the frame's top-left corner.
    Vec2 origin;
    Rect box;
    /// The frames from left to right, in one row or several.
    Picture strip;

    /// Where a frame lies in the strip. The number loses its fraction and wraps.
    Rect frame_area(double frame) const;
};

/// A font of the machine. DejaVu stands in for a family that is not installed.
struct SystemFont {
    std::string family;
    /// In points, at 96 to the inch.
    double size = 12;
    bool bold = false;
    bool italic = false;
    /// Characters outside the range are spaced like a blank.
    char32_t first = 32;
    char32_t last = 0x10FFFF;
};

struct Sound {
    std::string name;
    std::filesystem::path file;
};

/// An object that a room creates.
struct Placement {
    std::string object;
    Vec2 position;
    /// Of an object placed as a picture: it stands in for the type's own sprite.
    SpriteId sprite = SpriteId::none;
    /// Of an object placed as a rectangle: its collision box, relative to its top-left corner.
    std::optional<Rect> mask;
    bool mirrored = false;
};

struct Tile {
    const Picture* sheet = nullptr;
    int source_x = 0;
    int source_y = 0;
    int x = 0;
    int y = 0;
    bool flip_x = false;
    bool flip_y = false;
};

struct Room {
    std::string name;
    std::filesystem::path file;
    Size size;
    Colour background;
    /// Repeated wherever the view shows no tiles, beyond the room's edges too.
    SpriteId backdrop = SpriteId::none;
    /// The object that view 0 keeps in its middle; without one the whole room fills the window.
    std::string follow;
    Size tile_size;
    /// From the lowest layer to the highest.
    std::vector<Tile> tiles;
    std::vector<Placement> placements;
};

struct Assets {
    /// By number, null where no sprite has it.
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::map<FontId, SystemFont> fonts;
    std::map<SoundId, Sound> sounds;
    std::vector<Room> rooms;
    /// What the rooms' tiles point into.
    std::map<std::filesystem::path, std::shared_ptr<const Picture>> tile_sheets;
};

/// Throws `base::FileError`.
Assets load_assets(const std::filesystem::path& folder);

/// The assets folder of the running program, installed or in its build tree.
std::filesystem::path find_assets();

}  // namespace platform
