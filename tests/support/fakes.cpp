/*
 * Holds the scripted devices' queues and a renderer without output. A test fills the queues, and
 * the code under test takes from the front, so events and answers come in the order they were put
 * in. Running out is no error: it gives nothing, or a prompt's default.
 */
#include "support/fakes.h"

namespace support {
namespace {

using namespace platform;

template <class T>
std::optional<T> take_front(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

class BlindRenderer final : public Renderer {
public:
    // Callers still get a texture of their own, never null, so they can run unchanged.
    std::unique_ptr<Texture> create_texture(const Picture&) override {
        return std::make_unique<Texture>();
    }
    std::unique_ptr<Texture> create_target(Size, bool) override {
        return std::make_unique<Texture>();
    }
    void set_target(Texture*) override {}
    void set_clip(const PixelRect*) override {}
    void clear(Pixel) override {}
    void fill(std::span<const PixelRect>, Pixel) override {}
    void shade(std::span<const Vertex>) override {}
    void blit(Texture&, const Blit&) override {}
    Image read(const PixelRect& area) override { return Image({area.width, area.height}); }
    void present() override {}
};

}  // namespace

std::optional<Event> ScriptedWindow::poll() {
    return take_front(events);
}

void ScriptedWindow::resize(Size size) {
    // Attempts are counted even when the window refuses them.
    ++resizes;
    if (resizable) extent = size;
}

std::string ScriptedDialogs::run(const Dialog& dialog) {
    if (dialog.kind == Dialog::Kind::prompt) {
        prompts.push_back(dialog);
        return take_front(answers).value_or(dialog.default_answer);
    }
    (dialog.kind == Dialog::Kind::message ? messages : errors_).push_back(dialog.text);
    // A box that isn't a prompt has an empty answer, which `open` queues like any other.
    return {};
}

std::optional<std::string> ScriptedDialogs::take_answer() {
    return take_front(pending_);
}

std::unique_ptr<Renderer> make_blind_renderer() {
    return std::make_unique<BlindRenderer>();
}

}  // namespace support
