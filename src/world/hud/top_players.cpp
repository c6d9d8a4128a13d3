// The top-players panel, key H, and the player's own entry in the service's list.
#include <algorithm>
#include <string>
#include <vector>

#include "client/client.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/hud/buttons.h"
#include "world/hud/text_line.h"
#include "world/world.h"

namespace world {
namespace {

// Ties the rows to the panel's flag: a `HighScoreDisplay` exists only while the panel is open.
// Since the flag is looked at in every step, the rows also go when something other than H closes
// the panel.
class HallOfFame final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        toggle_panel(world_, &Panels::open_high_score, Key::h);
        platform::Stage& stage = runtime().stage;
        if (!world_.panels.open_high_score) {
            stage.destroy_all(Object::high_score_display);
        } else if (!stage.first(Object::high_score_display)) {
            // Creating the object reads the list, so each opening shows fresh rows. The test above
            // keeps a second set from being made while the panel stays open.
            stage.create(Object::high_score_display, position);
        }
    }

    void on_draw_overlay(Canvas&) override {
        if (world_.panels.cover_screen()) return;
        draw_panel_icon(world_, HudButton::top_players, sprite::spr_highscore);
    }
};

/// Submits the level every three seconds, and draws the panel's ground and title.
class HighScore final : public Actor {
public:
    using Actor::Actor;

    void on_create() override { set_alarm(0, period); }

    void on_alarm(int /*number*/) override {
        auto& highscores = world_.client.highscores;
        // Nothing is sent while the list does not exist.
        if (highscores.orx_highscore_list_exists(high_score_id)) {
            highscores.orx_highscore_replace(high_score_id, world_.sheet.lvl);
        }
        // Set again whether or not a level was sent, so a list that appears later is picked up
        // within three seconds.
        set_alarm(0, period);
    }

    void on_draw(Canvas&) override {
        if (world_.panels.open_high_score) draw_panel_ground(world_, sprite::spr_exit);
    }

    void on_draw_overlay(Canvas& canvas) override {
        if (!world_.panels.open_high_score) return;
        draw_label(canvas, {world_.overlay_size().x / 2, 64}, "Top Players", font::ttfDifiner);
    }

private:
    static constexpr int period = 3 * platform::frames_per_second;
};

/// The rows, as they stood when the panel opened.
class HighScoreDisplay final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        auto& highscores = world_.client.highscores;
        // An empty list gives no rows, one of 4 gives 4, and one of 25 gives 10.
        const int get_high_score =
            std::min(highscores.orx_highscore_count(high_score_id), max_rows);
        TextLine line;
        for (int row = 0; row < get_high_score; ++row) {
            // The joined text is overwritten in the next pass, so each row is stored as a string
            // of its own. Escaping also happens here once, not in every frame.
            scoreArray_.push_back(platform::escape_text(
                line.join({highscores.orx_highscore_name(high_score_id, row), " - ", " Lv. ",
                           highscores.orx_highscore_score(high_score_id, row)})));
        }
    }

    // Needs no test of the panel's flag, because `HallOfFame` destroys this object when the panel
    // closes.
    void on_draw_overlay(Canvas& canvas) override {
        Vec2 centre{world_.overlay_size().x / 2, 96};
        for (const std::string& row : scoreArray_) {
            draw_label(canvas, centre, row, font::ttfIndicator, base::yellow);
            // Ten rows run from 96 down to 312.
            centre.y += 24;
        }
    }

private:
    static constexpr int max_rows = 10;

    std::vector<std::string> scoreArray_;
};

}  // namespace

void define_top_players(World& world) {
    world.define<HallOfFame>({.id = Object::hall_of_fame});
    world.define<HighScore>({.id = Object::high_score, .depth = depths::panel});
    // Persistent, so that an open panel keeps its rows through a change of room.
    world.define<HighScoreDisplay>({.id = Object::high_score_display, .persistent = true});
}

}  // namespace world
