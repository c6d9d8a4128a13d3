/*
 * Drives a player through walking, looks, attacks, skills and death, and checks how other players
 * appear and what their data can do to the local game. Tests set up the character sheet or a
 * peer's variables directly, send input, run an exact number of frames and compare positions,
 * mana, hit points, counts of instances, published variables or saved values. Many expectations
 * are sums over frames, such as 5 px for a walking step, so an added or dropped run changes the
 * result. A tap takes two frames, which the sums have to include.
 */
#include <limits>

#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "wire/sync_record.h"
#include "world/player/other_player.h"

namespace world {
namespace {

using games::SoloGame;
using enum CharacterClass;

// Values of the wrong type, out of range, plausible, huge, infinite and not a number, each fed in
// turn to whatever a peer may set.
const base::Value lies[] = {"text",      -40, 4, 1e308, std::numeric_limits<double>::infinity(),
                            std::nan("")};

/// An obstacle so far to the right of the player's box.
void build_ahead(SoloGame& game, ObjectId kind, double gap) {
    // Measured from the player's box and not from its position, so the gap is the distance that
    // can be walked. The mask is 768 px high, which leaves no way round it.
    const Vec2 corner{game.player().box().right + gap, 0};
    game.stage().create(kind, corner)->mask = Rect{0, 0, 32, 768};
}

// Reads what this client publishes about its own player. The variable must have been set already,
// as the result of the lookup is dereferenced unchecked.
double published(SoloGame& game, std::string_view name) {
    return game.client().self.variable(name)->real();
}

/// A projectile of another player, on top of the local one.
void shoot_at_player(SoloGame& game, ObjectId projectile, client::PlayerId owner) {
    // The owner need not be a known player: the arena test also passes an id that nobody has and
    // the local player's own.
    auto* shot = game.stage().create<client::SharedInstance>(projectile, game.player().position);
    shot->owner = owner;
    shot->set_speed(1);
}

TEST(Walking, StopsAtAnObstacleToThePixelAndOppositeKeysCancel) {
    SoloGame game;
    game.enter_arena(wizard);
    const Vec2 start = game.player().position;
    // With steps of 5 px a gap of 13 is no whole number of steps: the player must close the last 3
    // px instead of stopping at 10, while the free axis goes its full 20.
    build_ahead(game, Object::low_wall, 13);
    game.press(Key::d);
    game.press(Key::w);
    game.run(4);
    EXPECT_EQ(game.player().position - start, (Vec2{13, -20}));
    // W is still held, so S cancels it and the height stays the same.
    game.press(Key::s);
    game.run(4);
    EXPECT_EQ(game.player().position - start, (Vec2{13, -20}));
}

TEST(Walking, GoesRoundACornerMetAslant) {
    SoloGame game;
    game.enter_arena(wizard);
    const Vec2 start = game.player().position;
    const Rect box = game.player().box();
    // The block starts 3 px off the box both to the right and below, so neither axis is blocked
    // alone, but the diagonal step runs into its corner. The sideways way must be kept in full, 10
    // steps of 5 px, and the downward one gives way.
    game.stage().create(Object::wall, {box.right + 3, box.bottom + 3})->mask = Rect{0, 0, 200, 200};
    game.press(Key::d);
    game.press(Key::s);
    game.run(10);
    EXPECT_EQ(game.player().position.x - start.x, 50);
    EXPECT_LT(game.player().position.y - start.y, 5);
}

TEST(Walking, GoesOnUnchangedWhileTyping) {
    SoloGame game;
    game.enter_arena(wizard);
    game.press(Key::d);
    game.tap(Key::enter);
    // Let go while the chat has the keyboard, so the release must go unnoticed and the player
    // walks on.
    game.release(Key::d);
    const Vec2 start = game.player().position;
    // Three letters take six frames, hence 30 px to the right. The w, a and s among them must not
    // steer.
    game.type("was");
    EXPECT_EQ(game.player().position - start, (Vec2{30, 0}));
    EXPECT_EQ(published(game, "other_is_typing"), 139);
}

TEST(Walking, TheStickSlidesAlongEitherKindOfObstacle) {
    for (const ObjectId kind : {Object::wall, Object::low_wall}) {
        SoloGame game(games::touch());
        game.enter_arena(wizard);
        const Vec2 start = game.player().position;
        build_ahead(game, kind, 10);
        const Vec2 stick{96, game.world().overlay_size().y - 96};
        game.point_at_overlay(stick);
        game.press_button();
        // The press has to be taken at the centre of the stick before the pointer moves, as the
        // pull is measured from there.
        game.run();
        game.point_at_overlay(stick + Vec2{60, 60});
        game.run(30);
        // The stick's steps need not end on the whole pixel, so anything from 9 to 10 px of the
        // gap of 10 will do. The way down shows that the blocked axis does not hold back the
        // other.
        EXPECT_NEAR(game.player().position.x - start.x, 9.5, 0.5);
        EXPECT_GT(game.player().position.y - start.y, 70);
    }
}

TEST(Looks, FollowTheClassAndTheAim) {
    struct Case {
        CharacterClass character;
        Vec2 aim;
        bool walks;
        int body;
        int weapon;
        int xscale;
    };
    // Aiming to the right gives an xscale of -1 and to the left 1, walking or not. The published
    // offset is 8 times that, so -8 for the wizard and 8 for the paladin.
    const Case cases[] = {
        {none, {90, 0}, false, 0, 266, -1},      {wizard, {90, 0}, false, 8, 247, -1},
        {paladin, {-90, 0}, false, 10, 233, 1},  {archer, {150, 0}, true, 19, 238, -1},
        {barbarian, {-90, 0}, true, 16, 259, 1},
    };
    for (const Case& each : cases) {
        SoloGame game;
        game.enter_arena(each.character);
        game.point_at(game.player().position + each.aim);
        if (each.walks) game.press(Key::s);
        // More than one frame is needed, since the body follows a change of class a step late.
        game.run(3);
        EXPECT_EQ(published(game, "other_sprite"), each.body);
        EXPECT_EQ(published(game, "weapon_sprite"), each.weapon);
        EXPECT_EQ(published(game, "other_xscale"), each.xscale);
        EXPECT_EQ(published(game, "other_xoffset"), each.xscale * 8);
    }
}

TEST(Looks, ANewClassReachesTheWeaponAtOnceAndTheBodyAStepLater) {
    SoloGame game;
    game.enter_arena(wizard);
    game.point_at(game.player().position + Vec2{90, 0});
    game.run();
    game.sheet().character = paladin;
    // The body still shows the old class after this frame and changes in the next, so a test that
    // swaps the class must run two before it looks at the body.
    game.run();
    EXPECT_EQ(game.player().sprite_index, sprite::spr_wizard_idle_right);
    game.run();
    EXPECT_EQ(game.player().sprite_index, sprite::spr_paladin_idle_right);
    EXPECT_EQ(published(game, "weapon_sprite"), to_number(sprite::spr_paladin_init_sword));
}

TEST(Looks, WithoutAClassTheHandIsEmptyWhileTheWeaponIndexIsZero) {
    const std::pair<double, SpriteId> cases[] = {
        {0, sprite::spr_no_weapon},
        {2, sprite::spr_wizard_init_staff},
    };
    for (const auto& [weapon_equip, weapon] : cases) {
        SoloGame game;
        game.enter_arena(wizard);
        // Taken away after the game was entered as a wizard, so an empty hand at index 0 is not
        // just the state of a character that never had a class.
        game.sheet().character = none;
        game.sheet().weapon_equip = weapon_equip;
        game.run(2);
        EXPECT_EQ(published(game, "weapon_sprite"), to_number(weapon)) << weapon_equip;
    }
}

TEST(Looks, TheFirstWeaponPublishedIsNone) {
    // Sprite 0 is the egg, which every other client would draw in the newcomer's hand.
    for (const CharacterClass character : {none, barbarian}) {
        SoloGame game;
        game.enter_world({{"Character>char", static_cast<int>(character)}});
        // Read straight after entering, with no frame run by the test. Even the barbarian, who
        // later shows a weapon, has to start with none.
        EXPECT_EQ(published(game, "weapon_sprite"), to_number(sprite::spr_no_weapon));
    }
}

TEST(Attacks, TheCountdownRunsOnlyWhileHeldAndNoPanelIsOpen) {
    SoloGame game;
    game.enter_arena(archer);
    game.sheet().bspeed = 9;
    game.press_button();
    // Twenty frames count down here. The 50 with the button up and the 50 under the open panel add
    // nothing, so ten more after Escape are needed: nine bring no arrow, the tenth does.
    game.run(20);
    game.release_button();
    game.run(50);
    game.tap(Key::c);
    game.press_button();
    game.run(50);
    game.press(Key::escape);
    game.run(9);
    EXPECT_EQ(game.count(Object::archer_arrow), 0);
    game.run();
    EXPECT_EQ(game.count(Object::archer_arrow), 1);
}

TEST(Attacks, TheArrowShowerStopsWhenTheManaIsGone) {
    SoloGame game;
    game.enter_arena(archer);
    game.sheet().bspeed = 299;
    // Each shower arrow costs 20: 59 pays for two and leaves 19, which is too little for a third.
    // No plain arrow may take its place.
    game.sheet().mana = 59;
    game.tap(Key::r);
    game.press_button();
    game.run(5);
    EXPECT_EQ(game.count(Object::arrow_skill), 2);
    EXPECT_EQ(game.count(Object::archer_arrow), 0);
    EXPECT_EQ(game.sheet().mana, 19);
}

TEST(Skills, TheGreatWallNeedsFiveMana) {
    SoloGame game;
    game.enter_arena(barbarian);
    // One wall costs 5 and stands in 8 pieces. The second R finds 4 mana left, so it neither
    // builds nor charges.
    game.sheet().mana = 9;
    game.tap(Key::r);
    game.tap(Key::r);
    EXPECT_EQ(game.count(Object::barbarian_skill), 8);
    EXPECT_EQ(game.sheet().mana, 4);
}

TEST(Skills, SpeedingUpAgainCostsButLastsNoLonger) {
    SoloGame game;
    game.enter_arena(paladin);
    // Moved to the left to have room for the long walk that follows.
    game.player().position.x = 100;
    game.tap(Key::r);
    game.press(Key::d);
    game.run(8);
    game.tap(Key::r);
    game.run(50);
    // D is held for 60 steps: 8, 2 of the second tap and 50. Of these 49 go at 7 px and 11 at the
    // usual 5; had the second R renewed the time, more of them would be fast.
    EXPECT_EQ(game.player().position.x, 100 + 49 * 7 + 11 * 5);
    EXPECT_EQ(game.sheet().mana, 18);
}

TEST(Skills, TheFireBoltStaysArmedButHasOneTargetAreaAtATime) {
    SoloGame game;
    game.enter_arena(wizard);
    game.sheet().mana = 70;
    game.tap(Key::r);
    // A cast costs 30, so 70 goes to 40 and then 10, where a third cannot be paid. The second
    // click of each pass falls while the first target area still stands and must not charge; the
    // 150 frames let that area pass.
    for (const double mana_left : {40, 10, 10}) {
        game.click({800, 300});
        game.click({600, 300});
        EXPECT_EQ(game.sheet().mana, mana_left);
        game.run(150);
    }
    EXPECT_EQ(game.count(Object::wizard_metor_skill), 0);
}

TEST(Skills, OnTouchTheFireBoltIsCastOnceAndNotByTheSticks) {
    SoloGame game(games::touch());
    game.enter_arena(wizard);
    game.sheet().mana = 100;
    game.tap(Key::r);
    // This is the centre of a stick: touching it steers and must not spend the armed skill.
    game.click_overlay({96, game.world().overlay_size().y - 96});
    EXPECT_EQ(game.sheet().mana, 100);
    game.click({750, 350});
    EXPECT_LT(base::distance(game.the(Object::wizard_meteor_range).position, {750, 350}), 2);
    game.run(160);
    // On touch the first cast disarms the skill, so this click costs nothing and 70 remains, the
    // 100 less one cast.
    game.click({750, 350});
    EXPECT_EQ(game.sheet().mana, 70);
}

TEST(Arena, AHitGoesByTheNumbersOfItsOwner) {
    struct Case {
        ObjectId projectile;
        client::PlayerId owner;
        double damage;
        bool ends = true;
    };
    // Player 7 has power 20 and player 8 has 3 with a critical of 100, which doubles it: the plain
    // arrow of 8 does 6. The arrow skill adds 50 after the doubling, so 20 gives 70 and 3 gives
    // 56. An unknown owner does no damage, yet the arrow is used up; a piece of the great wall and
    // the player's own arrow do none and stay.
    const Case cases[] = {
        {Object::weapon_paladin, 7, 20},
        {Object::archer_arrow, 8, 6},
        {Object::arrow_skill, 7, 70},
        {Object::arrow_skill, 8, 56},
        {Object::barbarian_axe, 7, 20},
        {Object::wizard_orb, 7, 10},
        {Object::archer_arrow, 99, 0},
        {Object::barbarian_skill, 7, 0, false},
        {Object::archer_arrow, SoloGame::own_id, 0, false},
    };
    SoloGame game;
    game.enter_arena(wizard);
    game.add_player(8, "Lucky", {100, 100});
    game.set_variable(8, "other_power", 3);
    game.set_variable(8, "other_critical", 100);
    game.add_player(7, "Strong", {200, 100});
    game.set_variable(7, "other_power", 20);
    game.set_variable(7, "other_intelligence", 5);
    game.run(2);
    for (const Case& each : cases) {
        // Refilled for each case so that the damage of one does not add to that of the next.
        game.sheet().hp = 100;
        shoot_at_player(game, each.projectile, each.owner);
        game.run();
        EXPECT_EQ(100 - game.sheet().hp, each.damage) << object_name(each.projectile);
        EXPECT_EQ(game.count(each.projectile) == 0, each.ends) << object_name(each.projectile);
        // Clears what did not end by itself, or it would still lie on the player in the next case.
        game.stage().destroy_all(each.projectile);
    }

    // Outside the arena the arrow of a peer neither hurts nor is used up.
    game.teleport(room::rm_game, {512, 464});
    shoot_at_player(game, Object::archer_arrow, 7);
    game.run();
    EXPECT_EQ(game.sheet().hp, 100);
    EXPECT_EQ(game.count(Object::archer_arrow), 1);
}

TEST(Arena, EquipmentKeepsAPlayerAliveBelowZero) {
    SoloGame game;
    game.enter_arena(wizard);
    game.sheet().equipment_armor = 0;
    // With this equipment death comes at -100 and not at 0. The frame that finds -100 changes the
    // room, sets the new place and refills the hit points all at once.
    game.sheet().hp = -99;
    game.run(2);
    EXPECT_EQ(game.room(), room::rm_pvp_room);
    game.sheet().hp = -100;
    game.run();
    EXPECT_EQ(game.room(), room::rm_mid_town);
    EXPECT_EQ(game.player().position, (Vec2{704, 384}));
    EXPECT_EQ(game.sheet().hp, 100);
}

TEST(OtherPlayers, NothingTheyPublishHarmsTheGameOrTheSave) {
    SoloGame game({.pixels = true});
    game.enter_arena(wizard);
    game.add_player(7, "Liar", game.player().position);
    game.line.to_game.send(wire::MSG_OTHER_ADMIN, wire::PlayerRef{7}, std::uint8_t{1});
    for (const base::Value& lie : lies) {
        for (const char* name : {"other_sprite", "weapon_sprite", "other_power", "other_critical",
                                 "other_xscale", "other_xoffset", "other_is_typing", "other_fx1",
                                 "other_fx1_sprite", "name", "sprite_index", "image_speed",
                                 "image_xscale", "image_angle", "image_alpha", "image_blend"}) {
            game.set_variable(7, name, lie);
        }
        // A hit may have killed the player in the pass before, and death leads to the town. Going
        // back makes sure that each lie is met in the arena.
        game.teleport(room::rm_pvp_room, {1280, 350});
        game.run(2);
        shoot_at_player(game, Object::archer_arrow, 7);
        game.run(3);
        // The saved hit points must stay above 0 and at most 100; a NaN fails this too, as no
        // comparison with it holds.
        EXPECT_GT(game.saved("Health", "hp").real(), 0) << lie.to_text();
        EXPECT_LE(game.saved("Health", "hp").real(), 100) << lie.to_text();
    }
}

TEST(OtherPlayers, NothingTheySyncHarmsTheGameOrTheSave) {
    constexpr std::string_view names[] = {
        "Damage",      "image_angle",  "image_xscale", "image_speed",
        "image_alpha", "sprite_index", "depth",        "x"};
    SoloGame game({.pixels = true});
    game.enter_world({{"Character>char", 1}});
    game.add_player(7, "Liar", {100, 100});
    const Vec2 place = game.player().position;
    wire::Outbox& out = game.line.to_game;
    for (const base::Value& lie : lies) {
        // Goes through all these numbers whether or not an object has them, the player and GLOBAL
        // included.
        for (int object = 0; object < 256; ++object) {
            wire::Writer& message = out.Xandor_preparesend();
            out.XOrx_cache_player_write(7);
            // The head announces how many variables follow, so the loop below has to write exactly
            // that many.
            wire::write_sync_head(message, {object, {place.x, place.y, 5, 45}, std::size(names)});
            for (const auto name : names) out.Xandor_writevariable(wire::CACHE_SYNC_VAR, name, lie);
            out.Xandor_send(wire::MSG_INSTANCE_ONCE);
        }
        game.run(3);
        // Shows that the messages did create copies; without this the checks below could pass
        // because nothing arrived.
        EXPECT_GT(game.count(Object::item_leaf), 0);
        // One of each is the local game's own, so a peer must not have added a second.
        EXPECT_EQ(game.count(Object::player) + game.count(Object::GLOBAL), 2);
        EXPECT_EQ(game.saved("Health", "hp").real(), 100);
        EXPECT_EQ(game.saved("EXP", "expr").real(), 0);
        EXPECT_EQ(game.saved("Position", "X").real(), place.x);
        // Puts the player back on the spot that the messages name and that the saved position is
        // compared with.
        game.teleport(room::rm_game, place);
    }
}

TEST(OtherPlayers, ShareOneBubbleFlag) {
    SoloGame game;
    game.enter_arena(wizard);
    game.add_player(7, "Ann", {600, 300});
    game.add_player(8, "Bob", {700, 300});
    game.run(2);
    const auto say = [&](client::PlayerId sender, std::string_view text) {
        game.client().callbacks.script_chat_recv(sender, text, base::white);
        game.run();
    };
    const auto bubble = [&](client::PlayerId id) {
        return find_figure(game.world(), id)->bubble();
    };

    say(7, "hello");
    // With the frame inside say this makes 50, and the bubble still stands; one more frame ends
    // it. The service's notice that follows must not raise it again.
    game.run(49);
    EXPECT_EQ(bubble(7), "hello");
    game.run();
    say(wire::service_sender, "notice");
    EXPECT_EQ(bubble(7), "");

    // Bob speaks, and Ann's old text comes back along with his, since the flag that shows bubbles
    // is shared and each figure keeps its last text. The # is escaped.
    say(8, "#1");
    EXPECT_EQ(bubble(7), "hello");
    EXPECT_EQ(bubble(8), "\\#1");

    game.add_player(9, "Cy", {800, 300});
    game.run();
    say(9, "new");
    EXPECT_EQ(bubble(7), "");
}

TEST(OtherPlayers, StandAtTheirDepthFromTheFirstFrameOfTheirRoom) {
    SoloGame game;
    game.enter_arena(wizard);
    game.add_player(7, "Ann", {600, 400});
    // Ann waits in the town while the player is still in the arena, so her figure is first seen in
    // the frame that changes the room. The run stops right there, with no later frame to put a
    // wrong depth right.
    game.set_variable(7, "room", platform::to_number(room::rm_mid_town));
    game.run(2);
    game.player().position = {1380, 350};
    game.press(Key::d);
    ASSERT_TRUE(game.run_until([&] { return game.room() == room::rm_mid_town; }, 60));

    const OtherPlayer& ann = *find_figure(game.world(), 7);
    ASSERT_TRUE(ann.visible);
    EXPECT_EQ(ann.depth, -ann.position.y);
}

TEST(Administrator, AloneDropsItemsWithTheFunctionKeys) {
    SoloGame game;
    game.enter_arena(wizard);
    game.tap(Key::f1);
    game.make_admin();
    for (const Key key : {Key::f1, Key::f2, Key::f3, Key::f4}) game.tap(key);
    for (const ObjectId item :
         {Object::item_bat_wing, Object::item_bat_tongue, Object::item_leaf, Object::item_garlet}) {
        // Exactly one: the F1 tapped before the rights were given must have dropped nothing, or
        // two bat wings would lie here.
        ASSERT_EQ(game.count(item), 1);
        // The item must also be known to the client's shared instances and not just lie in the
        // local room.
        EXPECT_TRUE(game.client().instances.Xandor_instance_find(game.the(item)));
    }
}

}  // namespace
}  // namespace world
