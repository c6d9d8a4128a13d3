/*
 * Checks the order and the effects of the events that a stage gives its instances during a frame.
 * Witness instances write each event into a diary shared with the test, and a reaction stored
 * under the same text can then move, destroy or create instances, or change the room, in the
 * middle of that event. A test sets up instances and reactions, runs frames and compares the
 * diary. Objects are defined before the runtime starts, because the rooms refer to them by name.
 */
#include <gmock/gmock.h>

#include "base/file.h"
#include "support/rig.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ObjectId ball{1};
constexpr ObjectId target{2};
constexpr ObjectId obstacle{3};
constexpr ObjectId wall{4};
constexpr ObjectId keeper{5};
constexpr SpriteId block{0};
constexpr RoomId second_room{1};

/// Notes each event as "<object> <event>", then lets the test react to it.
struct Diary {
    std::vector<std::string> entries;
    std::map<std::string, std::function<void(Instance&)>> reactions;

    // Empties the diary as it hands the entries over, so that a test can drop what its set-up
    // caused and look at the next frame alone.
    std::vector<std::string> take() { return std::exchange(entries, {}); }
    auto count(const std::string& entry) const { return std::ranges::count(entries, entry); }
};

class Witness final : public Instance {
public:
    explicit Witness(Diary& diary) : diary_(diary) {}

    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_prompt_answer(std::string_view answer) override { note(std::string(answer)); }
    void on_alarm(int) override { note("alarm"); }
    void on_key_pressed(Key) override { note("key"); }
    void on_left_pressed() override { note("press"); }
    void on_left_released() override { note("release"); }
    void on_global_left_released() override { note("any release"); }
    void on_step() override { note("step"); }
    void on_collision(Instance&) override { note("collision"); }
    void on_outside_room() override { note("outside"); }
    void on_animation_end() override { note("animation"); }
    void on_draw(Canvas&) override { note("draw"); }
    void on_draw_overlay(Canvas&) override { note("overlay"); }
    void on_room_start() override { note("room start"); }
    void on_room_end() override { note("room end"); }
    void on_game_end() override { note("game end"); }

private:
    void note(const std::string& event) {
        // A copy, not a reference: the reaction may create instances whose own notes make the
        // vector grow and move its strings. The entry is written before the reaction runs, so
        // events caused by the reaction come after it.
        const std::string entry = diary_.entries.emplace_back(type().name + " " + event);
        // Looking up first keeps the map from gaining an empty function, which would throw when
        // called.
        if (diary_.reactions.contains(entry)) diary_.reactions[entry](*this);
    }

    Diary& diary_;
};

Assets two_rooms() {
    Assets assets = support::bare_assets({400, 300});
    support::add_block(assets, block, {10, 10}, base::white, 100);
    // The placements name objects that the test has to define. The keeper is placed here too, so a
    // persistent keeper that arrives from the first room meets a placement of its own kind.
    assets.rooms.push_back({.name = "second",
                            .size = {800, 600},
                            .placements = {{"keeper", {1, 1}}, {"target", {50, 50}}}});
    return assets;
}

class StageTest : public testing::Test, public support::RuntimeRig {
protected:
    StageTest() : RuntimeRig({}, two_rooms()) {
        const auto make = maker<Witness>(diary);
        stage.define({.id = ball,
                      .name = "ball",
                      .sprite = block,
                      .collides_with = {target, obstacle},
                      .make = make});
        stage.define({.id = target,
                      .name = "target",
                      .sprite = block,
                      .collides_with = {ball},
                      .make = make});
        // Without a maker of witnesses, obstacles and walls leave no entries in the diary.
        stage.define({.id = obstacle, .name = "obstacle"});
        // The ball collides with obstacles, and a wall counts as one through its parent. Being
        // solid, it also stops what runs into it.
        stage.define({.id = wall, .name = "wall", .parent = obstacle, .solid = true});
        stage.define(
            {.id = keeper, .name = "keeper", .visible = false, .persistent = true, .make = make});
        // Must follow the definitions: a room that places an undefined object makes the start
        // throw.
        runtime.start();
    }

    void add_wall(const Rect& area) {
        // A wall has no sprite to take its box from, so the mask gives it one, relative to the
        // wall's position. The area {100, 0, 120, 300} becomes a wall at (100, 0) with a mask from
        // (0, 0) to (20, 300).
        stage.create(wall, area.top_left())->mask = Rect::at({}, area.size());
    }

    Diary diary;
    Stage& stage = runtime.stage;
};

TEST_F(StageTest, RunsTheEventsOfAFrameInOrder) {
    Instance& it = *stage.create(ball, {100, 100});
    it.set_alarm(0, 1);
    // One frame's movement takes the ball from x = 100 to -100, into the wall between -110 and
    // -90. The collision's reaction then moves it to -500, far enough out for the event of leaving
    // the room, and the high image speed runs past the animation's end in the same frame.
    it.set_velocity({-200, 0});
    it.image_speed = 100;
    add_wall({-110, 90, -90, 110});
    diary.reactions["ball collision"] = [](Instance& self) { self.position.x = -500; };
    dialogs.answers = {"answer"};
    runtime.dialogs.prompt_async(it.id(), "Question");
    press(Key::a);
    point_at({100, 100});
    press_button();
    run();
    EXPECT_THAT(diary.take(),
                ElementsAre("ball create", "ball answer", "ball alarm", "ball key", "ball press",
                            "ball step", "ball collision", "ball outside", "ball animation",
                            "ball draw", "ball overlay"));
    // The ball has long left the pointer, so it hears of the release only as one made anywhere,
    // not as one on itself.
    release_button();
    run();
    EXPECT_EQ(diary.count("ball any release"), 1);
    EXPECT_EQ(diary.count("ball release"), 0);
}

TEST_F(StageTest, ANewInstanceMovesAndIsDrawnBeforeItsFirstStep) {
    // The instance is made while the steps are already under way. It gets no step in this frame,
    // yet its speed takes it from x = 10 to 13 before it is drawn.
    on_step = [&] {
        if (!stage.first(ball)) stage.create(ball, {10, 10})->set_speed(3);
    };
    run();
    EXPECT_THAT(diary.take(), ElementsAre("ball create", "ball draw", "ball overlay"));
    EXPECT_EQ(stage.first(ball)->position, (Vec2{13, 10}));
}

TEST_F(StageTest, AnInstanceMadeBeforeTheStepsStepsInThatFrame) {
    stage.create(ball, {100, 100});
    // A press comes before the steps, so the target made here is still in time for a step of its
    // own, unlike an instance made during them.
    diary.reactions["ball press"] = [&](Instance&) { stage.create(target, {300, 300}); };
    point_at({100, 100});
    press_button();
    run();
    EXPECT_THAT(diary.take(), ElementsAre("ball create", "ball press", "target create", "ball step",
                                          "target step", "ball draw", "target draw", "ball overlay",
                                          "target overlay"));
}

TEST_F(StageTest, DrawsFromTheGreatestDepthAndSurvivesWildNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    stage.create(ball, {10, 10})->depth = -5;
    Instance& wild = *stage.create(target, {nan, 1e300});
    // NaN compares as false with every number, so sorting by the raw depths would have no valid
    // order. The target must still get a definite place, here behind the ball at -5, as greater
    // depths are drawn first.
    wild.depth = wild.image_speed = wild.image_angle = nan;
    run();
    EXPECT_THAT(std::span(diary.entries).last(4),
                ElementsAre("target draw", "ball draw", "target overlay", "ball overlay"));
    // An unknown number gives a null pointer and a warning rather than an exception.
    EXPECT_EQ(stage.create(ObjectId{-7}), nullptr);
    EXPECT_THAT(std::exchange(log.warnings, {}), ElementsAre("no object has the number -7"));
}

TEST_F(StageTest, BothSidesOfATouchRunButARemovedInstanceTouchesNothingMore) {
    const InstanceId id = stage.create(ball, {50, 50})->id();
    stage.create(target, {52, 50});
    stage.create(target, {48, 50});
    // The ball destroys itself at its first touch, and asks again from within its destroy event,
    // which must not run that event twice. The target it touched still gets its side of the
    // collision, but the other target gets none, hence a count of 1 and not 2.
    diary.reactions["ball collision"] = diary.reactions["ball destroy"] = &Instance::destroy;
    run();
    EXPECT_EQ(diary.count("ball destroy"), 1);
    EXPECT_EQ(diary.count("target collision"), 1);
    EXPECT_EQ(diary.count("ball draw"), 0);
    EXPECT_EQ(stage.find(id), nullptr);
}

TEST_F(StageTest, ASolidPutsBackAndBounceTurnsTheBlockedAxis) {
    add_wall({100, 0, 120, 300});
    Instance& it = *stage.create(ball, {93, 50});
    it.set_velocity({4, 1});
    diary.reactions["ball collision"] = &Instance::bounce;
    // The block reaches 5 to each side of its position. At x = 95 its right edge is at 100 and
    // merely meets the wall, which is free; at 96 it overlaps. From 93 the edge is at 98, which
    // leaves the distance of 2.
    EXPECT_TRUE(stage.is_free(it, {95, 50}));
    EXPECT_FALSE(stage.is_free(it, {96, 50}));
    EXPECT_EQ(stage.distance(it, obstacle), 2);
    run();
    // The step to (97, 51) would overlap the wall, so the whole move is undone, y included. Only x
    // was blocked, so bounce turns the 4 into -4 and leaves the 1 alone.
    EXPECT_EQ(it.position, (Vec2{93, 50}));
    EXPECT_EQ(it.velocity(), (Vec2{-4, 1}));
}

TEST_F(StageTest, TheGridFindsWhatTestingEveryPairFinds) {
    const auto scatter = [&](ObjectId object) {
        for (int i = 0; i < 300; ++i) {
            // Places far outside the room, mirrored and stretched scales and turned boxes give the
            // grid boxes of very different sizes, some spanning up to 300 before turning.
            Instance& it = *stage.create(
                object, {runtime.random.real(-3000, 3000), runtime.random.real(-300, 300)});
            it.image_scale = {runtime.random.real(-30, 30), runtime.random.real(1, 9)};
            it.image_angle = runtime.random.real(360);
        }
    };
    scatter(ball);
    scatter(target);
    // Counted by brute force before the frame. Nothing here has a speed, so the boxes are still
    // the same when the stage looks for collisions.
    int touches = 0;
    stage.for_each(ball, [&](Instance& a) {
        stage.for_each(target, [&](Instance& b) { touches += a.box().overlaps(b.box()); });
    });
    run();
    // Guards against a scatter so thin that the two counts would agree without proving much.
    EXPECT_GT(touches, 100);
    EXPECT_EQ(diary.count("ball collision"), touches);
}

TEST_F(StageTest, AnInactiveInstanceIsLeftAloneAndNotFound) {
    stage.create(ball);
    diary.take();
    stage.set_active(ball, false);
    run();
    EXPECT_THAT(diary.take(), IsEmpty());
    EXPECT_EQ(stage.count(ball), 0);
    stage.set_active(ball, true);
    EXPECT_EQ(stage.count(ball), 1);
}

TEST_F(StageTest, ARoomChangesAfterTheEventAndKeepsOnlyWhatIsPersistent) {
    stage.create(ball, {10, 10});
    stage.create(keeper, {7, 7});
    diary.reactions["ball step"] = [&](Instance&) {
        runtime.rooms.go_to_next();
        // No room has the number 99, so this request leaves the earlier one standing. The current
        // room stays the first until the event is over.
        runtime.rooms.go_to(RoomId{99});
        EXPECT_EQ(runtime.rooms.current(), RoomId::first);
    };
    diary.take();
    run();
    // The change comes right after the ball's step, so the keeper takes its step in the new room.
    // It has no create entry, since the persistent one stands in for the room's own placement. The
    // ball goes without a destroy event, and the invisible keeper is not drawn.
    EXPECT_THAT(diary.take(),
                ElementsAre("ball step", "ball room end", "keeper room end", "target create",
                            "keeper room start", "target room start", "keeper step", "target step",
                            "target draw", "target overlay"));
    EXPECT_EQ(runtime.rooms.current(), second_room);
    EXPECT_EQ(stage.count(keeper), 1);
}

/// Goes to the second room in the event that it names.
struct LateRoomChange : StageTest, testing::WithParamInterface<std::string> {};

// After the steps too, each instance of a room steps once before the room is first drawn, and what
// was there before steps once, as in every frame.
TEST_P(LateRoomChange, DrawsTheRoomOnceItsInstancesHaveSteppedOnce) {
    // One set-up serves both parameters: the image speed ends the animation within a frame, and
    // the wall around the ball gives the collision.
    stage.create(ball, {100, 100})->image_speed = 100;
    add_wall({90, 90, 110, 110});
    stage.create(keeper, {7, 7});
    diary.reactions[GetParam()] = [&](Instance&) { runtime.rooms.go_to(second_room); };
    diary.take();
    run();
    const std::vector<std::string> entries = diary.take();
    // The keeper has already stepped in the first room by then and must not step again, while the
    // target, new with the second room, still needs its first step.
    EXPECT_EQ(std::ranges::count(entries, "keeper step"), 1);
    EXPECT_EQ(std::ranges::count(entries, "target step"), 1);
    EXPECT_THAT(std::span(entries).last(3),
                ElementsAre("target step", "target draw", "target overlay"));
}

INSTANTIATE_TEST_SUITE_P(AskedInThe, LateRoomChange,
                         testing::Values("ball collision", "ball animation"), [](const auto& each) {
                             // Test names may not hold spaces, so "ball collision" becomes
                             // "collision".
                             return each.param.substr(each.param.find(' ') + 1);
                         });

// That first step takes no press or release of its frame, which were made on the picture of the
// room before, and the draw still does. A room that it enters in turn is drawn as it starts, so
// that no room holds the frame back by leaving in its first step.
TEST_F(StageTest, ARoomsLateFirstStepSeesNoPressAndTheRoomItEntersWaits) {
    stage.create(ball, {100, 100});
    stage.create(keeper, {7, 7});
    std::vector<std::string> saw_press;
    const auto note_press = [&](const std::string& entry) {
        if (runtime.input.pressed(Key::a)) saw_press.push_back(entry);
    };
    diary.reactions["ball step"] = [&](Instance&) { runtime.rooms.go_to(second_room); };
    diary.reactions["keeper step"] = [&](Instance&) { note_press("keeper step"); };
    diary.reactions["target step"] = [&](Instance&) {
        note_press("target step");
        // Leaves the room during its late first step. The target is then made a second time, but
        // the fresh one is drawn without a step, which gives two creates and one step.
        runtime.rooms.restart();
    };
    diary.reactions["target draw"] = [&](Instance&) { note_press("target draw"); };
    press(Key::a);
    diary.take();
    run();
    // The keeper steps in the first room, where the press counts. The target's late step finds
    // none, and the draw finds it again.
    EXPECT_THAT(saw_press, ElementsAre("keeper step", "target draw"));
    const std::vector<std::string> entries = diary.take();
    EXPECT_EQ(std::ranges::count(entries, "target create"), 2);
    EXPECT_EQ(std::ranges::count(entries, "target step"), 1);
    EXPECT_THAT(std::span(entries).last(2), ElementsAre("target draw", "target overlay"));
}

TEST_F(StageTest, AFatalErrorUnwindsAndEveryoneStillGetsTheLastEvents) {
    stage.create(ball, {10, 10});
    stage.create(keeper, {7, 7});
    diary.reactions["ball step"] = [&](Instance&) { runtime.dialogs.fatal_error("first"); };
    // A second error, raised while the room is being closed, must not keep the keeper from its
    // last events, nor replace the first error as the one the runtime reports.
    diary.reactions["ball room end"] = [&](Instance&) { runtime.dialogs.fatal_error("second"); };
    diary.take();
    // The second frame adds nothing to the diary, as the run has ended in the first.
    run(2);
    EXPECT_THAT(diary.take(), ElementsAre("ball step", "ball room end", "keeper room end",
                                          "ball game end", "keeper game end"));
    EXPECT_EQ(runtime.state(), RunState::ended);
    EXPECT_EQ(runtime.fatal_error(), "first");
    EXPECT_THAT(dialogs.take_errors(), ElementsAre("first", "second"));
}

TEST_F(StageTest, ARestartEndsTheRun) {
    stage.create(keeper);
    // The request cuts the frame short before the keeper's step, but the game's end is still
    // announced.
    on_step = [&] { runtime.restart_game(); };
    EXPECT_EQ(runtime.frame(), RunState::restart);
    EXPECT_EQ(diary.count("keeper step"), 0);
    EXPECT_EQ(diary.count("keeper game end"), 1);
}

TEST(Rooms, AnUnknownObjectStopsTheStart) {
    // Nothing is defined here, unlike in the fixture, so the keeper placed in the second room
    // cannot be resolved, and the error names it.
    support::RuntimeRig rig({}, two_rooms());
    EXPECT_THAT([&] { rig.runtime.start(); },
                testing::ThrowsMessage<base::FileError>(testing::HasSubstr("keeper")));
}

}  // namespace
}  // namespace platform
