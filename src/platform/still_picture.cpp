/*
 * Draws a room's frame from a ready picture of its still parts, and falls back to drawing in full
 * when that picture turns out wrong. A frame first ages the looks of its instances, makes the
 * picture again if it is stale, copies the view's part of it and then goes through the layers.
 * During that last step the canvas reports each drawing back here, where it is noted so that
 * go_live can repeat it. The build number ties instances to the current picture: one marked with
 * it is in the picture, or was kept out of it.
 */
#include "platform/still_picture.h"

#include <cmath>
#include <utility>

#include "platform/stage.h"

namespace platform {
namespace {

/// How long an instance must look the same before it is drawn into the picture, so that one
/// which changes now and then does not make the picture again each time.
constexpr int settling_frames = 30;
/// Four bytes each: the largest room holds about a million.
constexpr double largest_picture = 2.0 * 1024 * 1024;
/// How far a thing drawn in turn is expected to move before the picture is made again.
constexpr double expected_motion = 16;

bool is_whole(double number) {
    return number == std::floor(number);
}

bool is_whole(const Rect& rect) {
    return is_whole(rect.left) && is_whole(rect.top) && is_whole(rect.right) &&
           is_whole(rect.bottom);
}

Look look_of(const Instance& instance, const Sprites& sprites) {
    const Sprite* sprite = sprites.find(instance.sprite_index);
    return {.sprite = sprite,
            .source = sprite ? sprite->frame_area(instance.image_index) : Rect{},
            .position = instance.position,
            .scale = instance.image_scale,
            .angle = instance.image_angle,
            .blend = instance.image_blend,
            .alpha = instance.image_alpha};
}

/// In the room, with a pixel to spare on each side.
Rect area_of(const Look& look) {
    // A scale of -1 swaps the corners: at x 100 with origin 8 and width 32 they are 108 and 76,
    // which the spare pixel widens to 109 and 75. The angle is left out, so this fits only looks
    // that passed is_eligible.
    const Vec2 corner = look.position - look.sprite->origin * look.scale;
    const Rect exact = Rect::between(corner, corner + look.source.size() * look.scale);
    return Rect{std::floor(exact.left), std::floor(exact.top), std::ceil(exact.right),
                std::ceil(exact.bottom)}
        .grown(1);
}

bool overlaps_any(std::span<const Rect> areas, const Rect& area) {
    return std::ranges::any_of(areas, [&](const Rect& other) { return other.overlaps(area); });
}

}  // namespace

bool StillPicture::draw(Canvas& canvas, Ground& ground, const Room& room,
                        std::span<const Layer> layers, Stage& stage, bool single_view) {
    if (!applies(canvas, room, single_view)) return false;
    const Rect view = canvas.visible_area();
    // A view inside the room leaves this at the room's own rectangle, so scrolling there keeps the
    // picture. A view past an edge changes it, and the picture is made again as that view moves.
    const Rect wanted = hull(Rect::at({}, room.size.vec()), view);
    if (std::max(wanted.width(), wanted.height()) > max_texture_side ||
        wanted.width() * wanted.height() > largest_picture) {
        return false;
    }

    note_looks(layers, canvas.sprites_);
    // Zero in a room's first frame, so the first build waits for the 31st. An instance that has
    // looked the same since that first frame has counted to 30 by then too, and can go straight
    // in.
    frames_in_room_ = room_ == &room ? std::min(frames_in_room_ + 1, settling_frames) : 0;
    room_ = &room;
    if (is_stale(canvas, room, wanted, layers)) {
        // The first frames of a room unpack its pictures, and little in it has settled yet.
        if (frames_in_room_ < settling_frames) return false;
        build(canvas, ground, room, wanted, layers);
    }
    if (!canvas.exists(picture_)) return false;

    // From room to picture coordinates: with the area's left at -20, a view at 100 is copied from
    // 120.
    copy(canvas, view.moved(-area_.top_left()), canvas.pass_.port);
    canvas_ = &canvas;
    ground_ = &ground;
    draw_layers(layers, stage);
    canvas_ = nullptr;
    return true;
}

void StillPicture::copy(Canvas& canvas, const Rect& part, const Rect& port) {
    canvas.put_blit(*picture_.texture_,
                    {.source = Canvas::snap(part), .destination = Canvas::snap(port)}, true);
}

bool StillPicture::applies(Canvas& canvas, const Room& room, bool single_view) {
    const Canvas::Pass& pass = canvas.pass_;
    if (!enabled || !single_view || pass.port.empty() || pass.scale != Vec2{1, 1} ||
        !is_whole(pass.offset.x) || !is_whole(pass.offset.y) || !is_whole(pass.port)) {
        return false;
    }
    // What a translucent backdrop is drawn over is the last frame.
    return room.backdrop == SpriteId::none || is_opaque(canvas.sprites_, room.backdrop);
}

// Looks at frame 0, clipped to the image so that no pixel outside it is read. The answer is kept
// for each sprite, which saves unpacking the strip every frame.
bool StillPicture::is_opaque(const Sprites& sprites, SpriteId backdrop) {
    const Sprite* sprite = sprites.find(backdrop);
    if (!sprite) return true;
    const auto known =
        std::ranges::find(opaque_backdrops_, sprite, &std::pair<const Sprite*, bool>::first);
    if (known != opaque_backdrops_.end()) return known->second;
    const Image image = sprite->strip.unpack();
    const Rect frame = intersection(sprite->frame_area(0), Rect::at({}, image.size.vec()));
    bool opaque = true;
    for (int y = base::truncate(frame.top); y < frame.bottom; ++y) {
        for (int x = base::truncate(frame.left); x < frame.right; ++x) {
            opaque = opaque && image.at(x, y).alpha == 255;
        }
    }
    opaque_backdrops_.emplace_back(sprite, opaque);
    return opaque;
}

void StillPicture::note_looks(std::span<const Layer> layers, const Sprites& sprites) {
    for (const Layer& layer : layers) {
        Instance& instance = *layer.instance;
        if (!instance.draws_by_default_) continue;
        const Look look = look_of(instance, sprites);
        if (look == instance.last_look_) {
            instance.still_frames_ = std::min(instance.still_frames_ + 1, settling_frames);
        } else {
            instance.last_look_ = look;
            instance.still_frames_ = 0;
        }
    }
}

bool StillPicture::is_eligible(const Instance& instance) {
    const Look& look = instance.last_look_;
    return instance.draws_by_default_ && instance.still_frames_ >= settling_frames && look.sprite &&
           look.angle == 0 && std::abs(look.scale.x) == 1 && std::abs(look.scale.y) == 1 &&
           is_finite(look.position);
}

// Walks the layers alongside baked_, so that a kept instance which has gone, changed places or
// changed its look shows up. With 4, 7, 9 baked, layers 4, 9 fail at the second, and layers 4, 7
// leave next at 2 of 3.
bool StillPicture::is_stale(const Canvas& canvas, const Room& room, const Rect& wanted,
                            std::span<const Layer> layers) const {
    if (stale_ || built_for_ != &room || area_ != wanted || !canvas.exists(picture_)) return true;
    std::size_t next = 0;
    for (const Layer& layer : layers) {
        const Instance& instance = *layer.instance;
        if (is_baked(instance)) {
            if (next == baked_.size() || baked_[next] != instance.id() ||
                instance.last_look_ != instance.baked_look_) {
                return true;
            }
            ++next;
        } else if (is_eligible(instance) && instance.kept_out_of_ != number_) {
            // It has settled since the build and can go in now. One that the build kept out bears
            // its number, or the picture would be made again every frame.
            return true;
        }
    }
    return next != baked_.size();
}

void StillPicture::build(Canvas& canvas, Ground& ground, const Room& room, const Rect& wanted,
                         std::span<const Layer> layers) {
    // A new number takes every instance out of the old picture at once, as is_baked compares
    // against it.
    ++number_;
    baked_.clear();
    stale_ = false;
    built_for_ = &room;
    area_ = wanted;
    const Size size{base::truncate(area_.width()), base::truncate(area_.height())};
    if (!canvas.exists(picture_) || picture_.size() != size) {
        picture_ = {};
        picture_ = canvas.create_surface(size, true);
    }
    const auto redirection = canvas.draw_into(picture_, area_.top_left());
    ground.draw(canvas, room);
    // Where what is drawn in turn is expected, nothing in front of it is kept.
    covered_.clear();
    for (const Layer& layer : layers) {
        Instance& instance = *layer.instance;
        if (!is_eligible(instance)) {
            if (!instance.drawn_area_.empty()) {
                // One last drawn from 100 to 132 is expected anywhere from 84 to 148, so a still
                // instance in front of it at 140 stays out.
                covered_.push_back(instance.drawn_area_.grown(expected_motion));
            }
            continue;
        }
        const Look& look = instance.last_look_;
        const Rect area = area_of(look);
        if (overlaps_any(covered_, area)) {
            // It will be drawn in its turn as well, on top of the whole picture, so whatever
            // overlaps it further on has to stay out too.
            instance.kept_out_of_ = number_;
            covered_.push_back(area);
            continue;
        }
        draw_look(canvas, look);
        instance.baked_in_ = number_;
        instance.baked_look_ = look;
        baked_.push_back(instance.id());
    }
}

void StillPicture::draw_look(Canvas& canvas, const Look& look) {
    canvas.draw_picture(look.sprite->strip, look.source, look.position, look.sprite->origin,
                        {look.scale, look.angle, look.blend, look.alpha});
}

void StillPicture::draw_layers(std::span<const Layer> layers, Stage& stage) {
    live_ = false;
    steps_.clear();
    noted_.clear();
    rects_.clear();
    vertices_.clear();
    covered_.clear();
    canvas_->watch(this);
    const auto draw = [this](Instance& instance) { instance.on_draw(*canvas_); };
    for (const Layer& layer : layers) {
        Instance& instance = *layer.instance;
        const bool shown = instance.exists() && instance.visible;
        if (!live_ && is_baked(instance)) {
            // Its draw event would not run, or would draw something else, or over what the
            // picture does not hold.
            const Look& look = instance.baked_look_;
            // The look is worked out afresh, because draw events earlier in this pass may have
            // changed the instance since note_looks.
            if (shown && look_of(instance, canvas_->sprites_) == look &&
                !overlaps_any(covered_, area_of(look))) {
                steps_.push_back({&look, noted_.size()});
                continue;
            }
            go_live();
        }
        if (!shown) continue;
        if (live_) {
            stage.run(instance, draw);
            continue;
        }
        // Pushed before the event runs: should the drawing be interrupted, go_live replays what
        // this step has noted up to then, and the rest of the event goes straight to the canvas.
        steps_.push_back({nullptr, noted_.size()});
        reach_ = {};
        stage.run(instance, draw);
        // If the pass went live midway, reach_ covers only part of the drawing.
        if (live_) continue;
        instance.drawn_area_ = reach_;
        if (!reach_.empty()) covered_.push_back(reach_);
    }
    canvas_->watch(nullptr);
}

void StillPicture::go_live() {
    if (std::exchange(live_, true)) return;
    // Has to come before the drawing below, which would otherwise be added to the very notes being
    // replayed.
    canvas_->watch(nullptr);
    // What is drawn again is not recorded.
    canvas_->lose_record();
    stale_ = true;
    ++redrawn_;
    // The ground is baked already, so its drawing frees no texture that a step below uses.
    ground_->draw(*canvas_, *room_);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        if (step.baked) {
            draw_look(*canvas_, *step.baked);
            continue;
        }
        // A step's notes end where the next step's begin: with steps at 0, 3 and 3 and five notes,
        // the first replays 0 to 2 and the last 3 and 4.
        const std::size_t end = i + 1 < steps_.size() ? steps_[i + 1].first : noted_.size();
        for (std::size_t k = step.first; k < end; ++k) replay(noted_[k]);
    }
}

void StillPicture::replay(const Noted& noted) {
    Renderer& renderer = canvas_->renderer_;
    switch (noted.kind) {
        case Noted::Kind::blit: renderer.blit(*noted.texture, noted.how); break;
        case Noted::Kind::fill:
            renderer.fill(std::span(rects_).subspan(noted.first, noted.count), noted.colour);
            break;
        case Noted::Kind::shade:
            renderer.shade(std::span(vertices_).subspan(noted.first, noted.count));
            break;
    }
}

// Cuts to the port, then takes off the pass's offset to get room coordinates, which needs no
// division because applies insists on a scale of 1. With an offset of 50, pixels 110 to 120 become
// 60 to 70.
void StillPicture::reach(const Rect& pixels) {
    const Canvas::Pass& pass = canvas_->pass_;
    const Rect shown = intersection(pixels, pass.port);
    if (shown.empty()) return;
    const Rect in_room = shown.moved(-pass.offset);
    reach_ = reach_.empty() ? in_room : hull(reach_, in_room);
}

void StillPicture::blitted(Texture& texture, const Blit& how) {
    noted_.push_back({Noted::Kind::blit, &texture, how, {}, 0, 0});
    reach(Canvas::reach(how));
}

void StillPicture::filled(std::span<const PixelRect> rects, Pixel colour) {
    // Kept by index, not by pointer, because rects_ may move in memory as it grows.
    noted_.push_back({Noted::Kind::fill, nullptr, {}, colour, rects_.size(), rects.size()});
    rects_.insert(rects_.end(), rects.begin(), rects.end());
    reach(Canvas::reach(rects));
}

void StillPicture::shaded(std::span<const Vertex> triangles) {
    noted_.push_back({Noted::Kind::shade, nullptr, {}, {}, vertices_.size(), triangles.size()});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    reach(Canvas::reach(triangles));
}

}  // namespace platform
