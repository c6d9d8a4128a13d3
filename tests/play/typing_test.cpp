// A line typed into the chat, on the real service: its letters are no commands, and once it has
// gone, every control works again.
#include <gmock/gmock.h>

#include "games/party.h"
#include "world/hud/buttons.h"
#include "world/player/other_player.h"

namespace world {
namespace {

using games::Member;
using testing::ElementsAre;

struct Typing : testing::Test {
    // Members are built in the order of their declaration, so the party comes first, then Bob,
    // then the typist, whose setup the derived fixture can choose.
    explicit Typing(const support::RigSetup& setup = {}) : typist(party.join("Annie", setup)) {}

    /// Bob stands beside the typist, where he hears what is said.
    void meet(CharacterClass character) {
        typist.sheet().character = character;
        typist.teleport(room::rm_mid_town, {200, 384});
        bob.teleport(room::rm_mid_town, {300, 384});
        typist.run(3);
    }
    // Read from the typist's figure in Bob's game, so a line counts as heard only once it has
    // passed through the service.
    std::string_view heard() { return bob.the<OtherPlayer>(Object::other_player).bubble(); }

    games::Party party;
    Member& bob = party.join("Bobby");
    Member& typist;
};

// The order is health, mana, health potions, mana potions, and the expected lists below follow it.
std::array<double, 4> vitals(Member& game) {
    const CharacterSheet& sheet = game.sheet();
    return {sheet.hp, sheet.mana, sheet.health_pots, sheet.mana_pots};
}

TEST_F(Typing, OnTheDesktopThePotionKeysAndRAreLetters) {
    meet(CharacterClass::paladin);
    // Health and mana are lowered first, so that a potion drunk or a skill cast by a typed letter
    // would show in the numbers.
    typist.sheet().hp = 40;
    typist.sheet().mana = 20;
    typist.tap(Key::enter);
    typist.type("r1 2");
    typist.tap(Key::enter);
    typist.run(3);
    EXPECT_EQ(heard(), "r1 2");
    EXPECT_THAT(vitals(typist), ElementsAre(40, 20, 10, 10));

    // Logging in anew shows that the values kept for the character were not touched by the typing
    // either.
    party.leave(typist);
    Member& again = party.start("Annie");
    again.log_in();
    EXPECT_THAT(vitals(again), ElementsAre(40, 20, 10, 10));
}

TEST_F(Typing, OnTheDesktopRCastsNoSkillUntilTheLineHasGone) {
    for (const auto character : {CharacterClass::paladin, CharacterClass::barbarian}) {
        meet(character);
        typist.sheet().mana = 20;
        typist.tap(Key::enter);
        typist.type("rr");
        EXPECT_EQ(typist.count(Object::barbarian_skill), 0);
        EXPECT_EQ(typist.sheet().mana, 20);
        typist.tap(Key::enter);
        typist.tap(Key::r);
        // The same key works once the line has gone: the paladin's skill costs 10 of the 20 mana,
        // the barbarian's 5.
        EXPECT_EQ(typist.sheet().mana, character == CharacterClass::paladin ? 10 : 15);
        EXPECT_EQ(typist.count(Object::barbarian_skill),
                  character == CharacterClass::barbarian ? 8 : 0);
    }
}

struct TypingOnTouch : Typing {
    TypingOnTouch() : Typing(games::touch()) { meet(CharacterClass::paladin); }

    void tap_icon(HudButton button) { typist.click_overlay(button_centre(typist.world(), button)); }
    /// For a chat line, beside those of the login.
    long prompts() {
        // The login's prompts stand in the same list, so only those with the chat's own text are
        // counted.
        return std::ranges::count(typist.dialogs.prompts, "Message", &platform::Dialog::text);
    }
};

TEST_F(TypingOnTouch, EachTapOnEnterAsksForALineAndTheAnswerEndsTheTyping) {
    tap_icon(HudButton::chat);
    // The empty answer must end the typing like the others, yet leave no line: three prompts are
    // counted, but "hello" comes directly before "again" in Bob's chat.
    for (const char* answer : {"hello", "", "again"}) {
        typist.dialogs.answers = {answer};
        tap_icon(HudButton::chat_input);
        typist.run(3);
        EXPECT_FALSE(typist.client().chat.orx_chat_istyping()) << answer;
    }
    EXPECT_EQ(prompts(), 3);
    EXPECT_EQ(heard(), "again");
    const int lines = bob.client().chat.orx_chat_num();
    EXPECT_EQ(bob.client().chat.orx_chat_get_text(lines - 2), "hello");

    typist.sheet().mana = 20;
    tap_icon(HudButton::skill);
    EXPECT_EQ(typist.sheet().mana, 10) << "the paladin's speed-up";
    tap_icon(HudButton::chat);
    // Each button is paired with a pointer to its own flag in the panels, so one loop can check
    // that the right panel opened.
    const std::pair<HudButton, base::Member<Panels, bool>> panels[] = {
        {HudButton::status, &Panels::open_stat},
        {HudButton::top_players, &Panels::open_high_score},
        {HudButton::inventory, &Panels::open_inventory},
    };
    for (const auto& [button, open] : panels) {
        tap_icon(button);
        EXPECT_TRUE(typist.world().panels.*open);
        tap_icon(HudButton::close);
    }
    tap_icon(HudButton::skill);
    EXPECT_TRUE(typist.world().skill.paladin_skill);
}

TEST_F(TypingOnTouch, HidingTheChatEndsTheTyping) {
    tap_icon(HudButton::chat);
    // Enter is held and not tapped, so the typing has begun but no line has been asked for when T
    // hides the chat. Letting go of Enter afterwards must not bring up a prompt.
    typist.press(Key::enter);
    typist.run();
    ASSERT_TRUE(typist.client().chat.orx_chat_istyping());
    typist.tap(Key::t);
    typist.release(Key::enter);
    typist.run();
    EXPECT_FALSE(typist.client().chat.orx_chat_istyping());
    EXPECT_EQ(prompts(), 0);
    // A panel opening shows that the controls are no longer held back by the typing.
    tap_icon(HudButton::status);
    EXPECT_TRUE(typist.world().panels.open_stat);
}

}  // namespace
}  // namespace world
