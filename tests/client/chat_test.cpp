/*
 * Follows chat lines from typing, receiving or adding them locally to the history, the figures and
 * the drawn box. Most tests look at layout through a draw script that records the lines of one
 * frame, so no pixels are needed; one test renders a real picture. The tests start online as Ann,
 * player 7, with Bob present as player 9.
 */
#include "client/fixture.h"

namespace client {
namespace {

using platform::Key;

struct Chatting : Online {
    Chat& chat = client.chat;
    std::vector<DrawnChatLine> drawn;
    std::vector<std::string> texts;

    explicit Chatting(const support::RigSetup& setup = {}) : Online(setup) {
        client.reports.orx_message_reporting(0);
        introduce(9, "Bob");
        // Let a frame handle the introduction, so that Bob has a figure before a test begins.
        run();
    }

    /// The lines of the next frame, from the bottom up.
    void capture_frame() {
        // Entries with the same index in drawn and texts describe the same line. A box drawn in
        // several views adds its lines once per view. Script 9 is defined anew here, so a test
        // that gives that number to another script loses it on capturing.
        client.scripts.define<script::DrawChat>(9, "draw", [this](const DrawnChatLine& line) {
            drawn.push_back(line);
            texts.push_back(join(line.sender_name, "/", line.text));
        });
        client.callbacks.orx_script_set_drawchat(9);
        drawn.clear();
        texts.clear();
        run();
    }
};

TEST_F(Chatting, KeepsOwnReceivedAndLocalLines) {
    client.scripts.define<script::ChatReceive>(
        7, "chat_receive",
        [this](PlayerId from, auto text, auto colour) { note(from, text, colour.number()); });
    client.callbacks.orx_script_set_chat_receive(7);
    chat.orx_chat("hi", 255);
    // An empty line is dropped: it is neither sent nor kept, as the lists below show.
    chat.orx_chat("", 255);
    chat.orx_chat_local("note", 0);
    // Player 10 was never introduced, yet the line is kept and reported, just without a name.
    for (const PlayerId sender : {9, 65535, 65534, 10}) say(10, PlayerRef{sender}, 255, " says ");
    EXPECT_THAT(heard(), ElementsAre(message(10, 255, "hi")));
    EXPECT_THAT(calls(),
                ElementsAre("9 says 255", "65535 says 255", "65534 says 255", "10 says 255"));

    std::vector<std::string> senders;
    for (int n = 0; n < chat.orx_chat_num(); ++n) {
        senders.push_back(join(chat.orx_chat_get_sender(n), chat.orx_chat_get_sendername(n)));
    }
    // Each entry is the sender's number followed by the name. The local line has the number -77
    // and no name.
    EXPECT_THAT(senders, ElementsAre("7Ann", "-77", "9Bob", "65535SERVER", "65534", "10"));
    const OtherFigure& bob = *client.figures.find(9);
    EXPECT_EQ(bob.last_chat_message, " says ");
    EXPECT_EQ(bob.last_chat_color, base::red);
    EXPECT_EQ(bob.last_chat_time, chat.orx_chat_get_time(2));
    EXPECT_EQ(chat.orx_chat_get_text(6), "");

    // This adds one line more than the history holds, so line "0" has been pushed out and the
    // oldest one left is "1".
    for (std::size_t n = 0; n <= Chat::max_history; ++n) chat.orx_chat_local(join(n), 0);
    EXPECT_EQ(chat.orx_chat_get_text(0), "1");
}

TEST_F(Chatting, GivesALineToEveryFigureOfItsSender) {
    // Put a second figure of Bob straight on the stage: a line must reach both of his figures and
    // leave Cy's untouched.
    runtime.stage.create<OtherFigure>(object::other_player)->player_id = 9;
    introduce(10, "Cy");
    say(10, PlayerRef{9}, 255, "hi");
    run();
    std::vector<std::string> figures;
    runtime.stage.for_each<OtherFigure>(object::other_player, [&](const OtherFigure& figure) {
        figures.push_back(join(figure.player_id, " ", figure.last_chat_message, " ",
                               figure.last_chat_color.number(), " ", figure.last_chat_time));
    });
    const std::string bob = join("9 hi 255 ", chat.orx_chat_get_time(0));
    EXPECT_THAT(figures, testing::UnorderedElementsAre(bob, bob, "10  0 0"));
}

TEST_F(Chatting, AsksTheVerifyCallback) {
    client.scripts.define<script::ChatVerify>(9, "verify", [](std::string_view text) {
        // "odd" yields a string, which is neither true nor false. It is reported and counts as a
        // refusal, and refused lines do not enter the history either.
        return text == "odd" ? base::Value("what?") : base::Value(text == "nice");
    });
    client.callbacks.orx_script_set_chat_verify(9);
    for (const char* text : {"rude", "odd", "nice"}) chat.orx_chat(text, 0);
    EXPECT_THAT(heard(), ElementsAre(message(10, 0, "nice")));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("returns a string instead of true or false.")));
    EXPECT_EQ(chat.orx_chat_num(), 1);
}

TEST_F(Chatting, TheBoxTakesALineOnlyWhileShown) {
    tap(Key::enter);
    EXPECT_FALSE(chat.orx_chat_istyping());

    chat.orx_chat_toggle(true);
    chat.orx_chat_colors(255, 0, 0.5);
    // Keys pressed before the line is open must not end up in it: the text sent below is "hi"
    // alone.
    type("wasd");
    tap(Key::control);
    tap(Key::enter);
    EXPECT_TRUE(chat.orx_chat_istyping());
    type("hi");
    // While the line is open, each tap of control turns a flag over and sends it, first 1 and then
    // 0. The tap before the line was opened sent nothing.
    tap(Key::control);
    tap(Key::control);
    tap(Key::enter);
    EXPECT_FALSE(chat.orx_chat_istyping());
    EXPECT_THAT(heard(),
                ElementsAre(message(11, u8{1}), message(11, u8{0}), message(10, 255, "hi")));
    capture_frame();
    EXPECT_THAT(texts, ElementsAre("Ann/hi")) << "a sent line closes at once";

    chat.orx_chat_keys(Key::t, Key::enter, Key::control);
    tap(Key::t);
    tap(Key::enter);
    EXPECT_FALSE(chat.orx_chat_istyping());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Chatting, DrawsOnlyWhatFitsAndSquashesTheTopLine) {
    const double line = runtime.fonts.measure(platform::FontId::none, "x").y;
    for (int n = 0; n < 30; ++n) chat.orx_chat_local(join("#", n), 0);
    chat.orx_chat_toggle(true);
    // The corners come in reverse order, right and bottom first, and the box still spans x from
    // 100 to 300. Its height of 2.5 lines holds two full lines and squashes the third to 0.5 at
    // the top edge.
    chat.orx_chat_bind_pos(300, 100 + 2.5 * line, 100, 100);
    capture_frame();
    ASSERT_THAT(texts, ElementsAre("/\\#29", "/\\#28", "/\\#27"));
    EXPECT_EQ(drawn[0].position, (base::Vec2{105, 100 + 1.5 * line}));
    EXPECT_EQ(drawn[0].width, 200);
    EXPECT_EQ(drawn[1].vertical_scale, 1);
    EXPECT_EQ(drawn[2].position.y, 100);
    EXPECT_EQ(drawn[2].vertical_scale, 0.5);

    // With 3 pixels left over above two lines, the upper one is stretched by 3 / line to reach the
    // top edge.
    chat.orx_chat_bind_pos(300, 103 + 2 * line, 100, 100);
    capture_frame();
    ASSERT_EQ(drawn.size(), 2U) << "a gap of a few pixels gets no sliver of a third line";
    EXPECT_EQ(drawn[1].position.y, 100);
    EXPECT_DOUBLE_EQ(drawn[1].vertical_scale, 1 + 3 / line);

    chat.orx_chat_bind_pos(300, 100 + 2.5 * line, 100, 100);
    tap(Key::enter);
    type("a#");
    // Give the typed line the 12 frames it needs to open fully, or the lines above would sit
    // lower. The cursor then comes and goes with the clock.
    run(12);
    clock.now = 0;
    capture_frame();
    EXPECT_THAT(texts, ElementsAre("Ann/a#|", "/\\#29", "/\\#28"));
    clock.now = 600'000;
    capture_frame();
    EXPECT_EQ(texts[0], "Ann/a#");
}

TEST_F(Chatting, ANameBreaksNoLineAndTheTopLineIsNeverTurnedOver) {
    const double line = runtime.fonts.measure(platform::FontId::none, "x").y;
    // The longest word that still fits the box width of 200 by itself, so that a name in front of
    // it forces a second line.
    std::string word;
    while (runtime.fonts.measure(platform::FontId::none, word + "x").x <= 200) word += "x";
    introduce(10, "Bo#b");
    const struct {
        PlayerId sender;
        std::string_view text;
        // The box height decides the result. "Bo#b" stays one line despite the "#", so in three
        // lines of height it starts at 2 * line. The long word with its name needs two lines but
        // has half of one; it is 1.5 lines short, and the scale stops at 0 instead of going
        // negative.
        double box_height;
        double top;
        double scale;
    } cases[] = {
        {10, "hi", 3 * line, 2 * line, 1},
        {9, word, line / 2, 0, 0},  // the name takes a line of its own
        {9, "", line / 2, 0, 0.5},
    };
    chat.orx_chat_toggle(true);
    for (const auto& [sender, text, box_height, top, scale] : cases) {
        say(10, PlayerRef{sender}, 0, text);
        chat.orx_chat_bind_pos(100, 100, 300, 100 + box_height);
        capture_frame();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn[0].position.y, 100 + top) << text;
        EXPECT_EQ(drawn[0].vertical_scale, scale) << text;
    }
}

TEST_F(Chatting, TheBoxKeepsToItsViewButTheWindowsDoNot) {
    chat.orx_chat_local("line", 0);
    chat.orx_chat_toggle(true);
    runtime.display.views.enabled = true;
    runtime.display.view(1) = {true, {50, 60, 250, 260}, {0, 0, 100, 100}};
    const auto corners = [&] {
        // Both views draw the windows, so the count stays 2 even when the box appears once or not
        // at all.
        window_draws = 0;
        capture_frame();
        EXPECT_EQ(window_draws, 2);
        const double line = runtime.fonts.measure(platform::FontId::none, "x").y;
        std::vector<std::string> all;
        for (const auto& each : drawn) {
            // Adding the line height turns the top of a line into its bottom edge, which is where
            // the box ends.
            all.push_back(join(each.position.x, ",", each.position.y + line));
        }
        return all;
    };
    EXPECT_THAT(corners(), ElementsAre("5,540"));
    chat.orx_chat_bind_view(1, 0, 80);
    // Bound to view 1, the box follows the view's place on the screen at (50, 60): 50 + 5 = 55 and
    // 60 + 80 = 140. Bound to the room, it appears in both views.
    EXPECT_THAT(corners(), ElementsAre("55,140"));
    chat.orx_chat_bind_room(0, 80);
    EXPECT_THAT(corners(), ElementsAre("5,80", "5,80"));
    client.orx_draw_toggle(false);
    EXPECT_THAT(corners(), IsEmpty());
}

TEST_F(Chatting, ABoxDrawnInTwoViewsTakesItsKeysAndOpensOnceAFrame) {
    chat.orx_chat_toggle(true);
    chat.orx_chat_bind_room(1, 80);
    runtime.display.views.enabled = true;
    runtime.display.view(1) = {true, {50, 60, 250, 260}, {0, 0, 100, 100}};
    // The box is drawn twice a frame. If each drawing handled the keys, one tap would open the
    // line and close it again.
    tap(Key::enter);
    EXPECT_TRUE(chat.orx_chat_istyping());
    type("hi");
    capture_frame();
    ASSERT_EQ(drawn.size(), 2U);
    // Each frame opens the line by 5/60, and seven frames have passed. Counting once per view
    // would double that.
    EXPECT_DOUBLE_EQ(drawn[0].vertical_scale, 7 * 5 / 60.0) << "the typed line opens in 12 frames";
    tap(Key::enter);
    EXPECT_FALSE(chat.orx_chat_istyping());
    EXPECT_THAT(heard(), ElementsAre(message(10, 0, "hi")));
}

struct ChatPicture : Chatting {
    ChatPicture() : Chatting({.pixels = true}) {}
};

TEST_F(ChatPicture, ShowsABoxAlongTheBottomAndLeavesThePenPlain) {
    chat.orx_chat_toggle(true);
    chat.orx_chat_bind_view(0, 1, 100);
    chat.orx_chat_colors(base::white.number(), base::grey.number(), 0.5);
    for (int n = 0; n < 4; ++n) say(10, PlayerRef{9}, base::yellow.number(), "Meet me at gate #2");
    say(10, PlayerRef{65535}, base::white.number(), "The arena is open.");
    tap(Key::enter);
    type("On my way");
    save_picture("chat_box");

    const platform::Image picture = screenshot();
    // The first point lies above the box and the second inside it, where grey at half strength
    // over black leaves a red of 64.
    EXPECT_EQ(picture.at(900, 435).colour(), base::black);
    EXPECT_NEAR(picture.at(900, 445).red, 64, 2);
    // The pen is shared with all later drawing, so the box must leave its opacity and colour as
    // they were.
    EXPECT_EQ(runtime.canvas.pen.alpha, 1);
    EXPECT_EQ(runtime.canvas.pen.colour, base::black);
}

}  // namespace
}  // namespace client
