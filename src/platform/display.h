// How the room reaches the window. Each visible view shows an area of the room in its port; the
// ports together are stretched over the render surface, and so is the screen-fixed overlay. The
// surface is then fitted into the window with its proportions kept. Where the window keeps what was
// presented and the surface fills it pixel for pixel, the passes are drawn straight into the
// window, which saves copying the whole frame; a blocking dialog then reads the last frame back
// from it. Sizes outlast a room change, views come with the room, and setting a size that already
// holds costs nothing.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/canvas.h"
#include "platform/devices.h"

namespace platform {

struct View {
    bool visible = false;
    /// In the room.
    Rect area;
    Rect port;
    /// Before the steps of each frame, and on entering a room, the view centres on this object's
    /// first instance, staying within the room or, where it is larger, around it.
    ObjectId follow = ObjectId::none;

    /// Sets the size of the area and of the port, keeping their corners.
    void resize(Vec2 area_size, Vec2 port_size) {
        area = Rect::at(area.top_left(), area_size);
        port = Rect::at(port.top_left(), port_size);
    }
};

struct Views {
    static constexpr int count = 8;

    /// While off, the whole room is shown.
    bool enabled = false;
    std::array<View, count> list;

    /// The whole room or a single view fills the picture, so it covers every pixel.
    bool show_one() const {
        return !enabled || std::ranges::count(list, true, &View::visible) == 1;
    }
};

class Display : base::Pinned {
public:
    /// While it lasts, the last frame is kept apart from the window, to be drawn again and again
    /// under a blocking dialog. What was in the window comes back when it ends.
    class [[nodiscard]] HeldFrame;

    Display(Window& window, Renderer& renderer, Canvas& canvas, Size first_size);

    Views views;
    /// Drawn at the pointer, over the overlay.
    SpriteId cursor_sprite = SpriteId::none;
    bool system_cursor = true;

    View& view(int number = 0) { return views.list.at(number); }
    /// The number of the view being drawn; 0 outside the world pass.
    int current_view() const { return current_view_; }

    Size display_size() const { return window_.display_size(); }

    Size window_size() const { return window_.size(); }
    void set_window_size(Size size);
    void centre_window() { window_.centre(); }

    Size surface_size() const { return surface_size_; }
    void set_surface_size(Size size);

    /// The render surface's until it is set.
    Size overlay_size() const { return overlay_size_.value_or(surface_size_); }
    void set_overlay_size(Size size);

    Vec2 window_to_overlay(Vec2 point) const;
    /// Through the first visible view whose port holds the point, else the first visible one, as
    /// the views stand now.
    Vec2 window_to_room(Vec2 point) const;
    /// The same through the views of the picture last drawn, which is what the player saw; before
    /// any picture, as the views stand.
    Vec2 window_to_drawn_room(Vec2 point) const;
    Vec2 overlay_to_window(Vec2 point) const;
    Vec2 room_to_window(Vec2 point) const;

private:
    friend class Runtime;
    friend class WindowDialogs;

    void enter_room(Size room_size, const Views& room_views);
    void centre_view(View& view, Vec2 centre) const;

    /// `covered`: something is to be drawn over the frame that a blocking dialog must not find
    /// in the window.
    void begin_frame(bool covered);
    bool is_drawn(int number) const;
    Canvas::Redirection world_pass(int number);
    Canvas::Redirection overlay_pass();
    /// Puts the frame into the window; what follows is drawn over it, in overlay coordinates.
    Canvas::Redirection window_pass();
    /// In the window pass.
    void draw_cursor(Vec2 position);
    void present(bool show_system_cursor);

    void hold_frame();
    void release_frame();
    /// Into the frame, be it the window or its own surface.
    Canvas::Redirection frame_pass(const Rect& port, const Rect& area);
    Rect frame_area() const;

    /// The views and the room that they show, which is all a mapping into the room needs.
    struct Framing {
        Views views;
        Size room_size;

        View effective_view(int number) const;
        bool is_drawn(int number) const;
        /// A view's port as a part of `area`, over which all ports are stretched.
        Rect port_within(int number, const Rect& area) const;
        Vec2 window_to_room(Vec2 point, const Rect& picture) const;
    };

    Framing framing() const { return {views, room_size_}; }
    View effective_view(int number) const { return framing().effective_view(number); }
    Rect port_within(int number, const Rect& area) const {
        return framing().port_within(number, area);
    }
    /// The part of the window that shows the render surface.
    Rect picture() const;

    Window& window_;
    Renderer& renderer_;
    Canvas& canvas_;
    Size room_size_;
    Size wanted_window_size_;
    Size surface_size_;
    std::optional<Size> overlay_size_;
    std::optional<bool> cursor_shown_;
    /// As the picture being drawn was begun, and as the last one shown was.
    std::optional<Framing> drawing_;
    std::optional<Framing> drawn_;
    int current_view_ = 0;
    /// The frame is drawn in the window.
    bool direct_ = false;
    /// The window's at the last frame.
    Size kept_size_;
    bool held_ = false;
    /// What the cursor covers in the window, while it does.
    std::optional<std::pair<PixelRect, Image>> under_cursor_;
};

class Display::HeldFrame : base::Pinned {
public:
    explicit HeldFrame(Display& display) : display_(display) { display.hold_frame(); }
    ~HeldFrame() { display_.release_frame(); }

private:
    Display& display_;
};

}  // namespace platform
