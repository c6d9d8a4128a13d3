/*
 * Feeds keys, typed text and mouse moves to text boxes frame by frame and compares the resulting
 * text, selection, focus and events. BoxRig loads and focuses a single box, and condenses its text
 * and both selection ends into one string. Within a test each step starts from what the previous
 * one left, unless a new box is loaded.
 */
#include "window_rig.h"

namespace layout {
namespace {

using enum Property;
using platform::Key;
using testing::ElementsAre;

/// One focused text box of 400 x 40.
struct BoxRig : WindowRig {
    void begin(const std::string& properties, const std::string& contents) {
        load("<textbox name[box] property[width=400,height=40," + properties + "]>" + contents +
             "</textbox>");
        engine.text_boxes.wle_focus(id("box"));
    }

    /// "TEXT FIRST SECOND"
    std::string state() {
        const Element& box = (*this)["box"];
        return box.text + " " + box.get(select1).to_text() + " " + box.get(select2).to_text();
    }
};

// Positions lie between characters and count from 1: in "héllo" the range 2 to 4 covers "él", so
// "ß" gives "hßlo" with both ends at 3, although é takes two bytes. The ends may come in reverse,
// and values outside the text are drawn in: 0 acts as 1, and 9 in "ab" as 3.
TEST(TextBox, TakesTypingAndEditingKeys) {
    const struct {
        const char* properties;
        const char* before;
        const char* typed;
        Key key;
        const char* after;
    } cases[] = {
        {"select1=1", "", "a b#c", Key::none, "abc 4 4"},
        {"allow-spaces=1", "", "a b#", Key::none, "a b 4 4"},
        {"password=1", "", "a b#", Key::none, "a b# 5 5"},
        {"select1=2,select2=4", "héllo", " #", Key::none, "héllo 2 4"},
        {"select1=2,select2=4", "héllo", "ß", Key::none, "hßlo 3 3"},
        {"select1=4,select2=2", "héllo", "X", Key::none, "hXlo 3 3"},
        {"select1=2,select2=4", "héllo", "", Key::backspace, "hlo 2 2"},
        {"select1=2,select2=4", "héllo", "", Key::del, "hlo 2 2"},
        {"select1=3,select2=3", "héllo", "", Key::backspace, "hllo 2 2"},
        {"select1=2,select2=2", "héllo", "", Key::del, "hllo 2 2"},
        {"select1=1", "ab", "", Key::backspace, "ab 1 1"},
        {"select1=0,select2=0", "ab", "X", Key::none, "Xab 2 2"},
        {"select1=9,select2=9", "ab", "", Key::del, "ab 3 3"},
        {"select1=3,select2=3", "ab", "", Key::right, "ab 3 3"},
        {"select1=2,select2=3", "héllo", "", Key::right, "héllo 4 4"},
        {"select1=3,select2=3,length-limit=5", "ébcd", "XYZW", Key::none, "ébXYZ 6 6"},
    };
    BoxRig rig;
    for (const auto& [properties, before, typed, key, after] : cases) {
        rig.begin(properties, before);
        rig.runtime.input.typed_text = typed;
        key == Key::none ? rig.run() : rig.tap(key);
        EXPECT_EQ(rig.state(), after);
        // One event is due if the text changed, none otherwise: " #" is refused whole, so the
        // selected letters stay.
        EXPECT_EQ(rig.take_events().size(), rig["box"].text != before) << after;
        EXPECT_EQ(rig.runtime.input.typed_text, "");
    }
}

TEST(TextBox, RepeatsAHeldKeyAfterAWait) {
    BoxRig rig;
    rig.begin("select1=9,select2=9", "abcdefgh");
    rig.press(Key::backspace);
    std::vector<int> frames;
    for (int frame = 1; frame <= 30; ++frame) {
        // The first deletion comes in the frame of the press, the second 23 frames later, and then
        // one every 3 frames.
        rig.run();
        if (!rig.take_events().empty()) frames.push_back(frame);
    }
    EXPECT_THAT(frames, ElementsAre(1, 24, 27, 30));
}

TEST(TextBox, SelectsWithShiftAndWithTheMouse) {
    BoxRig rig;
    rig.begin("select1=4,select2=4", "homes");
    rig.press(Key::shift);
    rig.tap(Key::left);
    rig.tap(Key::left);
    rig.release(Key::shift);
    EXPECT_EQ(rig.state(), "homes 2 4");
    rig.tap(Key::left);
    EXPECT_EQ(rig.state(), "homes 1 1");
    // Shift let go while Right is held: the selection stays until Right repeats.
    rig.press(Key::shift);
    // Right moves in this frame and repeats in its 24th. One frame and 22 more make 23, so the
    // selection still stands; the next frame moves without Shift and puts both ends at 3.
    rig.press(Key::right);
    rig.run();
    rig.release(Key::shift);
    rig.run(22);
    EXPECT_EQ(rig.state(), "homes 1 2");
    rig.run();
    EXPECT_EQ(rig.state(), "homes 3 3");
    rig.release(Key::right);
    rig.run();

    const auto width_of = [&](const char* part) {
        return rig.runtime.fonts.measure(platform::FontId::none, part).x;
    };
    rig.click({390, 20});
    EXPECT_EQ(rig.state(), "homes 6 6");
    // The text is centred, so it begins half its width left of 200, the middle of the box. Adding
    // the width of "ho" hits the gap before "m", position 3. The second end follows the mouse, and
    // letting go puts the ends in order.
    rig.point_at({200 - width_of("homes") / 2 + width_of("ho"), 20});
    rig.press_button();
    rig.run();
    rig.point_at({10, 20});
    rig.run();
    EXPECT_EQ(rig.state(), "homes 3 1");
    rig.release_button();
    rig.run();
    EXPECT_EQ(rig.state(), "homes 1 3");
}

TEST(TextBox, PassesTheFocusAlongItsChain) {
    const struct {
        const char* from;
        Key key;
        const char* to;
        std::vector<std::string> events;
    } cases[] = {
        {"user", Key::enter, "mail", {"mail submit"}},
        {"user", Key::tab, "hidden", {}},
        {"mail", Key::tab, "user", {"mail submit"}},
    };
    WindowRig rig;
    rig.load(
        "<textbox name[user] style[s]/><textbox name[hidden] style[s] property[alpha=0]/><textbox "
        "name[mail] style[s]/>",
        "s:{width:99;height:20;}");
    for (const auto& [from, key, to, events] : cases) {
        rig.engine.text_boxes.wle_focus(rig.id(from));
        // The key stays down for three frames, yet Tab moves the focus by one box only. Tab stops
        // at the box with alpha 0, while Enter passes it by.
        rig.press(key);
        rig.run(3);
        rig.release(key);
        rig.run();
        EXPECT_EQ(rig.engine.text_boxes.focus_item, rig.id(to));
        EXPECT_EQ(rig.take_events(), events);
    }

    rig["hidden"].set_link(next_enter, rig.id("hidden"));
    rig.tap(Key::enter);
    EXPECT_EQ(rig.engine.text_boxes.focus_item, rig.id("hidden"));
    rig.engine.text_boxes.wle_focus(ElementId{999});
    EXPECT_EQ(rig.engine.text_boxes.focus_item, ElementId::none);
}

TEST(TextBox, WorksWithAnOnScreenKeyboard) {
    BoxRig rig;
    TextBoxes& boxes = rig.engine.text_boxes;
    int requests = 0;
    double shift = 0;
    boxes.show_keyboard = [&] { ++requests; };
    boxes.on_focus_above_room = [&](double by) { shift += by; };
    rig.begin("select1=3,select2=3,margin-top=-10", "abc");
    EXPECT_EQ(requests, 0);

    boxes.kb_when_tb = boxes.tb_simulate_back = true;
    // Taking the focus away lets the click give it anew. The simulated backspace then works at
    // position 3, set on loading, and deletes "b"; at the end of the text it would have deleted
    // "c".
    boxes.focus_item = ElementId::none;
    rig.click({390, 20});
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(rig.state(), "ac 2 2");
    EXPECT_EQ(shift, -5);
    EXPECT_FALSE(boxes.tb_simulate_back);
}

}  // namespace
}  // namespace layout
