/*
 * Carries state between the instances on the stage and the variables that players exchange. Login
 * and logout actions create and destroy the figures of other players. `publish` copies the motion
 * and looks of the local player object into `Self`, and `place` copies what `Players` holds about
 * the others onto their figures. A figure is tied to its player by `player_id`: `on_login` sets
 * it, and the searches and `place` go by it.
 */
#include "client/figures.h"

#include "client/properties.h"

namespace client {
namespace {

using platform::RoomId;

/// Where the figure of a player in another room waits.
constexpr base::Vec2 parking_place{-1000, -1000};
/// Stands in for a scale of 0.
constexpr double least_scale = 0.0001;

/// In the order in which they are published.
constexpr std::string_view looks[] = {"sprite_index", "image_speed", "image_xscale", "image_yscale",
                                      "image_alpha",  "image_angle", "image_blend"};

}  // namespace

Figures::Figures(Core& core, Self& self, Players& players, const Reports& reports)
    : core_(core), self_(self), players_(players), reports_(reports) {
    // Both kinds of login share one handler, which tells them apart by the action's type when it
    // comes to the report.
    for (const ActionType type : {ACTION_PLAYER_LOGIN, ACTION_PLAYER_LOGIN_SILENT}) {
        core.actions.on(type, [this](const Action& action) { on_login(action); });
    }
    for (const ActionType type : {ACTION_PLAYER_LOGOUT, ACTION_PLAYER_LOGOUT_SILENT}) {
        core.actions.on(type, [this](const Action& action) { on_logout(action); });
    }
    // The action's first argument gives both name and value, and each instance of `obj_player`
    // takes them. An action without values changes nothing.
    core.actions.on(ACTION_SET_OWN_VARIABLE, [this](const Action& action) {
        core_.runtime.stage.for_each(core_.setup.obj_player, [&](platform::Instance& player) {
            if (action.values.empty()) return;
            Xandor_variable_local_set(player, action.values[0].name, action.value(0));
        });
    });
}

// With several player instances, each writes the same variables and shares `self_last_`, so the
// looks of the last one visited stand.
void Figures::publish(RoomId room) {
    self_.orx_self_set("room", to_number(room));
    core_.runtime.stage.for_each(core_.setup.obj_player, [this](platform::Instance& player) {
        if (auto* figure = dynamic_cast<Figure*>(&player)) {
            figure->player_id = self_.orx_self_playerid();
        }
        self_.set_motion(observe_motion(player, self_last_, core_.setup.enable_speed_polyfill));
        if (core_.setup.sync_sprite) publish_looks(player);
    });
}

void Figures::publish_looks(const platform::Instance& player) {
    if (core_.setup.sync_imageindex) self_.orx_self_set("image_index", player.image_index);
    for (const std::string_view name : looks) {
        // The result is dereferenced unchecked, so a name added to `looks` must be one that the
        // lookup finds on the player object.
        self_.orx_self_set(name, *Xandor_variable_local_get(player, name));
    }
}

void Figures::place(RoomId room) {
    core_.runtime.stage.for_each<OtherFigure>(core_.setup.obj_other_player,
                                              [&](OtherFigure& figure) { place(figure, room); });
}

void Figures::place(OtherFigure& figure, RoomId room) {
    const auto variable = [&](std::string_view name) {
        return players_.orx_other_get_real(figure.player_id, name);
    };
    // The room is settled first. A figure whose player is elsewhere is hidden and parked, and its
    // motion, looks and name stay as they were until the rooms match again.
    figure.room_id = platform::to_id<RoomId>(variable("room"));
    figure.visible = figure.room_id == room;
    if (!figure.visible) {
        figure.position = parking_place;
        return;
    }
    set_motion(figure, {variable("x"), variable("y"), variable("speed"), variable("direction")});
    if (core_.setup.sync_sprite) dress(figure);
    figure.name = players_.orx_other_get_string(figure.player_id, "name");
}

void Figures::dress(OtherFigure& figure) {
    const auto take = [&](std::string_view name) {
        Xandor_variable_local_set(figure, name,
                                  players_.orx_other_get_real(figure.player_id, name));
    };
    // The change is asked for on each call, even with `sync_imageindex` off. Without a change the
    // figure keeps its own `image_index`.
    if (players_.Xandor_other_index_changed(figure.player_id) && core_.setup.sync_imageindex) {
        take("image_index");
    }
    for (const std::string_view name : looks) take(name);
    // Only an exact 0 is replaced, by 0.0001; a negative scale such as -1 stays.
    if (figure.image_scale.x == 0) figure.image_scale.x = least_scale;
    if (figure.image_scale.y == 0) figure.image_scale.y = least_scale;
}

void Figures::destroy_all() {
    core_.runtime.stage.destroy_all(core_.setup.obj_other_player);
}

// The search does not stop at a match, so of several figures the last one visited is returned.
OtherFigure* Figures::find(PlayerId player) const {
    OtherFigure* found = nullptr;
    for_each_of(player, [&](OtherFigure& figure) { found = &figure; });
    return found;
}

void Figures::for_each_of(PlayerId player, const std::function<void(OtherFigure&)>& visit) const {
    core_.runtime.stage.for_each<OtherFigure>(core_.setup.obj_other_player,
                                              [&](OtherFigure& figure) {
                                                  if (figure.player_id == player) visit(figure);
                                              });
}

void Figures::on_login(const Action& action) {
    // The end of a versus match leaves the figures standing, and the players are announced again.
    OtherFigure* figure = find(action.from);
    if (!figure) figure = core_.runtime.stage.create<OtherFigure>(core_.setup.obj_other_player);
    if (figure) {
        figure->player_id = action.from;
        figure->name = action.value(0).text();
    }
    // The script is also called when no figure could be created, and then gets null.
    core_.callbacks.script_login(action.from, figure);
    if (action.type == ACTION_PLAYER_LOGIN) {
        reports_.show(REPORT_LOGIN, join(action.value(0), " logged in"));
    }
}

// Report, script and destruction happen once for each figure, so nothing happens for a player who
// has none.
void Figures::on_logout(const Action& action) {
    for_each_of(action.from, [&](OtherFigure& figure) {
        if (action.type == ACTION_PLAYER_LOGOUT) {
            reports_.show(REPORT_LOGOUT, figure.name + " logged out");
        }
        // This comes before `destroy`, so that the script still gets a figure it can read.
        core_.callbacks.script_logout(action.from, &figure);
        figure.destroy();
    });
}

}  // namespace client
