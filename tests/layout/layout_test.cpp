/*
 * Checks where the layout engine puts elements and when it does that work. Each test loads markup
 * into a WindowRig, has it laid out by the rig or by a direct call to the engine, and reads the
 * edges back from elements found by name. The window measures 960 by 540 unless a test changes
 * rig.area, and the expected rectangles rely on that. Several tests compare doubles exactly, so
 * the order of the sums is part of what they pin. The last two check that elements are left alone
 * when nothing is marked as changed.
 */
#include "support/allocations.h"
#include "window_rig.h"

namespace layout {
namespace {

using enum Property;

TEST(Layout, PlacesChildren) {
    const std::string styles =
        "box:{width:100;height:50;} fill:{width:max;height:max;} m:{margin:10;} p:{padding:5;}";
    // Rectangles are left, top, right, bottom. Padding adds to the written size and margin lies
    // outside it: in the column the first box uses 10 + 50 + 10 = 70, so the second starts at 80
    // and is 50 + 5 + 5 high. Offsets are fractions of the room: y-offset=1 takes the centred box
    // from 245 to 245 + 540 = 785. An offset element keeps its place in the column, while floats
    // and centred ones take none. In a scroll box, positions count from its content, and width=max
    // ignores the child's margins: 940 - 10 - 10 = 920.
    const struct {
        const char* what;
        const char* tags;
        Rect expected;
    } cases[] = {
        {"a column", "<arrow style[box,m]/><arrow name[it] style[box,m,p]/>", {10, 80, 120, 140}},
        {"a row",
         "<multielement style[p] property[height=90]><arrow style[box,m]/><arrow name[it] "
         "style[box,m] "
         "property[height=max]/></multielement>",
         {135, 15, 235, 85}},
        {"floats",
         "<arrow name[it] style[box,m] property[horizontal-float=1,vertical-float=bottom]/>",
         {850, 480, 950, 530}},
        {"after a float and a centred one",
         "<arrow style[box] property[vertical-float=1]/><arrow style[box] "
         "property[center=1]/><arrow name[it] style[box]/>",
         {0, 0, 100, 50}},
        {"centred and offset",
         "<arrow name[it] style[box] property[center=1,y-offset=1]/>",
         {430, 785, 530, 835}},
        {"after an offset one",
         "<arrow style[box] property[y-offset=1]/><arrow name[it] style[box]/>",
         {0, 50, 100, 100}},
        {"overlapping",
         "<canvas property[overlapping=1]><arrow style[box]/><arrow name[it] style[box,m] "
         "property[center=1]/></canvas>",
         {10, 10, 90, 40}},
        {"around its content",
         "<canvas name[it] style[p] property[width=min,height=min]><arrow style[box,m]/><arrow "
         "style[box]/></canvas>",
         {0, 0, 130, 130}},
        {"a scroll box",
         "<scrollbox name[it]><arrow style[box]/><arrow style[box]/></scrollbox>",
         {0, 0, 100, 64}},
        {"in a scroll box",
         "<scrollbox style[fill,m,p]><arrow style[box,m]/><arrow name[it] style[box,m] "
         "property[width=max]/></scrollbox>",
         {10, 80, 930, 130}},
        {"the maximum over the minimum",
         "<arrow name[it] property[width=preferred,min-width=300,height=5]/>",
         {0, 0, 100, 5}},
        {"a spinner", "<arrow name[it] style[box] property[element-type=5]/>", {0, 0, 100, 50}},
    };
    WindowRig rig;
    // One rig loads the cases in turn, so "it" has to resolve within the latest load.
    for (const auto& [what, tags, expected] : cases) {
        rig.load(tags, styles);
        const Rect box = rig["it"].box();
        EXPECT_TRUE(box == expected)
            << what << ": " << box.left << " " << box.top << " " << box.right << " " << box.bottom;
    }
}

TEST(Layout, WorksOutEveryEdgeInTheOrderOfItsRule) {
    WindowRig rig;
    rig.load(
        "<canvas name[p] property[height=200]><arrow name[float] "
        "property[horizontal-float=1,vertical-float=1]/><arrow name[centred] "
        "property[center=1]/></canvas><scrollbox name[s] property[width=max]><arrow "
        "name[s1]/><arrow name[s2] property[width=max]/></scrollbox><multielement name[r] "
        "property[height=50]><arrow name[tall] property[height=max]/></multielement>");
    // Fractions whose sums come out differently, to the last bit, in another order.
    for (int k = 1; k <= 40; ++k) {
        const double a = k / 3.0;
        const double b = k / 7.0;
        const double c = k / 11.0;
        const double w = 40 + a;
        const double h = 20 + b;
        const auto set = [&](const char* name,
                             std::initializer_list<std::pair<Property, double>> values) {
            for (const auto& [property, value] : values) rig[name][property] = value;
        };
        set("p", {{padding_left, a}, {padding_right, b}, {padding_top, c}, {padding_bottom, a}});
        // The offsets are fractions of the 960 by 540 window, so these move the element by about c
        // and b pixels.
        for (const char* name : {"float", "centred"}) {
            set(name, {{width, w}, {height, h}, {x_offset, c / 960}, {y_offset, b / 540}});
        }
        set("float", {{margin_right, c}, {margin_bottom, b}});
        set("s", {{padding_left, c}, {padding_right, a}});
        set("s1", {{width, w}, {height, h}, {margin_top, a}, {margin_bottom, c}});
        set("s2", {{margin_left, b}, {margin_top, c}});
        set("r", {{padding_top, b}, {padding_bottom, c}});
        set("tall", {{margin_top, a}, {margin_bottom, c}});
        // Runs the layout pass alone on the values just written, with no pointer or drawing
        // involved in the result.
        rig.engine.wle_position(rig.root, rig.area);

        // Not shortened to c, because dividing and multiplying again can change the last bit, and
        // the expected edge needs that same result.
        const double xo = c / 960 * 960;
        const double yo = b / 540 * 540;
        const Rect p = rig["p"].box();
        // Padding goes off first, then the margin, and the offset comes last. Regrouping the terms
        // could break the exact comparison below.
        const double right = p.right - b - c + xo;
        const double bottom = p.bottom - a - b + yo;
        const double middle_x = (p.left + a + (p.right - b)) / 2 + xo;
        const double middle_y = (p.top + c + (p.bottom - a)) / 2 + yo;
        const Rect s = rig["s"].box();
        // The width that s2 fills: the scroll box less its two paddings and a further 10. The left
        // margin of s2 shifts it without narrowing it, so its right edge is b + inside.
        const double inside = s.right - s.left - c - a - 10;
        const double below = h + a + c;
        const Rect r = rig["r"].box();
        const double top = r.top + b + a;
        const double tall = r.bottom - c - (r.top + b) - a - c;
        const std::pair<const char*, Rect> expected[] = {
            {"float", {right - w, bottom - h, right, bottom}},
            {"centred", {middle_x - w / 2, middle_y - h / 2, middle_x + w / 2, middle_y + h / 2}},
            {"s1", {0, a, w, a + h}},
            {"s2", {b, below + c, b + inside, below + c}},
            {"tall", {r.left, top, r.left, top + tall}},
        };
        for (const auto& [name, box] : expected) {
            const Rect placed = rig[name].box();
            // Prints differences, since a deviation in the last bit would not show in the six
            // digits that a stream prints by default.
            EXPECT_TRUE(placed == box)
                << k << " " << name << ": " << placed.left - box.left << " " << placed.top - box.top
                << " " << placed.right - box.right << " " << placed.bottom - box.bottom;
        }
    }
}

TEST(Layout, SharesSpareRoomInProportionToTheMaxima) {
    WindowRig rig;
    const std::string child = "<arrow name[a] property[width=max,content-w=50]/>";
    rig.load("<multielement property[width=500]>" + child + child + "</multielement>");
    // Each child ends about 0.15 short of an even 250, so the two shares do not quite use up the
    // 400 left beside both contents of 50.
    EXPECT_NEAR(rig["a"].box().width(), 249.8474, 1e-4);

    rig.load("<canvas name[a] property[height=preferred,min-height=300,preferred-height=500]/>");
    // The heights follow 300 + 0.4 * (room - 300), capped at 500. A room of 768 gives 300 + 187.2,
    // 800 is just enough to reach the cap, and 2000 adds nothing more.
    for (const auto& [room, expected] : {std::pair{768.0, 487.2}, {800, 500}, {2000, 500}}) {
        rig.area.bottom = room;
        rig.run();
        EXPECT_DOUBLE_EQ(rig["a"].box().height(), expected);
    }
}

TEST(Layout, MeasuresATextOnlyWhenItIsMarkedAsChanged) {
    WindowRig rig;
    rig.load("<label name[a] property[text-wrapping=1,width=60]>one</label>");
    const double line = rig["a"][content_h];
    // Changes the text without setting content_changed, so the next pass has to keep the old
    // measurements.
    rig["a"].text = "wrapped between words";
    rig.engine.wle_position(rig.root, rig.area);
    EXPECT_EQ(rig["a"][content_h], line);

    rig["a"][content_changed] = 1;
    rig.engine.wle_position(rig.root, rig.area);
    // At a width of 60 each of the three words gets a line of its own. The content width is then
    // that of the widest line, not the 60 that was asked for.
    EXPECT_EQ(rig["a"][content_h], 3 * line);
    EXPECT_EQ(rig["a"][content_w], rig.runtime.fonts.measure(platform::FontId::none, "wrapped").x);
}

TEST(Layout, LeavesAnIdleWindowAloneWithoutAllocating) {
    WindowRig rig;
    // The text is too long for a string's internal buffer, so even one copy of it during the tick
    // would show up as an allocation.
    rig.load("<textbox name[a]>longer-than-a-short-string</textbox>" +
             repeated("<label>x</label>", 48));
    rig.engine.text_boxes.wle_focus(rig.id("a"));
    rig.run();
    // A mark that any new layout would overwrite, because the element really starts at 0.
    rig["a"][x1] = 7;
    const auto before = support::allocation_count();
    // Calls the engine directly, so that only the tick's own allocations fall between the two
    // counts.
    rig.engine.wle_tick(rig.root, rig.area);
    EXPECT_EQ(support::allocation_count(), before);
    EXPECT_EQ(rig["a"][x1], 7);
}

}  // namespace
}  // namespace layout
