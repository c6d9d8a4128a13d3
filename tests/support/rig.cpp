/*
 * Runs a runtime frame by frame on devices that the test holds. Input calls only queue events in
 * the window; `run` moves the clock and lets the derived class run its frame, which can then take
 * them up. Afterwards the test looks at the pixels, the log or the dialogs. The runtime works on
 * references into the rig, so the rig has to outlive it.
 */
#include "support/rig.h"

#include <gmock/gmock.h>

#include "base/utf8.h"
#include "platform/machine.h"
#include "support/files.h"

namespace support {
namespace {

using namespace platform;
using Action = PointerEvent::Action;

// Turns `typed_character` round by trying the codes 1 to 254, each without shift first. A
// character that no key types gives `Key::other`, as does zero, which isn't searched for.
Key key_for(char32_t character) {
    for (int code = 1; code < 255 && character != 0; ++code) {
        for (const bool shifted : {false, true}) {
            const auto key = static_cast<Key>(code);
            if (static_cast<char32_t>(typed_character(key, shifted)) == character) return key;
        }
    }
    return Key::other;
}

// Passes events on to the rig's callbacks. They are looked up at each event, so a test may set or
// replace them between frames, and an empty one is skipped.
class Script final : public Instance {
public:
    explicit Script(RuntimeRig& rig) : rig_(rig) {}

    void on_step() override {
        if (rig_.on_step) rig_.on_step();
    }
    void on_draw(Canvas& canvas) override {
        if (rig_.on_draw) rig_.on_draw(canvas);
    }
    void on_draw_overlay(Canvas& canvas) override {
        if (rig_.on_draw_overlay) rig_.on_draw_overlay(canvas);
    }

private:
    RuntimeRig& rig_;
};

}  // namespace

/// The renderer of a window that may keep nothing, and whose pictures may be kept.
class Rig::WindowRenderer final : public Renderer {
public:
    WindowRenderer(Rig& rig, bool keeps)
        : rig_(rig), keeps_(keeps), inner_(make_offscreen_renderer(rig.window)) {}

    std::unique_ptr<Texture> create_texture(const Picture& picture) override {
        return inner_->create_texture(picture);
    }
    std::unique_ptr<Texture> create_target(Size size, bool opaque) override {
        return inner_->create_target(size, opaque);
    }
    void set_target(Texture* target) override { inner_->set_target(target); }
    void set_clip(const PixelRect* clip) override { inner_->set_clip(clip); }
    void clear(Pixel colour) override { inner_->clear(colour); }
    void fill(std::span<const PixelRect> rects, Pixel colour) override {
        inner_->fill(rects, colour);
    }
    void shade(std::span<const Vertex> triangles) override { inner_->shade(triangles); }
    void blit(Texture& texture, const Blit& how) override { inner_->blit(texture, how); }
    Image read(const PixelRect& area) override { return inner_->read(area); }
    void present() override {
        // The picture is taken before the frame is handed on, and only after `keep_presented` has
        // made the list.
        if (rig_.presented_) rig_.presented_->push_back(rig_.screenshot());
        inner_->present();
    }
    // A setup can take this ability away from the inner renderer but can't add it.
    bool keeps_presented() const override { return keeps_ && inner_->keeps_presented(); }

private:
    Rig& rig_;
    bool keeps_;
    std::unique_ptr<Renderer> inner_;
};

// Only the address is kept, so `network` must outlive every rig made from this setup.
RigSetup with_network(RigSetup setup, Network& network) {
    setup.network = &network;
    return setup;
}

Rig::Rig(const RigSetup& setup) : setup_(setup), tcp_(make_tcp_network()) {
    window.display = setup.display;
    // The window gets its final size before a renderer is made for it. On touch the tablet's size
    // replaces `setup.display`, and later resizes are counted but change nothing.
    if (setup.options.is_touch()) {
        window.display = window.extent = tablet_size;
        window.resizable = false;
    }
    if (setup.pixels) {
        renderer_ = std::make_unique<WindowRenderer>(*this, setup.window_keeps_frames);
    } else {
        renderer_ = make_blind_renderer();
    }
}

// This runs after the derived class has destroyed its runtime, so errors and warnings from the
// shutdown count too. A test that expects some must take or clear them first.
Rig::~Rig() {
    EXPECT_THAT(dialogs.take_errors(), testing::IsEmpty()) << "unexpected error boxes";
    EXPECT_THAT(log.warnings, testing::IsEmpty()) << "unexpected warnings";
}

Devices Rig::devices() {
    // All but the optional parts are references to this rig's members. A null `dialogs` stands for
    // dialogs drawn in the window.
    return {.window = window,
            .renderer = *renderer_,
            .clock = clock,
            .speaker = speaker,
            .network = setup_.network ? *setup_.network : *tcp_,
            .log = log,
            .dialogs = setup_.window_dialogs ? nullptr : &dialogs,
            .seed = setup_.seed};
}

void Rig::run(int frames) {
    for (; frames > 0; --frames) {
        // The division rounds down, so one is added: at 60 frames a second a step is 16,667
        // microseconds, and sixty steps make 1,000,020, never short of a second.
        clock.now += 1'000'000 / frames_per_second + 1;
        run_frame();
    }
}

bool Rig::run_until(const std::function<bool()>& done, int limit) {
    // The condition is tested before the first frame and again after the last. With a limit of 2
    // that is up to three tests around two frames, and a limit of 0 tests without running any.
    for (; !done(); --limit) {
        if (limit == 0) return false;
        run();
    }
    return true;
}

void Rig::press(Key key) {
    window.events.emplace_back(KeyEvent{key, true});
}

void Rig::release(Key key) {
    window.events.emplace_back(KeyEvent{key, false});
}

void Rig::point_at(Vec2 room_point, int pointer) {
    // The point is converted now and kept in window pixels, so a view that moves later doesn't
    // take the pointer with it. A pointer number out of range throws.
    pointers_.at(pointer) = current_runtime().display.room_to_window(room_point);
    send(Action::move, pointer);
}

void Rig::point_at_overlay(Vec2 overlay_point, int pointer) {
    pointers_.at(pointer) = current_runtime().display.overlay_to_window(overlay_point);
    send(Action::move, pointer);
}

void Rig::press_button(int pointer) {
    send(Action::press, pointer);
}

void Rig::release_button(int pointer) {
    send(Action::release, pointer);
}

void Rig::turn_wheel(int notches) {
    window.events.emplace_back(WheelEvent{notches});
}

void Rig::send(Action action, int pointer) {
    // Presses and releases happen where this pointer was last put.
    window.events.emplace_back(PointerEvent{action, pointers_.at(pointer), pointer});
}

void Rig::tap(Key key) {
    press(key);
    run();
    release(key);
    run();
}

void Rig::click() {
    // The press and the release fall in separate frames, so the runtime sees the button held for
    // one of them.
    press_button();
    run();
    release_button();
    run();
}

void Rig::click(Vec2 room_point) {
    point_at(room_point);
    click();
}

void Rig::click_overlay(Vec2 overlay_point) {
    point_at_overlay(overlay_point);
    click();
}

void Rig::type(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = base::utf8::pop_front(text);
        TextEvent typed;
        base::utf8::append(typed.text, character);
        // The key and its text arrive in the same frame. No shift key is pressed: "A" sends the
        // key found for it, and the capital is only in the text event.
        press(key_for(character));
        window.events.emplace_back(typed);
        run();
        release(key_for(character));
        run();
    }
}

Image Rig::screenshot() {
    // A null target is the window itself. It stays the target afterwards.
    renderer_->set_target(nullptr);
    return renderer_->read({0, 0, window.extent.width, window.extent.height});
}

void Rig::save_picture(std::string_view name) {
    save_png(screenshot(), picture_path(name));
}

Rect inked(const Image& image) {
    std::optional<Rect> bounds;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            const Rect pixel = Rect::at(Size{x, y}.vec(), {1, 1});
            if (image.at(x, y).colour() != base::black) {
                // The first inked pixel starts the bounds and later ones stretch them. Pixels at
                // (2, 3) and (5, 3) give a rect at (2, 3) of 4 by 1; an all-black image gives an
                // empty one.
                bounds = hull(bounds.value_or(pixel), pixel);
            }
        }
    }
    return bounds.value_or(Rect{});
}

Assets bare_assets(Size room_size) {
    Assets assets;
    assets.rooms.push_back({.name = "bare", .size = room_size});
    return assets;
}

void add_block(Assets& assets, SpriteId id, Size size, Colour colour, int frames) {
    // Frames lie side by side: three of 10 by 8 need a strip of 30 by 8.
    Image strip({size.width * frames, size.height});
    std::ranges::fill(strip.pixels, Pixel::of(colour));
    Sprite sprite{.name = "block" + std::to_string(to_number(id)),
                  .size = size,
                  .frames = frames,
                  .origin = size.vec() / 2,
                  .box = Rect::at({}, size.vec()),
                  .strip = std::move(strip)};
    const auto index = static_cast<std::size_t>(id);
    // The list is indexed by id and never shrinks. Adding id 4 to an empty list makes five slots,
    // of which the first four stay empty.
    assets.sprites.resize(std::max(assets.sprites.size(), index + 1));
    assets.sprites[index] = std::make_shared<const Sprite>(std::move(sprite));
}

const Assets& game_assets() {
    // Loaded at the first call and shared by the whole test program, hence constant.
    static const Assets assets = load_assets(source_dir() / "assets");
    return assets;
}

// The base is complete before the members, so `devices()` can be called here. `assets` is declared
// ahead of `runtime`, which is built from it.
RuntimeRig::RuntimeRig(const RigSetup& setup, Assets content)
    : Rig(setup), assets(std::move(content)), runtime(devices(), assets, setup.options) {
    runtime.stage.define(
        {.id = script_object, .name = "script", .persistent = true, .make = maker<Script>(*this)});
    runtime.stage.create(script_object);
}

void RuntimeRig::run_frame() {
    runtime.frame();
}

}  // namespace support
