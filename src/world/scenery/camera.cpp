#include "world/scenery/camera.h"

#include "world/definitions.h"

namespace world {
namespace {

using base::Size;
using platform::Display;

constexpr Size touch_view{612, 392};
constexpr Size touch_overlay{612, 376};

Size half_display(const Display& display) {
    const Size whole = display.display_size();
    return {whole.width / 2, whole.height / 2};
}

Size desktop_picture(const Display& display) {
    const Size half = half_display(display);
    return {half.width + 100, half.height};
}

/// Gives the view, its port, the render surface, the overlay and the window one size.
void size_all(Display& display, Size size) {
    display.view().resize(size.vec(), size.vec());
    display.set_surface_size(size);
    display.set_overlay_size(size);
    display.set_window_size(size);
}

/// The desktop picture in a small window, set once.
class CameraNew final : public Camera {
public:
    using Camera::Camera;

    void on_create() override {
        size_all(runtime().display, desktop_picture(runtime().display));
        runtime().display.set_window_size({640, 380});
    }
    void on_step() override { follow_player(); }
    void on_room_end() override { runtime().stage.destroy_all(Object::camera); }
};

/// Sizes the picture once, and stays where it is.
class CameraInit final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        Display& display = runtime().display;
        if (runtime().options.is_touch()) size_all(display, {1280, 720});
        if (runtime().options.is_desktop()) size_all(display, half_display(display));
    }
    void on_room_end() override { runtime().stage.destroy_all(Object::camera); }
};

}  // namespace

void Camera::on_create() {
    size_display();
}

void Camera::on_step() {
    size_display();
    follow_player();
}

void Camera::size_display() {
    Display& display = runtime().display;
    if (runtime().options.is_desktop()) size_all(display, desktop_picture(display));
    if (runtime().options.is_touch()) {
        display.view().resize(touch_view.vec(), display.display_size().vec());
        display.set_surface_size(display.display_size());
        display.set_overlay_size(touch_overlay);
        display.set_window_size(touch_overlay);
    }
}

void Camera::follow_player() {
    // The view is jolted by way of the camera, which must not drift for it.
    position -= jolt_;
    if (const Instance* player = world_.player()) position += (player->position - position) * 0.08;
    jolt_ = {runtime().random.real(-shake, shake), runtime().random.real(-shake, shake)};
    position += jolt_;
    shake *= 0.9;
}

void define_cameras(World& world) {
    world.define<Camera>({.id = Object::camera, .visible = false});
    world.define<CameraNew>({.id = Object::camera_new, .visible = false});
    world.define<CameraInit>({.id = Object::camera_init, .visible = false});
}

}  // namespace world
