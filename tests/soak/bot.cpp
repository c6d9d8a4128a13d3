/*
 * Plays the game by itself, one small step per frame. act() runs the front step of the plan until
 * it reports that it is done, and has choose_activity() draw a new activity when the plan is
 * empty. The activities only queue steps, through then(), then_for() and then_walk_to(), and add
 * what came of them to the crowd's tally. Steps run frames after they were planned, so they look
 * up their targets afresh or carry copies, not pointers to instances.
 */
#include "soak/bot.h"

#include "games/loot.h"
#include "world/player/ways.h"

namespace soak {
namespace {

using platform::Instance;
using platform::ObjectId;
using world::HudButton;
using world::Object;
namespace room = world::room;

constexpr Control close_panel{Key::escape, HudButton::close};
constexpr Control skill{Key::r, HudButton::skill};
constexpr Control health_potion{Key::digit1, HudButton::health_potion};
constexpr Control mana_potion{Key::digit2, HudButton::mana_potion};

constexpr ObjectId stat_buttons[] = {Object::add_pow, Object::add_vit, Object::add_int,
                                     Object::add_spd, Object::add_crit};
constexpr Key admin_keys[] = {Key::f1, Key::f2, Key::f3, Key::f4};
constexpr Key any_keys[] = {Key::c, Key::h,      Key::i,         Key::r,      Key::w,
                            Key::d, Key::digit1, Key::backspace, Key::escape, Key::tab};

// There must be at least one choice, or the range would run from 0 to -1.
auto pick(platform::Random& random, const auto& choices) {
    return choices[random.integer(0, static_cast<int>(std::size(choices)) - 1)];
}

/// The first of the fewest ways that lead from one room to another.
ObjectId way_toward(platform::RoomId goal, platform::RoomId from) {
    // Searches backwards from the goal, nearest rooms first. With ways A to B and B to C, going
    // from A to C, the way into C adds B, and the way into B starts at A and is returned. A match
    // is the only way out of the loop, so some chain of ways must join the two rooms.
    for (std::deque open{goal};; open.pop_front()) {
        for (const world::Way& way : world::all_ways()) {
            if (way.to != open.front()) continue;
            if (way.from == from) return way.object;
            open.push_back(way.from);
        }
    }
}

// Moving a stack between slots leaves the sum alone, so a change means that something was gained
// or lost.
double all_units(games::GameRig& game) {
    double sum = 0;
    for (const inventory::Slot& slot : games::inventory_of(game).slots) sum += slot.item_stack;
    return sum;
}

}  // namespace

Bot::Bot(games::GameRig& game, ObjectId pad, Crowd& crowd)
    : game_(game), hands_(game), pad_(pad), crowd_(crowd), room_(game.room()) {}

void Bot::act() {
    // Stores the new room and compares the old one with it. The rest of the plan goes because its
    // places belong to the room just left.
    if (std::exchange(room_, game_.room()) != game_.room()) {
        ++crowd_.tally[game_.current_runtime().rooms.room().name];
        plan_.clear();
        frames_in_room_ = 0;
    }
    ++frames_in_room_;
    if (plan_.empty()) {
        // Lets go of the controls first, as a plan cut short by a room change may have left them
        // held. The steps chosen now start in the next frame.
        hands_.walk({});
        hands_.attack({});
        choose_activity();
    } else if (plan_.front()()) {
        plan_.pop_front();
    }
}

void Bot::choose_activity() {
    const world::Panels& panels = game_.world().panels;
    // Chat and panels are dealt with first, and the two rooms after them allow just one thing to
    // do.
    if (panels.open_chat) return then([this] { hands_.use(chat_panel); });
    if (panels.cover_screen()) return then([this] { hands_.use(close_panel); });
    if (room_ == room::rm_game) return take_way(Object::class_portal);
    if (room_ == room::rm_class_sel) return take_way(pad_);

    const bool has_prey = prey() != nullptr;
    // Away from the rally and with prey the weights add up to 44; at the rally without prey they
    // add up to 21.
    const std::pair<void (Bot::*)(), int> weighted[] = {
        {&Bot::travel, room_ == crowd_.rally ? 2 : 15},
        {&Bot::fight, has_prey ? 10 : 0},
        {&Bot::stroll, 3},
        {&Bot::use_skill, 3},
        {&Bot::collect, 5},
        {&Bot::rummage, 2},
        {&Bot::spend_points, 1},
        {&Bot::view_top_players, 1},
        {&Bot::chat, 2},
        {&Bot::conjure_loot, 1},
        {&Bot::fumble, 1},
    };
    int total = 0;
    for (const auto& [activity, weight] : weighted) total += weight;
    int drawn = random_.integer(1, total);
    for (const auto& [activity, weight] : weighted) {
        // At the rally without prey, a draw of 2 gives travel(). A draw of 3 leaves 1 after it,
        // passes the weight of 0 unchanged and gives stroll(). An activity of weight 0 is
        // therefore never chosen.
        if ((drawn -= weight) <= 0) return (this->*activity)();
    }
}

void Bot::travel() {
    // The first test also keeps way_toward() from being asked for a way from the rally to itself.
    if (room_ != crowd_.rally && by_chance(0.6)) return take_way(way_toward(crowd_.rally, room_));
    std::vector<ObjectId> ways;
    for (const world::Way& way : world::all_ways()) {
        if (way.from == room_) ways.push_back(way.object);
    }
    take_way(pick(random_, ways));
}

void Bot::stroll() {
    const Vec2 goal = somewhere();
    // If the place is not free the plan stays empty, and the next frame draws again.
    if (game_.stage().is_free(game_.player(), goal)) then_walk_to(goal);
}

void Bot::fight() {
    const Vec2 place = prey()->position;
    if (base::distance(place, game_.player().position) > 120) then_walk_to(place);
    // The copy of the sheet is renewed each frame, so the tally counts frames in which experience
    // rose or health fell, not the amounts. The target is sought anew each time, as the last one
    // may be gone.
    then_for(random_.integer(30, 240), [this, before = game_.sheet()]() mutable {
        const Instance* target = prey();
        hands_.attack(target ? target->position : somewhere());
        const world::CharacterSheet& sheet = game_.sheet();
        crowd_.tally["kills"] += sheet.expr > before.expr;
        crowd_.tally["wounds"] += sheet.hp < before.hp;
        before = sheet;
    });
    then([this] { hands_.attack({}); });
    if (by_chance(0.1)) then([this] { hands_.use(health_potion); });
}

void Bot::use_skill() {
    // Potions cannot be had in the game, and ten would not last the hour.
    game_.sheet().mana_pots = 10;
    // The potion comes before the skill, so that there is mana to spend. Mana below its maximum
    // afterwards counts as a skill used.
    then([this] { hands_.use(mana_potion); });
    then([this] { hands_.use(skill); });
    then([this] { hands_.click(prey() ? prey()->position : somewhere()); });
    then([this] { crowd_.tally["skills"] += game_.sheet().mana < game_.sheet().maxmana; });
}

void Bot::collect() {
    std::vector<const Instance*> items;
    // Steps through the object numbers, both ends included, so the kinds of item must be numbered
    // without other objects between them.
    for (ObjectId kind = Object::item_torn_scroll; kind <= Object::item_flying_scroll;
         kind = ObjectId{to_number(kind) + 1}) {
        game_.stage().for_each(kind, [&](const Instance& item) { items.push_back(&item); });
    }
    if (items.empty()) return;
    const Instance& item = *pick(random_, items);
    then_walk_to(item.position);
    // Copies the place, since the item may be gone by the time the walk ends.
    then([this, place = item.box().centre()] { hands_.click(place); });
    // The units are counted while planning, so what is picked up along the way counts too.
    then([this, before = all_units(game_)] {
        crowd_.tally["pick-ups"] += all_units(game_) > before;
    });
}

void Bot::rummage() {
    const double before = all_units(game_);
    then([this] { hands_.use({Key::i, HudButton::inventory}); });
    for (int drags = random_.integer(1, 4); drags > 0; --drags) {
        then([this] {
            game_.point_at(games::slot_point(game_, random_.integer(0, 5)));
            game_.press_button();
        });
        then([this] {
            // Half of the drags end at the drop point and the others anywhere in the room,
            // whatever lies there.
            game_.point_at(by_chance(0.5) ? games::drop_point(game_) : somewhere());
            game_.release_button();
        });
    }
    then([this, before] { crowd_.tally["drops"] += all_units(game_) < before; });
}

void Bot::spend_points() {
    const double before = game_.sheet().up_points;
    then([this] { hands_.use({Key::c, HudButton::status}); }, 60);
    for (int clicks = 0; clicks < 4; ++clicks) {
        then([this] { hands_.click(game_.the(pick(random_, stat_buttons)).position); });
    }
    // Adds one if any of the four clicks spent a point, however many did.
    then([this, before] { crowd_.tally["stats raised"] += game_.sheet().up_points < before; });
}

void Bot::view_top_players() {
    then([this] { hands_.use({Key::h, HudButton::top_players}); }, 30);
    then([this] { crowd_.tally["top players"] += game_.world().panels.open_high_score; });
}

void Bot::chat() {
    // The ü sends a letter outside ASCII through the chat.
    then([this] { hands_.say("für #" + std::to_string(random_.integer(0, 1'000'000))); }, 12);
}

/// Only an administrator's keys do anything.
void Bot::conjure_loot() {
    then([this] { hands_.tap(pick(random_, admin_keys)); });
}

void Bot::fumble() {
    then_for(random_.integer(10, 90), [this] {
        if (by_chance(0.2)) hands_.tap(pick(random_, any_keys));
        if (by_chance(0.1)) game_.point_at(somewhere());
        if (by_chance(0.1)) by_chance(0.5) ? game_.press_button() : game_.release_button();
    });
    // The button may still be down from the last random press.
    then([this] { game_.release_button(); });
}

void Bot::then(std::function<void()> action, int pause) {
    // Takes one frame for the action and then the pause, so a pause of 60 makes 61 frames in all.
    then_for(1, std::move(action));
    then_for(pause, [] {});
}

void Bot::then_for(int frames, std::function<void()> action) {
    plan_.emplace_back([frames, action = std::move(action)]() mutable {
        action();
        // With 3 frames the answers are false, false and true. The action comes before the count,
        // so 0 frames still run it once.
        return --frames <= 0;
    });
}

/// As the first step of a plan only. Some of the walks are made shooting.
void Bot::then_walk_to(Vec2 goal) {
    // The route starts where the player stands now, not where earlier steps would have left him.
    // Without a route nothing is queued, and the steps after it act from this place.
    std::optional<games::Route> route = games::find_route(game_.player(), goal);
    if (!route) return;
    plan_.emplace_back(
        [this, route = std::move(*route), aim = somewhere(), shoots = by_chance(0.3)]() mutable {
            // Each call uses up one point, so a route of three points ends on the fourth call,
            // which releases the controls.
            if (route.empty()) {
                hands_.walk({});
                hands_.attack({});
                return true;
            }
            hands_.walk(route.front());
            route.pop_front();
            if (shoots) hands_.attack(aim);
            return false;
        });
}

void Bot::take_way(ObjectId way) {
    then_walk_to(game_.the(way).box().centre());
}

// The nearest visible target, or null: another player in rm_pvp_room, an enemy elsewhere. The
// pointer is good for the current frame only.
const Instance* Bot::prey() {
    const Vec2 here = game_.player().position;
    const Instance* nearest = nullptr;
    const ObjectId kind = room_ == room::rm_pvp_room ? Object::other_player : Object::enemy;
    game_.stage().for_each(kind, [&](const Instance& other) {
        if (!other.visible) return;
        if (!nearest || distance(here, other.position) < distance(here, nearest->position)) {
            nearest = &other;
        }
    });
    return nearest;
}

// Can be a spot where nobody can stand, which suits aiming and clicking; stroll() checks before
// walking there.
Vec2 Bot::somewhere() {
    const Vec2 size = game_.current_runtime().rooms.size();
    return {random_.real(size.x), random_.real(size.y)};
}

}  // namespace soak
