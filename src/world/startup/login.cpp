/*
 * Puts the play and register buttons in the title room, and defines an object that opens the login
 * window as soon as it is created. On the desktop the window handles the login, and its notice
 * comes back as a user event. On touch the answers to the prompts go to the client, whose result
 * comes back through the scripts defined at the end. Either way a successful login moves on to the
 * next room.
 */
#include "world/startup/login.h"

#include "windows/window_set.h"
#include "world/definitions.h"
#include "world/scripts.h"
#include "world/startup/controller.h"
#include "world/world.h"

namespace world {
namespace {

using platform::Echo;

constexpr std::pair<std::string_view, Colour> window_colours[] = {
    {"c_button1", {148, 233, 233}},     {"c_button2", {148, 233, 233}},
    {"c_buttonhover1", {48, 190, 106}}, {"c_buttonhover2", {48, 190, 106}},
    {"c_border", {32, 32, 32}},         {"c_text", {52, 32, 34}},
};

// Called on creation by the objects that offer a login, so that guests are off and the client has
// the player and other_player objects before anyone can log in. The start room's controller passes
// the same settings without the objects.
void prepare_login(World& world) {
    world.windows.login.orx_show_set_allowguest(false);
    world.client.orx_settings(true, game_version, Object::player, Object::other_player);
}

void show_chat_box(World& world) {
    client::Chat& chat = world.client.chat;
    chat.orx_chat_toggle(true);
    chat.orx_chat_set_font(world.fonts.fontAss);
    chat.orx_chat_bind_view(0, 1, 100);
    chat.orx_chat_colors(base::white.number(), base::grey.number(), 0);
}

// Takes the result of a login made through the prompts. Code 0 alone leads to the next room;
// already_logged_in has its own text here, and the remaining codes get theirs from the client.
void login_account(World& world, int code) {
    platform::Dialogs& dialogs = world.runtime.dialogs;
    if (code == 0) {
        dialogs.message("Login Success");
        world.runtime.rooms.go_to_next();
    } else if (code == static_cast<int>(wire::LoginError::already_logged_in)) {
        dialogs.message("You're already logged in!");
    } else {
        dialogs.message(world.client.accounts.orx_login_error_tostring(code));
    }
}

/// Registering does not log in, so the game stays in the title room whatever the result.
void register_success(World& world, int status) {
    const bool registered = status == static_cast<int>(wire::RegisterStatus::success);
    world.runtime.dialogs.message(registered
                                      ? "Succesfully Registered"
                                      : world.client.accounts.orx_register_error_tostring(status));
}

// Holds what the two buttons share: the answer to the login window's notice, and a place measured
// from the room's centre. User events with another number are ignored.
class TitleButton : public Actor {
public:
    using Actor::Actor;

    void on_user_event(int number) override {
        if (number != windows::logged_in_notice) return;
        show_chat_box(world_);
        runtime().rooms.go_to_next();
    }

protected:
    void stand_below_centre(double drop) { position = runtime().rooms.centre() + Vec2{0, drop}; }
};

class PlayButton final : public TitleButton {
public:
    using TitleButton::TitleButton;

    /// It stands where the strip was until its first step.
    void on_create() override {
        image_speed = 0;
        prepare_login(world_);
        if (runtime().options.is_touch()) {
            // The register button starts 96 below this one. Its own step then moves it to 132
            // below the room's centre, which is 68 below the play button's place at 64.
            runtime().stage.create(Object::reg_btn, position + Vec2{0, 96});
        }
    }

    void on_step() override {
        // Set again in each step, so the button keeps to the room's centre and leaves the strip's
        // place without a separate move.
        if (runtime().options.is_touch()) stand_below_centre(64);
        if (runtime().options.is_desktop()) stand_below_centre(96);
    }

    void on_left_released() override {
        if (runtime().options.is_touch()) prompt_for_login();
        if (runtime().options.is_desktop()) open_login_window();
    }

private:
    // Each prompt returns its text before the next line runs, and both name and password have to
    // be set before the login is executed. The outcome is not looked at here: it goes to
    // login_account, by the script number passed along.
    void prompt_for_login() {
        client::Accounts& accounts = world_.client.accounts;
        accounts.orx_login_set_username(runtime().dialogs.prompt("Username"));
        accounts.orx_login_set_password(runtime().dialogs.prompt("Password", "", Echo::masked));
        accounts.orx_login_execute(script::login_account);
    }

    void open_login_window() {
        windows::WindowSet& windows = world_.windows;
        // The button lies under the window, and a click in there must not take the focus away.
        if (windows.login.is_open()) return;
        // Fonts and colours are handed over before the window is shown, so that it opens with
        // them. This is repeated at each opening.
        windows.orx_show_set_fonts(font::font_window_title, font::font_window_text,
                                   font::font_window_small);
        for (const auto& [name, colour] : window_colours) {
            windows.orx_show_set_constant(name, colour.number());
        }
        windows.login.orx_show_login();
    }
};

class RegisterButton final : public TitleButton {
public:
    using TitleButton::TitleButton;

    void on_step() override { stand_below_centre(132); }

    // Asks the four questions in turn and hands the answers on as typed, empty ones included.
    // Nothing is judged here; register_success shows the outcome.
    void on_left_released() override {
        platform::Dialogs& dialogs = runtime().dialogs;
        const std::string name = dialogs.prompt("Enter Username");
        const std::string password = dialogs.prompt("Enter Password", "", Echo::masked);
        const std::string again = dialogs.prompt("Repeat Password", "", Echo::masked);
        const std::string email = dialogs.prompt("Email");
        world_.client.accounts.orx_register(name, password, again, email, script::register_success);
    }
};

/// For a room that is to open the login window on entry.
class Login final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        prepare_login(world_);
        world_.windows.login.orx_show_login();
    }

    void on_user_event(int number) override {
        if (number != windows::logged_in_notice) return;
        // The title buttons show the chat box on this notice whatever the build, while here it is
        // for the desktop alone.
        if (runtime().options.is_desktop()) show_chat_box(world_);
        runtime().rooms.go_to_next();
    }
};

}  // namespace

void connection_lost(platform::Runtime& runtime) {
    runtime.dialogs.message("Connection Lost , Restart the game");
    runtime.end_game();
}

void define_login(World& world) {
    world.define<PlayButton>({.id = Object::play_btn, .sprite = sprite::spr_play_btn});
    world.define<RegisterButton>({.id = Object::reg_btn, .sprite = sprite::spr_reg_btn});
    world.define<Login>({.id = Object::login, .visible = false});

    // These numbers are the ones that the buttons pass with their requests, so a script must be
    // defined before its button can be used. The lambdas hold the world by reference: it has to
    // outlive the client's calls to them, and being pinned it keeps its address.
    client::Scripts& scripts = world.client.scripts;
    scripts.define<client::script::Result>(script::login_account, "login_account",
                                           [&world](int code) { login_account(world, code); });
    scripts.define<client::script::Result>(script::register_success, "register_success",
                                           [&world](int code) { register_success(world, code); });
}

}  // namespace world
