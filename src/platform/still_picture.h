// What does not change between frames, drawn once: the ground with its backdrop, and every instance
// that keeps the default draw and has looked the same for a while, in one opaque picture that
// holds the room and what the view shows around it. A frame copies the view's part of it, then
// draws the rest in their turn. That gives the same pixels as drawing all in turn wherever nothing
// drawn in turn lies under a kept instance, so each kept instance is checked at its turn: should it
// have changed, or overlap what was drawn in turn before it, the frame is drawn again in full from
// what the pass has drawn so far, which is noted for that, and the picture is made again without
// it.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/ground.h"
#include "platform/instance.h"

namespace platform {

class Stage;

struct Layer {
    double depth;
    Instance* instance;
};

class StillPicture final : DrawWatcher {
public:
    /// Off, every frame is drawn in full.
    bool enabled = true;

    /// The world pass of a frame, its layers in order, as `Instance::on_draw` would draw them.
    /// False, having drawn nothing, where the picture does not apply: more than one view, a view
    /// that is scaled or off the pixel grid, a backdrop that is not opaque, a picture too large.
    bool draw(Canvas& canvas, Ground& ground, const Room& room, std::span<const Layer> layers,
              Stage& stage, bool single_view);

    /// How many instances the picture holds.
    std::size_t kept() const { return baked_.size(); }
    /// How many passes had to be drawn again in full.
    int redrawn() const { return redrawn_; }
    /// How many times the picture has been made.
    int built() const { return number_; }

private:
    struct Noted {
        enum class Kind { blit, fill, shade };
        Kind kind;
        Texture* texture;
        Blit how;
        Pixel colour;
        std::size_t first;
        std::size_t count;
    };
    /// A layer drawn in the pass so far.
    struct Step {
        /// Null for one drawn in its turn, whose drawing is noted from `first` on.
        const Look* baked;
        std::size_t first;
    };

    bool applies(Canvas& canvas, const Room& room, bool single_view);
    bool is_opaque(const Sprites& sprites, SpriteId backdrop);
    static void note_looks(std::span<const Layer> layers, const Sprites& sprites);
    static bool is_eligible(const Instance& instance);
    bool is_stale(const Canvas& canvas, const Room& room, const Rect& wanted,
                  std::span<const Layer> layers) const;
    void build(Canvas& canvas, Ground& ground, const Room& room, const Rect& wanted,
               std::span<const Layer> layers);
    static void draw_look(Canvas& canvas, const Look& look);
    /// The view's part of the picture into the pass's port.
    void copy(Canvas& canvas, const Rect& part, const Rect& port);
    void draw_layers(std::span<const Layer> layers, Stage& stage);
    bool is_baked(const Instance& instance) const { return instance.baked_in_ == number_; }
    /// Draws the pass again as it would have been drawn in full, and goes on that way.
    void go_live();
    void replay(const Noted& noted);
    /// Adds to what the layer being drawn covers.
    void reach(const Rect& pixels);

    void blitted(Texture& texture, const Blit& how) override;
    void filled(std::span<const PixelRect> rects, Pixel colour) override;
    void shaded(std::span<const Vertex> triangles) override;
    void interrupted() override { go_live(); }

    Surface picture_;
    /// In the room: what the picture shows.
    Rect area_;
    const Room* built_for_ = nullptr;
    /// The room of the last frame, and for how many frames it has been drawn.
    const Room* room_ = nullptr;
    int frames_in_room_ = 0;
    int number_ = 0;
    std::vector<InstanceId> baked_;
    bool stale_ = false;
    int redrawn_ = 0;
    std::vector<std::pair<const Sprite*, bool>> opaque_backdrops_;

    // The pass under way.
    Canvas* canvas_ = nullptr;
    Ground* ground_ = nullptr;
    bool live_ = false;
    std::vector<Step> steps_;
    std::vector<Noted> noted_;
    std::vector<PixelRect> rects_;
    std::vector<Vertex> vertices_;
    /// In the room: what the layers drawn in turn covered, one each.
    std::vector<Rect> covered_;
    Rect reach_;
};

}  // namespace platform
