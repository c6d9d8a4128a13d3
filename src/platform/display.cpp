/*
 * Maps points between window, overlay and room, and directs each frame's drawing either into its
 * own surface or straight into the window. `begin_frame` makes that choice and notes the views;
 * the world and overlay passes then draw the frame, `window_pass` copies a separate surface into
 * the window, and `present` shows the result. All passes go by `direct_`, so `hold_frame` and
 * `release_frame`, which change it in mid-frame, move the picture along with it.
 */
#include "platform/display.h"

#include <utility>

namespace platform {
namespace {

Rect whole(Size size) {
    return Rect::at({}, size.vec());
}

/// Where a point of one rectangle falls when that is stretched over another.
Vec2 mapped(Vec2 point, const Rect& from, const Rect& to) {
    // An empty source would mean dividing by zero, so every point falls on the target's corner.
    if (from.empty()) return to.top_left();
    return to.top_left() + (point - from.top_left()) * (to.size() / from.size());
}

Size usable(Size size) {
    return {std::clamp(size.width, 1, max_texture_side),
            std::clamp(size.height, 1, max_texture_side)};
}

// A view of 320 centred on 100 in a room of 1000 would start at -60 and is held at 0. In a room of
// 200 the slack is -120, so it starts at -60 and the room sits in its middle. That case is split
// off because `std::clamp` needs its bounds in order.
double follow(double centre, double view_side, double room_side) {
    const double slack = room_side - view_side;
    return std::round(slack < 0 ? slack / 2 : std::clamp(centre - view_side / 2, 0.0, slack));
}

}  // namespace

Display::Display(Window& window, Renderer& renderer, Canvas& canvas, Size first_size)
    : window_(window),
      renderer_(renderer),
      canvas_(canvas),
      room_size_(first_size),
      surface_size_(usable(first_size)) {
    set_window_size(first_size);
}

// Compares with the size last asked for, not the window's own, so repeating a request does not
// undo a resize made from outside.
void Display::set_window_size(Size size) {
    if (std::exchange(wanted_window_size_, size) != size) window_.resize(usable(size));
}

void Display::set_surface_size(Size size) {
    surface_size_ = usable(size);
}

void Display::set_overlay_size(Size size) {
    overlay_size_ = usable(size);
}

void Display::enter_room(Size room_size, const Views& room_views) {
    room_size_ = room_size;
    views = room_views;
    // Nothing of this room has been seen, so until its first picture the pointer is read through
    // the views that will draw it.
    drawn_.reset();
}

void Display::centre_view(View& view, Vec2 centre) const {
    if (!is_finite(centre)) return;
    const Vec2 size = view.area.size();
    view.area = Rect::at(
        {follow(centre.x, size.x, room_size_.width), follow(centre.y, size.y, room_size_.height)},
        size);
}

View Display::Framing::effective_view(int number) const {
    if (views.enabled) return views.list[number];
    return {.visible = number == 0, .area = whole(room_size), .port = whole(room_size)};
}

bool Display::Framing::is_drawn(int number) const {
    return views.enabled ? views.list[number].visible : number == 0;
}

// The hull of the drawn ports is stretched over `area`, and this port takes its share: of two
// ports at 0 to 320 and 320 to 640, the second gets 640 to 1280 of an area 1280 wide. Starting
// from the view's own port gives a hidden view a place too, which `room_to_window` needs for view
// 0.
Rect Display::Framing::port_within(int number, const Rect& area) const {
    const Rect port = effective_view(number).port;
    Rect all = port;
    for (int other = 0; other < Views::count; ++other) {
        if (is_drawn(other)) all = hull(all, effective_view(other).port);
    }
    return Rect::between(mapped(port.top_left(), all, area),
                         mapped(port.bottom_right(), all, area));
}

// Lower numbers win where ports overlap. A point outside every port is carried on past the edge of
// the first drawn view, not clamped to it, and with no view drawn it comes back unchanged.
Vec2 Display::Framing::window_to_room(Vec2 point, const Rect& picture) const {
    std::optional<Vec2> outside;
    for (int number = 0; number < Views::count; ++number) {
        if (!is_drawn(number)) continue;
        const Rect port = port_within(number, picture);
        const Vec2 in_room = mapped(point, port, effective_view(number).area);
        if (port.contains(point)) return in_room;
        if (!outside) outside = in_room;
    }
    return outside.value_or(point);
}

bool Display::is_drawn(int number) const {
    return framing().is_drawn(number);
}

Rect Display::picture() const {
    const Vec2 window = window_.size().vec();
    const Vec2 ratio = window / surface_size_.vec();
    // The smaller ratio keeps the whole surface visible: 320 by 240 in a window of 1000 by 600 has
    // ratios 3.125 and 2.5, so it becomes 800 by 600 with bars of 100 at the left and right.
    const Vec2 exact = surface_size_.vec() * std::min(ratio.x, ratio.y);
    const Vec2 size{std::round(exact.x), std::round(exact.y)};
    return Rect::at({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)},
                    size);
}

Vec2 Display::window_to_overlay(Vec2 point) const {
    return mapped(point, picture(), whole(overlay_size()));
}

Vec2 Display::overlay_to_window(Vec2 point) const {
    return mapped(point, whole(overlay_size()), picture());
}

Vec2 Display::window_to_room(Vec2 point) const {
    return framing().window_to_room(point, picture());
}

Vec2 Display::window_to_drawn_room(Vec2 point) const {
    return drawn_ ? drawn_->window_to_room(point, picture()) : window_to_room(point);
}

Vec2 Display::room_to_window(Vec2 point) const {
    return mapped(point, effective_view(0).area, port_within(0, picture()));
}

void Display::begin_frame(bool covered) {
    drawing_ = framing();
    under_cursor_.reset();
    const bool was_direct = direct_;
    direct_ = !covered && renderer_.keeps_presented() && surface_size_ == window_.size() &&
              picture() == whole(window_.size());
    // Worked out apart from the condition below, where short-circuiting could skip the update of
    // `kept_size_`.
    const bool same_size = std::exchange(kept_size_, window_.size()) == window_.size();
    // The record may build on the window's content only if the last frame was drawn there too and
    // the size has not changed since.
    canvas_.record_.begin(direct_ && was_direct && same_size, surface_size_);
    canvas_.frame_in_window_ = direct_ ? std::optional(surface_size_) : std::nullopt;
    Surface& frame = canvas_.frame_;
    if (direct_) {
        frame = {};
    } else if (!canvas_.exists(frame) || frame.size() != surface_size_) {
        frame = {};
        frame = canvas_.create_surface(surface_size_, true);
    }
    // Several ports can leave gaps, and with no visible view nothing is covered, so old pixels
    // would show through. The redirection needs a name to live until the wipe is done.
    if (!views.show_one()) {
        const auto redirection = frame_pass(frame_area(), frame_area());
        canvas_.wipe();
    }
}

Rect Display::frame_area() const {
    return whole(direct_ ? surface_size_ : canvas_.frame_.size());
}

Canvas::Redirection Display::frame_pass(const Rect& port, const Rect& area) {
    if (direct_) return canvas_.redirect(nullptr, port, area);
    return canvas_.draw_into(canvas_.frame_, port, area);
}

Canvas::Redirection Display::world_pass(int number) {
    current_view_ = number;
    return frame_pass(port_within(number, frame_area()), effective_view(number).area);
}

Canvas::Redirection Display::overlay_pass() {
    current_view_ = 0;
    return frame_pass(frame_area(), whole(overlay_size()));
}

Canvas::Redirection Display::window_pass() {
    const Rect area = picture();
    const Surface& frame = canvas_.frame_;
    renderer_.set_target(nullptr);
    renderer_.set_clip(nullptr);
    // A direct frame is already in the window, and clearing or copying here would destroy it.
    if (!direct_) {
        if (area != whole(window_.size()) || !canvas_.exists(frame)) {
            renderer_.clear(Pixel::of(base::black));
        }
        if (canvas_.exists(frame) && !area.empty()) {
            renderer_.blit(*frame.texture_, {.source = Canvas::snap(whole(frame.size())),
                                             .destination = Canvas::snap(area)});
        }
    }
    return canvas_.redirect(nullptr, area, whole(overlay_size()));
}

void Display::draw_cursor(Vec2 position) {
    const Sprite* sprite = canvas_.sprites_.find(cursor_sprite);
    if (!sprite) return;
    if (direct_) {
        // What it covers is read back, so the frame must be there first.
        canvas_.settle();
        const Rect drawn =
            canvas_.to_pixels(Rect::at(position - sprite->origin, sprite->size.vec()));
        // Clipped so that the read stays inside the window: a cursor drawn from 0 to 16 grows to
        // -1 to 17, of which 0 to 17 is kept.
        const Rect kept = intersection(drawn.grown(1), whole(surface_size_));
        if (!kept.empty()) {
            const PixelRect area = Canvas::snap(kept);
            under_cursor_.emplace(area, renderer_.read(area));
        }
    }
    canvas_.draw_sprite(cursor_sprite, 0, position);
}

void Display::hold_frame() {
    if (!direct_) return;
    direct_ = false;
    held_ = true;
    canvas_.lose_record();
    canvas_.frame_in_window_.reset();
    renderer_.set_target(nullptr);
    renderer_.set_clip(nullptr);
    Image shown = renderer_.read(Canvas::snap(whole(surface_size_)));
    // Puts back what the cursor covered, or the held frame would carry a second, frozen cursor
    // under the dialog.
    if (under_cursor_) {
        const auto& [area, pixels] = *under_cursor_;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) shown.at(area.x + x, area.y + y) = pixels.at(x, y);
        }
    }
    const auto texture = renderer_.create_texture(Picture(std::move(shown)));
    canvas_.frame_ = canvas_.create_surface(surface_size_, true);
    const auto redirection = canvas_.draw_into(canvas_.frame_);
    if (texture && canvas_.exists(canvas_.frame_)) {
        const PixelRect all = Canvas::snap(whole(surface_size_));
        renderer_.blit(*texture, {.source = all, .destination = all});
    }
}

// A dialog run in a draw event leaves the rest of the frame to be drawn in the window.
void Display::release_frame() {
    if (!std::exchange(held_, false)) return;
    // Must run while `direct_` is still false, since only then does `window_pass` copy the held
    // frame back into the window.
    const auto redirection = window_pass();
    canvas_.record_.lose();
    direct_ = true;
    canvas_.frame_in_window_ = surface_size_;
}

void Display::present(bool show_system_cursor) {
    // Only now, so that what the draw events test against the pointer is what the player sees.
    drawn_ = drawing_;
    // Empty before the first call, so the first frame sets the cursor whatever is asked for.
    if (std::exchange(cursor_shown_, show_system_cursor) != show_system_cursor) {
        window_.show_cursor(show_system_cursor);
    }
    canvas_.settle();
    renderer_.present();
}

}  // namespace platform
