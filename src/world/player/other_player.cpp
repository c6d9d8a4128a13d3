/*
 * Shows another player's figure from what that player's client broadcasts. Each step reads the
 * broadcast into a copy, which the drawing uses and which `broadcast()` lends to the damage
 * reckoning. A chat line comes in through the script defined at the end, which finds the sender's
 * figure and calls `say`. That raises the shared flag, and the next draw starts each figure's own
 * countdown.
 */
#include "world/player/other_player.h"

#include "windows/window_set.h"
#include "world/definitions.h"
#include "world/drawing.h"
#include "world/scripts.h"

namespace world {
namespace {

constexpr Colour admin_colour{0, 128, 128};

SpriteId to_sprite(double number) {
    return platform::to_id<SpriteId>(number);
}

}  // namespace

OtherPlayer::OtherPlayer(World& world, std::shared_ptr<Bubbles> bubbles)
    : world_(world), bubbles_(std::move(bubbles)) {}

// The text outlives its bubble, so a new line from one player brings back the last lines of the
// others too.
std::string_view OtherPlayer::bubble() const {
    return bubbles_->draw ? my_last_message_ : std::string_view{};
}

void OtherPlayer::say(std::string_view text) {
    my_last_message_ = platform::escape_text(text);
    bubbles_->draw = true;
}

// A new figure lowers the flag and wipes the lines and countdowns of the figures there.
void OtherPlayer::on_create() {
    bubbles_->draw = false;
    runtime().stage.for_each<OtherPlayer>(Object::other_player,
                                          [](OtherPlayer& figure) { figure.forget_chat(); });
}

void OtherPlayer::forget_chat() {
    my_last_message_.clear();
    fade_ = false;
    end_chat_ = bubble_frames;
}

void OtherPlayer::on_step() {
    broadcast_ = PlayerBroadcast::of(world_.client.players, player_id);
    depth = -position.y;
    // `fade_` stays set, so the count runs on from 50 to 0 and round again. A line said when it
    // stands at 20 is therefore lowered 20 steps later.
    if (fade_ && --end_chat_ <= 0) {
        bubbles_->draw = false;
        end_chat_ = bubble_frames;
    }
}

void OtherPlayer::on_room_start() {
    depth = -position.y;
}

void OtherPlayer::on_user_event(int number) {
    if (number == windows::not_logged_in_notice) {
        world_.windows.orx_show_message("login failed");
    }
}

void OtherPlayer::on_draw(Canvas& canvas) {
    const PlayerBroadcast& told = broadcast_;
    const bool is_admin = world_.client.players.orx_other_admin_rights(player_id) != 0;
    const platform::FontId font = world_.fonts.fontAss;

    canvas.draw_sprite(to_sprite(told.weapon_sprite), image_index,
                       position + Vec2{told.other_xoffset, told.other_yoffset},
                       {{told.other_xscale, 1}, image_angle, image_blend, image_alpha});
    canvas.draw_sprite(to_sprite(told.other_typing), 0, position - Vec2{0, 48});
    if (is_admin) told.draw_admin_effects(canvas, position);
    // Drawn after the weapon and the effects, so that the body covers them.
    canvas.draw_sprite(to_sprite(told.other_sprite), image_index, position);
    draw_label(canvas, position + Vec2{0, 32}, name, font, is_admin ? admin_colour : base::white);
    draw_label(canvas, position - Vec2{0, 32}, bubble(), font, base::yellow);
    if (bubbles_->draw) fade_ = true;
}

OtherPlayer* find_figure(const World& world, client::PlayerId player) {
    // The cast gives null both for a missing figure and for one of another class.
    return dynamic_cast<OtherPlayer*>(world.client.figures.find(player));
}

void define_other_player(World& world) {
    // The one `Bubbles` made here is shared by the figures created from this definition.
    world.define<OtherPlayer>(
        {.id = Object::other_player, .sprite = sprite::spr_egg, .persistent = true},
        std::make_shared<OtherPlayer::Bubbles>());
    world.client.scripts.define<client::script::ChatReceive>(
        script::chat_receive, "chat_receive",
        [&world](client::PlayerId sender, std::string_view text, Colour) {
            // A line from a player without a figure is dropped.
            if (OtherPlayer* figure = find_figure(world, sender)) figure->say(text);
        });
}

}  // namespace world
