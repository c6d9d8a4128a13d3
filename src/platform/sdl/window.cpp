/*
 * Opens the SDL window, picks a renderer for it and turns SDL's events into the platform's own.
 * `poll` takes events off the queue and passes them to `translate`, which hands touches to
 * `translate_finger` on a tablet. Construction runs in a fixed order: `Video` starts SDL, then the
 * window is created, and destruction goes the other way. The finger slots are the state that lasts
 * between events.
 */
#include "platform/sdl/window.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <SDL_opengl.h>

#include "platform/sdl/keymap.h"

namespace platform::sdl {
namespace {

using Action = PointerEvent::Action;

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Asked of the device files, because loading OpenGL just to ask costs time and much memory.
bool may_have_gpu() {
    std::error_code ignored;
    // The error code keeps `exists` from throwing, so a path that cannot be examined counts as
    // absent.
    return std::ranges::any_of(
        std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
        [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// OpenGL that runs on the processor is several times slower than drawing there directly.
bool is_emulated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    // The function is looked up through SDL, so OpenGL need not be linked. It answers for the
    // current context, that of the renderer just created.
    const auto get_string =
        reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name =
        get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

std::optional<Button> button_of(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Button::left;
        case SDL_BUTTON_RIGHT: return Button::right;
        case SDL_BUTTON_MIDDLE: return Button::middle;
        // Other buttons yield nothing, and `poll` then goes on to the next event.
        default: return std::nullopt;
    }
}

}  // namespace

SdlWindow::Video::Video() {
    // Hints are set before SDL starts, so that they hold by the time a window or renderer is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A script starts its background jobs with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw failure("there is no display to open a window on");

    // Without a display SDL quietly falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was chosen on purpose, so a run without a display is then
    // allowed.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run for an object whose constructor throws, so SDL has to be
        // shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const std::string& title, Size size, bool tablet)
    : tablet_(tablet),
      window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_RESIZABLE)),
      display_size_(size) {
    // `video_` is complete by now, so throwing here still shuts SDL down.
    if (!window_) throw failure("cannot open a window");
    // On a tablet the fingers are translated themselves, and mouse events made from touches would
    // report each of them twice. Elsewhere finger events are dropped, and touches arrive as the
    // mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, tablet ? "0" : "1");
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    SDL_StartTextInput();

    SDL_Rect bounds{};
    // A tablet, or a display whose bounds cannot be read, keeps the size that was asked for.
    if (!tablet && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &bounds) == 0) {
        display_size_ = {bounds.w, bounds.h};
    }
}

RendererPtr SdlWindow::create_renderer() {
    // A driver chosen by hint skips the search for a GPU and is kept even when it is emulated.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (chosen || may_have_gpu()) {
        RendererPtr renderer(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        // A rejected renderer is destroyed at the end of this block, which must come before the
        // next one is made, since SDL allows a window one renderer at a time.
        if (renderer && (chosen || !is_emulated(renderer.get()))) return renderer;
    }
    RendererPtr renderer(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw failure("cannot draw in the window");
    return renderer;
}

std::optional<Event> SdlWindow::poll() {
    // Events without a translation are skipped here, so an empty result means that the queue is
    // drained, not that one event was ignored.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<Event> SdlWindow::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return CloseEvent{};
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return GraphicsResetEvent{};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent{key_of(event.key.keysym), event.type == SDL_KEYDOWN,
                            event.key.repeat != 0};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.y};
        case SDL_MOUSEMOTION:
            // A finger does not hover.
            if (tablet_ && (event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
            return PointerEvent{Action::move, Size{event.motion.x, event.motion.y}.vec()};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = button_of(event.button.button);
            if (!button) return std::nullopt;
            // The mouse acts as pointer 0, the number that the first finger slot has too.
            return PointerEvent{event.type == SDL_MOUSEBUTTONUP ? Action::release : Action::press,
                                Size{event.button.x, event.button.y}.vec(), 0, *button};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return tablet_ ? translate_finger(event.tfinger) : std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<Event> SdlWindow::translate_finger(const SDL_TouchFingerEvent& event) {
    const Action action = event.type == SDL_FINGERDOWN ? Action::press
                          : event.type == SDL_FINGERUP ? Action::release
                                                       : Action::move;
    const std::optional finger = event.fingerId;
    // A press takes the first free slot, while a move or release looks for the slot that holds its
    // finger. With all slots taken a press is dropped, and so are that finger's later events while
    // it has no slot. If the finger in slot 0 lifts while slot 1 is held, the next one to press
    // becomes pointer 0.
    const auto slot = std::ranges::find(fingers_, action == Action::press ? std::nullopt : finger);
    if (slot == fingers_.end()) return std::nullopt;
    *slot = action == Action::release ? std::nullopt : finger;
    // SDL gives finger positions as fractions of the window, so 0.5 across a width of 1280 is 640.
    return PointerEvent{action, Vec2{event.x, event.y} * size().vec(),
                        static_cast<int>(slot - fingers_.begin())};
}

Size SdlWindow::display_size() const {
    return display_size_;
}

Size SdlWindow::size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

void SdlWindow::resize(Size wanted) {
    const Size old = size();
    const Uint32 kept = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN;
    // A maximised or fullscreen window keeps its size, as does a tablet's.
    if (tablet_ || wanted == old || (SDL_GetWindowFlags(window_.get()) & kept) != 0) return;

    // About its middle, so that it does not grow off the screen.
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    SDL_SetWindowSize(window_.get(), wanted.width, wanted.height);
    // Going from a width of 640 to 800 at x = 100 moves the window to 100 + (640 - 800) / 2 = 20,
    // so 80 pixels are added on either side.
    SDL_SetWindowPosition(window_.get(), x + (old.width - wanted.width) / 2,
                          y + (old.height - wanted.height) / 2);
}

void SdlWindow::centre() {
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindow::show_cursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform::sdl
