/*
 * Records a frame's draw calls and compares them with the last frame's, so that only the changed
 * rectangles of the window are redrawn. `begin` makes the current record the previous one and
 * decides whether calls are held back. `blit`, `fill` and `shade` return true when a call is held;
 * otherwise it is only noted for the next comparison and the caller has to draw it. `settle` then
 * draws what was held.
 */
#include "platform/frame_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Past this many rectangles, or this share of the window, the frame is drawn whole: a pass over
/// every call for each rectangle would cost more.
constexpr std::size_t most_changes = 24;
constexpr double largest_share = 0.5;
/// Two changes this close make one, which costs less than a second pass over the calls.
constexpr double joined_waste = 2048;

/// Within a clip of whole pixels, so a whole pixel rectangle.
PixelRect within(const PixelRect& clip, const Rect& area) {
    const Rect kept = intersection(to_rect(clip), area);
    if (kept.empty()) return {};
    const auto whole = [](double edge) { return static_cast<int>(edge); };
    return {whole(kept.left), whole(kept.top), whole(kept.width()), whole(kept.height())};
}

double area_of(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

}  // namespace

void FrameRecord::begin(bool kept, Size window) {
    // A frame cut short never drew what it held.
    if (std::exchange(holding_, false)) now_.whole = true;
    std::swap(was_, now_);
    now_.calls.clear();
    now_.rects.clear();
    now_.vertices.clear();
    now_.whole = false;
    window_ = window;
    // Holding needs a window that still shows the last frame, a usable record of it and a base
    // copy at its start. `is_base` reads `window_`, so that is set first.
    holding_ = kept && !was_.whole && !was_.calls.empty() && is_base(was_.calls.front());
}

// Only the texture's address is stored, so after a true result the texture must live until
// `settle` has drawn it.
bool FrameRecord::blit(Texture& texture, const Blit& how, const PixelRect& clip, const Rect& reach,
                       bool base) {
    return add({.kind = Call::Kind::blit,
                .base = base,
                .texture = &texture,
                .content = texture.content,
                .how = how,
                .clip = clip,
                .reach = reach});
}

bool FrameRecord::fill(std::span<const PixelRect> rects, Pixel colour, const PixelRect& clip,
                       const Rect& reach) {
    // Calls refer to their rectangles by position in one shared list: with 5 already there, 3 more
    // give `first` 5 and `count` 3.
    const auto first = static_cast<std::uint32_t>(now_.rects.size());
    now_.rects.insert(now_.rects.end(), rects.begin(), rects.end());
    return add({.kind = Call::Kind::fill,
                .colour = colour,
                .first = first,
                .count = static_cast<std::uint32_t>(rects.size()),
                .clip = clip,
                .reach = reach});
}

bool FrameRecord::shade(std::span<const Vertex> triangles, const PixelRect& clip,
                        const Rect& reach) {
    const auto first = static_cast<std::uint32_t>(now_.vertices.size());
    now_.vertices.insert(now_.vertices.end(), triangles.begin(), triangles.end());
    return add({.kind = Call::Kind::shade,
                .first = first,
                .count = static_cast<std::uint32_t>(triangles.size()),
                .clip = clip,
                .reach = reach});
}

bool FrameRecord::add(const Call& call) {
    if (call.reach.empty()) return false;
    now_.calls.push_back(call);
    return holding_;
}

// The base must cover the window, as it is what paints over the last frame's pixels in each
// changed rectangle. It must also be unscaled, or `is_drawn_whole` would widen every change to the
// whole window.
bool FrameRecord::is_base(const Call& call) const {
    const Rect window = Rect::at({}, window_.vec());
    const Rect clip = to_rect(call.clip);
    const PixelRect& source = call.how.source;
    const PixelRect& destination = call.how.destination;
    return call.base && hull(clip, window) == clip &&
           hull(to_rect(destination), window) == to_rect(destination) &&
           source.width == destination.width && source.height == destination.height;
}

bool FrameRecord::same(const Call& was, const Call& now) const {
    // A blit whose `content` is 0 never matches, so it is redrawn each frame. `first` is left out,
    // since equal data may lie elsewhere in the other frame's list.
    if (was.kind != now.kind || was.base != now.base || was.content != now.content ||
        !(was.how == now.how) || !(was.colour == now.colour) || !(was.clip == now.clip) ||
        was.count != now.count || (now.kind == Call::Kind::blit && now.content == 0)) {
        return false;
    }
    switch (now.kind) {
        case Call::Kind::blit: return true;
        case Call::Kind::fill:
            return std::ranges::equal(std::span(was_.rects).subspan(was.first, was.count),
                                      std::span(now_.rects).subspan(now.first, now.count));
        case Call::Kind::shade:
            return std::ranges::equal(std::span(was_.vertices).subspan(was.first, was.count),
                                      std::span(now_.vertices).subspan(now.first, now.count));
    }
    return false;
}

bool FrameRecord::is_drawn_whole(const Call& call) {
    const Blit& how = call.how;
    return call.kind == Call::Kind::shade ||
           (call.kind == Call::Kind::blit && (how.angle != 0 || how.flip_x || how.flip_y ||
                                              how.source.width != how.destination.width ||
                                              how.source.height != how.destination.height));
}

void FrameRecord::settle(Renderer& renderer) {
    // A second call in the same frame does nothing, and calls added after the first are no longer
    // held.
    if (!std::exchange(holding_, false)) return;
    renderer.set_target(nullptr);
    if (!find_changes()) {
        for (const Call& call : now_.calls) draw(renderer, call, call.clip);
        return;
    }
    ++partly_drawn_;
    for (const Rect& change : changes_) {
        // Every call that touches the rectangle is repeated in its original order, changed or not,
        // because the base copy wipes out all that lay there.
        for (const Call& call : now_.calls) {
            if (call.reach.overlaps(change)) draw(renderer, call, within(call.clip, change));
        }
    }
}

bool FrameRecord::find_changes() {
    changes_.clear();
    const std::vector<Call>& was = was_.calls;
    const std::vector<Call>& now = now_.calls;
    // What the base copy shows changed, and with it everything.
    if (now.empty() || !is_base(now.front()) || !same(was.front(), now.front())) return false;
    // Calls are paired by position, so one inserted early can make all later ones count as
    // changed. Both reaches are added: a sprite that moved must vanish from its old place and
    // appear in the new one.
    for (std::size_t i = 1; i < std::max(was.size(), now.size()); ++i) {
        if (i < was.size() && i < now.size() && same(was[i], now[i])) continue;
        if (i < was.size()) add_change(was[i].reach);
        if (i < now.size()) add_change(now[i].reach);
        // Merging compares every pair, so the list is cut down whenever it passes 96 entries.
        if (changes_.size() > 4 * most_changes) merge_changes();
    }
    // Growing a change can make it touch another, and merging can make it touch a further whole
    // call, so both repeat until nothing grows. The changes then no longer overlap, and the sum
    // below counts no pixel twice.
    do {
        merge_changes();
    } while (take_in_whole_calls());
    double changed = 0;
    for (const Rect& change : changes_) changed += area_of(change);
    return changes_.size() <= most_changes &&
           changed <= largest_share * area_of(Rect::at({}, window_.vec()));
}

// Rounds outwards, so 10.4 to 20.2 becomes 10 to 21. No touched pixel is lost, and `within` can
// cast the edges without cutting anything off.
Rect FrameRecord::in_window(const Rect& reach) const {
    return intersection(Rect{std::floor(reach.left), std::floor(reach.top), std::ceil(reach.right),
                             std::ceil(reach.bottom)},
                        Rect::at({}, window_.vec()));
}

void FrameRecord::add_change(const Rect& reach) {
    const Rect pixels = in_window(reach);
    if (!pixels.empty()) changes_.push_back(pixels);
}

void FrameRecord::merge_changes() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            for (std::size_t j = i + 1; j < changes_.size(); ++j) {
                // Two squares of 100 with a gap of 10 have a hull of 21000, which wastes 1000 and
                // is accepted; a gap of 50 wastes 5000 and keeps them apart.
                const Rect joined = hull(changes_[i], changes_[j]);
                if (!changes_[i].overlaps(changes_[j]) &&
                    area_of(joined) - area_of(changes_[i]) - area_of(changes_[j]) > joined_waste) {
                    continue;
                }
                changes_[i] = joined;
                changes_[j] = changes_.back();
                changes_.pop_back();
                merged = true;
                // The last rectangle has moved into this slot and must be looked at too.
                --j;
            }
        }
    }
}

// Widens each change to hold the full reach of any scaled, turned, flipped or shaded call it
// touches, so that `settle` does not draw just a part of one.
bool FrameRecord::take_in_whole_calls() {
    bool grew = false;
    for (const Call& call : now_.calls) {
        if (!is_drawn_whole(call)) continue;
        const Rect reach = in_window(call.reach);
        for (Rect& change : changes_) {
            if (reach.overlaps(change) && hull(change, reach) != change) {
                change = hull(change, reach);
                grew = true;
            }
        }
    }
    return grew;
}

// The call must come from `now_`, as its positions are looked up in that record's lists.
void FrameRecord::draw(Renderer& renderer, const Call& call, const PixelRect& clip) const {
    renderer.set_clip(&clip);
    switch (call.kind) {
        case Call::Kind::blit: renderer.blit(*call.texture, call.how); break;
        case Call::Kind::fill:
            renderer.fill(std::span(now_.rects).subspan(call.first, call.count), call.colour);
            break;
        case Call::Kind::shade:
            renderer.shade(std::span(now_.vertices).subspan(call.first, call.count));
            break;
    }
}

}  // namespace platform
