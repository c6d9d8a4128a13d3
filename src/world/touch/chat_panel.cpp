// Chat without a keyboard. T shows and hides the client's chat box. The on-screen Enter key puts
// the box in its typing state and asks for the line in a prompt; the answer ends that state, so
// that the keys that typing holds back work again, and so does hiding the box.
#include "client/client.h"
#include "world/definitions.h"
#include "world/hud/buttons.h"
#include "world/world.h"

namespace world {
namespace {

class ChatPanel final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        if (!runtime().options.is_touch() || !runtime().input.released(Key::t)) return;
        const bool open = !world_.panels.open_chat;
        world_.panels.open_chat = open;
        runtime().stage.set_active(Object::touch_sticks, !open);

        auto& chat = world_.client.chat;
        chat.orx_chat_toggle(open);
        if (!open) chat.orx_chat_stop_typing();
        chat.orx_chat_set_font(world_.fonts.fontAss);
        chat.orx_chat_bind_view(0, 1, 200);
        chat.orx_chat_colors(base::white.number(), base::grey.number(), 0.5);
    }

    void on_draw_overlay(Canvas&) override {
        if (runtime().options.is_touch() && !world_.panels.cover_screen()) {
            draw_panel_icon(world_, HudButton::chat, sprite::spr_chat);
        }
        if (world_.panels.open_chat) {
            draw_panel_icon(world_, HudButton::chat_input, sprite::spr_input_chat);
        }
    }
};

class ChatPrompt final : public Actor {
public:
    using Actor::Actor;

    void on_create() override { runtime().random.reseed(); }

    void on_step() override {
        if (runtime().options.is_touch() && runtime().input.released(Key::enter) &&
            world_.client.chat.orx_chat_istyping()) {
            runtime().dialogs.prompt_async(id(), "Message");
        }
    }

    /// A cancelled prompt answers "", which sends nothing.
    void on_prompt_answer(std::string_view answer) override {
        world_.client.chat.orx_chat(answer, base::white.number());
        world_.client.chat.orx_chat_stop_typing();
    }
};

}  // namespace

void define_chat_panel(World& world) {
    world.define<ChatPanel>({.id = Object::chat});
    world.define<ChatPrompt>({.id = Object::chat_init});
}

}  // namespace world
