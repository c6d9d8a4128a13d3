/*
 * Checks the set of windows as a whole: the lists, toasts, the keyboard, the styles of each
 * document and what happens when a document lacks an element. Most tests share a fixture with one
 * service and one client, and a second client joins where friends are needed. The picture tests
 * build their own rig with pixels, because they judge what is drawn and not only the element tree.
 * Time passes only as the rig runs frames, so the counts given to `run` decide which stage of an
 * opening, a toast or a shift is looked at.
 */
#include <set>

#include "layout/markup/error.h"
#include "windows/windows_rig.h"

namespace windows {
namespace {

using testing::ElementsAre;

// The texts hold characters that mean something in markup: angle brackets, square brackets, an at
// sign and a backslash. They must reach the labels unchanged. The doubled backslash is JSON's
// escape for a single one.
constexpr std::string_view config = R"({
    "version": 2,
    "highscore_lists": [{"id": 7, "title": "Top <Players>"}],
    "achievements": [{"id": 1, "name": "first", "text": "@home, [at] <last>/\\"},
                     {"id": 2, "name": "second", "text": "Ring collector"}],
    "statistics": [{"id": 1, "name": "bats", "text": "Bats chased"}]})";

/// The texts of a list's labels, row by row.
std::vector<std::string> labels(WindowsRig& rig, const Window& window, std::string_view list) {
    const layout::Elements& elements = rig.set.engine.elements;
    std::vector<std::string> texts;
    for (const ElementId row : elements.children(window.find(client::join(list, ".container")))) {
        for (const ElementId label : elements.children(row)) texts.push_back(elements[label].text);
    }
    return texts;
}

class WindowSetTest : public testing::Test {
protected:
    /// The text of the error box with which `action` ends the game.
    std::string fatal_error(const std::function<void()>& action) {
        EXPECT_THROW(action(), platform::GameEnded);
        return rig.dialogs.take_errors().at(0);
    }

    // Finds a key by its caption and clicks its centre. Keys that reach outside the 960 wide room
    // are passed over, since keys of a panel not on show may bear the same caption. The frames run
    // afterwards let a change of panel finish before the next key is looked for.
    void press_key(std::string_view caption) {
        const layout::Elements& elements = set.engine.elements;
        for (const auto& entry : elements.subtree(set.keyboard.root())) {
            const layout::Element& key = elements[entry.id];
            if (key.text != caption || key.box().left < 0 || key.box().right > 960) continue;
            rig.click(key.box().centre());
            return rig.run(35);
        }
        ADD_FAILURE() << "no key shows " << caption;
    }

    // The order of these three matters: the rig is built on the service, and `set` refers into the
    // rig.
    support::LocalService service{config};
    WindowsRig rig{service};
    WindowSet& set = rig.set;
};

TEST_F(WindowSetTest, ListsShowWhatTheServiceHoldsWhateverItsTextsContain) {
    WindowsRig other(service);
    rig.sign_up_and_log_in("alice");
    other.sign_up_and_log_in("bobby");
    // Each client sends the other a request, which makes them friends. The scores differ in form
    // too: the whole number 12 is listed as "12" and 2.5 as "2.50", the higher one first.
    for (const auto& [who, name] : {std::pair{&rig, "bobby"}, {&other, "alice"}}) {
        who->client.friends.orx_friend_send_request(name, client::no_script);
        who->client.highscores.orx_highscore_replace(7, who == &rig ? 12 : 2.5);
        who->run(5);
    }
    rig.client.achievements.orx_achievement_reach("first");
    rig.client.statistics.orx_statistic_set("bats", 31);
    rig.settle();

    ListWindows& lists = set.lists;
    // Loading without showing gives the width of the document's own title, to compare with once
    // the list's title has taken its place.
    lists.highscore.load();
    const layout::Element& title = *lists.highscore.element("highscores.title");
    const double placeholder_width = title[layout::Property::content_w];
    lists.orx_show_highscore(7);
    lists.orx_show_achievements();
    lists.orx_show_statistics();
    lists.orx_show_friends();
    EXPECT_EQ(title.text, "Top <Players>");
    EXPECT_THAT(labels(rig, lists.highscore, "highscores"),
                ElementsAre("alice", "12", "bobby", "2.50"));
    EXPECT_THAT(labels(rig, lists.achievements, "achievements"),
                ElementsAre("@home, [at] <last>/\\", "reached", "Ring collector", "not reached"));
    EXPECT_THAT(labels(rig, lists.statistics, "statistics"), ElementsAre("Bats chased", "31"));
    EXPECT_THAT(labels(rig, lists.friends, "friends"), ElementsAre("bobby", "online"));

    other.client.orx_logout();
    rig.settle();
    EXPECT_GT(title[layout::Property::content_w], placeholder_width) << "measured again";
    // A constant changed at run time has to show the next time the list is filled.
    set.orx_show_set_constant("txt_offline", "away");
    lists.orx_show_friends();
    EXPECT_THAT(labels(rig, lists.friends, "friends"), ElementsAre("bobby", "away"));

    // A single click has to close all four windows.
    rig.click_on(lists.friends, "friends.close");
    rig.settle();
    for (const int list : {wt_highscore, wt_achievements, wt_statistics, wt_friends}) {
        EXPECT_FALSE(set.orx_show_isopen(list)) << "the arrows of all four lie on one another";
    }
}

TEST_F(WindowSetTest, WhatIsMissingIsReported) {
    // A document that parses but has none of the elements the windows look up.
    constexpr std::string_view bare = "<layout><canvas></canvas></layout>";
    // An unknown list and a friends document without its container only give an error and leave
    // the window closed; the game goes on.
    set.lists.orx_show_highscore(99);
    set.orx_show_replace(wt_friends, bare);
    set.lists.orx_show_friends();
    EXPECT_THAT(rig.dialogs.take_errors(),
                ElementsAre("orx_show_highscore: Highscore list does not exist",
                            "The friends screen needs an 'friends.container' element to function "
                            "properly"));
    EXPECT_FALSE(set.orx_show_isopen(wt_highscore) || set.orx_show_isopen(wt_friends));

    set.orx_show_replace(wt_message, bare);
    set.orx_show_replace(wt_register, bare);
    // From here on each call ends the game, with the error box as its last word.
    EXPECT_EQ(fatal_error([&] { set.orx_show_message("hello"); }),
              "Message screen needs a 'message.title'-element to function properly");
    EXPECT_EQ(fatal_error([&] { set.XHandler_register_callback(4); }),
              "register.error element not found");
    EXPECT_EQ(fatal_error([&] { set.orx_show_isopen(9); }),
              "Unknown window: 9; Must be a wt_* constant.");
    EXPECT_EQ(fatal_error([&] { set.orx_show_replace(-1, bare); }),
              "Unknown window to replace: -1; Must be a wt_* constant.");
    // The replacement is logged before the number is checked, so the line is there although the
    // call failed.
    EXPECT_EQ(rig.log.lines.back(), "Replacing window -1");
    EXPECT_EQ(fatal_error([&] { set.update.orx_show_update(); }),
              "orx_update_start is not supported in the Networking API version of Orxnet :(");
}

TEST_F(WindowSetTest, EachDocumentHoldsTheStylesOfItsOwnLookAndNoOthers) {
    using Names = std::set<std::string_view>;
    // Joins the parts into one set, so a name found in two of them counts once.
    const auto joined = [](std::initializer_list<Names> parts) {
        Names names;
        for (const Names& part : parts) names.insert(part.begin(), part.end());
        return names;
    };
    // The parts below are put together into the exact list of names each document should have.
    const Names frame = {"overlay",
                         "window",
                         "window.open",
                         "window.close",
                         "backgrounds.normal",
                         "backgrounds.highlight",
                         "border"};
    const Names title = {"titlebar", "titlebar.title"};
    const Names close_arrow = {"titlebar.closearrow", "titlebar.closearrow.hover",
                               "titlebar.closearrow.unhover"};
    const Names backdrop = {"overlay.open",         "overlay.close", "window.extrawindow",
                            "window.unextrawindow", "window.error",  "contents"};
    const Names friends = {"friends.container",          "friends.item",
                           "friends.item.name",          "friends.item.name.online",
                           "friends.item.name.offline",  "friends.item.status",
                           "friends.item.status.online", "friends.item.status.offline"};
    const Names keys = {"contents",
                        "backgrounds.hover",
                        "keyrow",
                        "keyboard",
                        "keyboard.key",
                        "keyboard.key.hover",
                        "keyboard.shiftleft",
                        "keyboard.shift0",
                        "keyboard.shiftright",
                        "keyboard.normalkeys",
                        "keyboard.numkeys",
                        "keyboard.extrakeys",
                        "keyboard.close",
                        "keyboard.close.hover",
                        "keyboard.close.unhover"};
    const Names progress = {"progressbar", "progressbar.outside", "progressbar.inside"};
    const std::tuple<const char*, Window*, Names> documents[] = {
        {"friends", &set.lists.friends, joined({frame, title, close_arrow, backdrop, friends})},
        {"toast", &set.toast, joined({frame, title, close_arrow, {"titlebar.closecontainer"}})},
        {"keyboard", &set.keyboard, joined({frame, keys})},
        {"update", &set.update, joined({frame, title, backdrop, progress})},
    };
    // And what only the login window's form has.
    Names everything = {"backgrounds", "bottom",      "button",         "buttonrow",
                        "textboxes",   "textbox",     "textbox.margin", "textbox.show",
                        "error",       "error.error", "error.unerror"};
    // Every name that some document should have is tried on all of them. A style that slipped from
    // one look into another is therefore found, not just one that is absent.
    for (const auto& [_, window, names] : documents) everything.insert(names.begin(), names.end());

    for (const auto& [document, window, names] : documents) {
        // The styles belong to a loaded tree, so the window has to be loaded before its root can
        // be asked for them.
        window->load();
        const layout::StyleMap& styles = *set.engine.wle_get_styledata(window->root());
        for (const std::string_view name : everything) {
            bool found = true;
            // The lookup throws for an unknown name, so here the exception is the answer "not
            // there" and no failure.
            try {
                styles.wle_find_style(name);
            } catch (const layout::MarkupError&) {
                found = false;
            }
            EXPECT_EQ(found, names.contains(name)) << name << " in " << document;
        }
    }
}

// Queues two messages at once; the second has to wait until the first toast has gone.
TEST_F(WindowSetTest, ToastsFollowOneAnotherEachInABoxOfItsOwnSize) {
    set.orx_show_message("Hi");
    set.orx_show_message("A much longer text");
    const layout::Element& title = *set.toast.element("message.title");
    // Late in the first toast's time it still stands at its place, 20 from the left, and its width
    // can be taken.
    rig.run(299);
    const double first_width = title.box().width();
    EXPECT_EQ(set.toast.element("window")->box().left, 20);
    // By frame 324 the text must still be the first one: it may not change while its own toast is
    // leaving.
    rig.run(25);
    EXPECT_EQ(title.text, "Hi");
    rig.settle();
    EXPECT_EQ(title.text, "A much longer text");
    // The box is measured anew for the longer text and does not keep the width of "Hi".
    EXPECT_GT(title.box().width(), first_width + 100);

    rig.click_on(set.toast, "message.close");
    rig.settle();
    EXPECT_FALSE(set.toast.is_open());
}

TEST_F(WindowSetTest, TheKeyboardTypesFromAllPanelsAndPushesTheOthersUp) {
    set.login.orx_show_set_allowguest(0);
    set.keyboard.orx_show_toggle_keyboard(true);
    rig.open_login();
    // The login window's overlay ends where the keyboard begins, so the keyboard covers none of
    // it.
    EXPECT_EQ(set.login.element("overlay")->box().bottom, set.keyboard.top());

    set.engine.text_boxes.wle_focus(set.login.find("login.password"));
    // Shift holds for one key, so Q, W and E give "Qwe" and Del leaves "Qw". The space and the 7
    // of the number panel make "Qw 7". The key captioned with a backslash and a hash types only
    // the hash, the bracket follows, and the at sign comes from the letter panel: "Qw 7#[@".
    for (const char* caption :
         {"Shift", "Q", "W", "E", "Del", " ", "123", "7", "More", "\\#", "[", "ABC", "@"}) {
        press_key(caption);
    }
    EXPECT_EQ(set.login.element("login.password")->text, "Qw 7#[@");

    rig.click_on(set.keyboard, "keyboard.closekey");
    rig.settle();
    EXPECT_FALSE(set.keyboard.is_open());
    // Closing the keyboard also takes the focus from the box it typed into.
    EXPECT_EQ(rig.focus(), "");
}

TEST_F(WindowSetTest, AFocusedBoxThatTheKeyboardPushesOutOfTheRoomIsBroughtBack) {
    set.orx_show_set_position({0, 0, -1, 380});
    set.keyboard.orx_show_toggle_keyboard(true);
    set.registration.orx_show_register();
    // The shift grows a little with each frame, so it needs many of them to settle. Afterwards the
    // overlay has moved down and the focused name box is back at the room's upper edge or below
    // it.
    rig.run(200);
    EXPECT_GT(set.registration.element("overlay")->box().top, 20);
    EXPECT_GT(set.registration.element("register.username")->box().top, -10);
}

TEST_F(WindowSetTest, AShiftThatTheKeyboardOrTheToastAddsMovesTheOthersInThatFrame) {
    // A box above the room, in documents of the game's own.
    constexpr std::string_view high_box =
        "<styles>high: { width: 100; height: 40; margin-top: -20; }</styles><layout>"
        "<canvas><label name[message.title]>Hi</label><textbox name[high] style[high] />"
        "</canvas></layout>";
    set.orx_show_replace(wt_keyboard, high_box);
    set.orx_show_replace(wt_message, high_box);
    set.keyboard.orx_show_keyboard();
    set.orx_show_message("Hi");
    rig.open_login();
    ASSERT_EQ(set.login.element("overlay")->box().top, 0);

    const Window* const shifting[] = {&set.keyboard, &set.toast};
    double shift = 0;
    for (const Window* const window : shifting) {
        const ElementId box = window->find("high");
        set.engine.text_boxes.wle_focus(box);
        // Repeats the rule for the shift: 95 percent of the last one plus a tenth of the box's
        // distance from 40. A box whose top is at -20 adds (-20 - 40) * 0.1 = -6 to a shift of 0,
        // and the login overlay then stands at 12. The top has to be read before the frame runs,
        // because that frame moves the box.
        shift = 0.95 * shift + (set.engine.elements[box].box().top - 40) * 0.1;
        rig.run();
        // Checked after a single frame: a shift that reached the login window one frame late would
        // fail here.
        EXPECT_DOUBLE_EQ(set.login.element("overlay")->box().top, -2 * shift);
    }
}

// Showing an open list again fills it anew. No frame in between may draw it empty or half filled.
TEST(WindowPictures, AListShownAgainKeepsItsRowsInEveryFrame) {
    support::LocalService service(config);
    WindowsRig rig(service, {.pixels = true});
    rig.sign_up_and_log_in("alice");
    rig.client.achievements.orx_achievement_reach("first");
    rig.run(5);
    ListWindows& lists = rig.set.lists;
    lists.orx_show_achievements();
    rig.settle();
    const base::Rect rows = lists.achievements.element("achievements.container")->box();
    const auto dark_pixels = [&] {
        const platform::Image picture = rig.screenshot();
        int count = 0;
        for (int y = static_cast<int>(rows.top); y < static_cast<int>(rows.bottom); ++y) {
            for (int x = static_cast<int>(rows.left); x < static_cast<int>(rows.right); ++x) {
                const platform::Pixel pixel = picture.at(x, y);
                // Counts a pixel whose channels average below 64: 60, 60 and 70 add up to 190 and
                // count, three times 64 makes 192 and does not.
                if (pixel.red + pixel.green + pixel.blue < 3 * 64) ++count;
            }
        }
        return count;
    };
    const int open = dark_pixels();
    // Guards the comparison below, which would also hold if no text were drawn at all.
    EXPECT_GT(open, 500) << "the rows' text";
    for (int frame = 0; frame < 4; ++frame) {
        // Shows the list again in the first two frames and leaves it alone in the next two, so a
        // gap that appears only afterwards is caught as well.
        if (frame < 2) lists.orx_show_achievements();
        rig.run();
        EXPECT_EQ(dark_pixels(), open) << "frame " << frame;
    }
}

TEST(WindowPictures, AWindowWhoseTreeWasDestroyedNamesNoneThatTakesItsNumber) {
    support::LocalService service(config);
    WindowsRig rig(service, {.pixels = true});
    WindowSet& set = rig.set;
    set.orx_show_message("bobby logged in");
    rig.run();
    // As an event filter of the embedding program may. The next window loaded takes the number.
    const ElementId toast = set.toast.root();
    set.engine.wle_destroy(toast);
    set.lists.orx_show_achievements();
    // The rest of the test means something only if the number was in fact used again.
    ASSERT_EQ(set.lists.achievements.root(), toast);
    rig.settle();
    // The backdrop darkens the green room by half, once.
    EXPECT_NEAR(rig.runtime.canvas.read_pixel({5, 5}).green, 55, 2);

    set.orx_show_message("bobby logged out");
    rig.run();
    // The next message must load a tree of its own instead of writing into the achievements
    // window.
    EXPECT_NE(set.toast.root(), set.lists.achievements.root());
    ASSERT_NE(set.toast.element("message.title"), nullptr);
    EXPECT_EQ(set.toast.element("message.title")->text, "bobby logged out");
}

TEST(WindowPictures, EachWindowShowsWithinTheRoom) {
    support::LocalService service(config);
    WindowsRig rig(service, {.pixels = true});
    WindowSet& set = rig.set;
    rig.sign_up_and_log_in("alice");
    rig.client.highscores.orx_highscore_replace(7, 12);
    rig.client.achievements.orx_achievement_reach("first");
    rig.run(5);

    const std::tuple<const char*, Window*, std::function<void()>> windows[] = {
        {"login", &set.login, [&] { set.login.orx_show_login(); }},
        {"register", &set.registration, [&] { set.registration.orx_show_register(); }},
        {"highscore", &set.lists.highscore, [&] { set.lists.orx_show_highscore(7); }},
        {"achievements", &set.lists.achievements, [&] { set.lists.orx_show_achievements(); }},
        {"statistics", &set.lists.statistics, [&] { set.lists.orx_show_statistics(); }},
        {"friends", &set.lists.friends, [&] { set.lists.orx_show_friends(); }},
        {"toast", &set.toast, [&] { set.orx_show_message("bobby logged in"); }},
        {"keyboard", &set.keyboard, [&] { set.keyboard.orx_show_keyboard(); }},
    };
    const auto expect_shown = [&](const char* name, const Window& window) {
        const base::Rect box = window.element("window")->box();
        // The hull of the box and the room equals the room only if the box lies inside it. A box
        // starting at -5 would pull the hull's left edge to -5.
        EXPECT_EQ(hull(box, {0, 0, 960, 540}), (base::Rect{0, 0, 960, 540})) << name;
        const base::Vec2 inside = box.top_left() + base::Vec2{3, 3};
        // Samples just inside the corner, where the window's light background must have covered
        // the room.
        EXPECT_GT(rig.runtime.canvas.read_pixel(inside).red, 200) << name;
        rig.save_picture(client::join("window_", name));
    };
    for (const auto& [name, window, show] : windows) {
        show();
        // Gives the window time to finish opening before it is measured.
        rig.run(32);
        expect_shown(name, *window);
        // Ends the window directly, so that the next one is pictured without it.
        window->on_closed();
    }

    // The update window cannot stay: once a second it asks for a progress that is never known.
    set.update.show();
    // Ticks the window by hand, so that it opens fully without the runtime's frames running. One
    // real frame then draws it.
    for (int tick = 0; tick < 32; ++tick) set.update.tick({0, 0, 960, 540});
    rig.run();
    expect_shown("update", set.update);
    rig.run(60);
    // The further 60 frames bring the request for the progress, which must give exactly one error.
    // Taking it here accounts for it.
    EXPECT_THAT(rig.dialogs.take_errors(), ElementsAre(testing::HasSubstr("orx_update_progress")));
}

}  // namespace
}  // namespace windows
