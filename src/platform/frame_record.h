// What the passes of a frame drew in the window, call by call and in order. Where the window still
// holds the last frame and both frames begin with the same opaque copy over the whole window, the
// calls of a frame are held back and drawn only where the two frames differ: a pixel that only
// equal calls reach, in the same order, comes out as it was. A standing player changes a few small
// rectangles a frame, where the whole frame would be a hundred copies and blends.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/renderer.h"

namespace platform {

class FrameRecord {
public:
    /// `kept`: the window holds the last frame as it was recorded, so it has the same size.
    /// `window`: that size.
    void begin(bool kept, Size window);
    /// The window is drawn over, or was, in a way not recorded. Settle first.
    void lose() { now_.whole = true; }

    // Each is recorded, and held when this says so; the caller draws one that is not held at once.
    // `clip`: the clip it is drawn in. `reach`: the window's pixels that it may change.
    /// `base`: an opaque copy over the whole window, the first call of the frame.
    bool blit(Texture& texture, const Blit& how, const PixelRect& clip, const Rect& reach,
              bool base = false);
    bool fill(std::span<const PixelRect> rects, Pixel colour, const PixelRect& clip,
              const Rect& reach);
    bool shade(std::span<const Vertex> triangles, const PixelRect& clip, const Rect& reach);

    bool holding() const { return holding_; }
    /// Draws what is held, where this frame differs from the last or else all of it; from here on
    /// each call is drawn as it comes. The renderer's clip is left as the last call had it.
    void settle(Renderer& renderer);

    /// How many frames were drawn only where they differed from the one before.
    int partly_drawn() const { return partly_drawn_; }

private:
    struct Call {
        enum class Kind : std::uint8_t { blit, fill, shade };
        Kind kind = Kind::blit;
        bool base = false;
        Texture* texture = nullptr;
        std::uint64_t content = 0;
        Blit how;
        Pixel colour;
        /// Into the frame's rectangles or vertices.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        PixelRect clip;
        Rect reach;
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<PixelRect> rects;
        std::vector<Vertex> vertices;
        /// The window holds more, or other, than these calls drew.
        bool whole = true;
    };

    bool add(const Call& call);
    /// Covers the window, one pixel of the texture to each of it.
    bool is_base(const Call& call) const;
    /// Two calls draw the same pixels, the first in the last frame and the second in this one.
    bool same(const Call& was, const Call& now) const;
    /// Drawn whole wherever it is drawn: a copy that is stretched, turned or mirrored, and a
    /// shading, may take other pixels of their source where they are cut otherwise.
    static bool is_drawn_whole(const Call& call);
    /// False where drawing it all costs no more.
    bool find_changes();
    /// The whole pixels of the window that a reach touches.
    Rect in_window(const Rect& reach) const;
    void add_change(const Rect& reach);
    void merge_changes();
    /// Grows the changes over every call that must be drawn whole; true where one grew.
    bool take_in_whole_calls();
    void draw(Renderer& renderer, const Call& call, const PixelRect& clip) const;

    Frame was_;
    Frame now_;
    Size window_;
    bool holding_ = false;
    int partly_drawn_ = 0;
    /// Where this frame differs from the last: rectangles of whole pixels that don't overlap.
    std::vector<Rect> changes_;
};

}  // namespace platform
