/*
 * Checks how layout elements are numbered, found, read, written, copied and destroyed. Numbers are
 * the thread through these tests: a destroyed element gives its number back to a pool, and a later
 * element or a tween's snapshot takes it over. Several tests therefore destroy the whole window at
 * the end and create new elements, since a number given back twice would then be handed out twice.
 * Others run enough steps for a tween to finish and look at the events and values it leaves.
 */
#include <set>

#include "window_rig.h"

namespace layout {
namespace {

using enum Property;
using testing::ElementsAre;

TEST(Elements, HandOutTheNumberGivenBackLastWithFreshDefaults) {
    WindowRig rig;
    rig.load("<label name[a]>text</label><canvas name[b] hover[s]/>", "s:{}");
    EXPECT_EQ(rig.root, ElementId{0});
    // The window uses the numbers 0 to 2, and the tween takes 3 and 4 for its two snapshots.
    rig.engine.tweens.wle_tween(rig.id("b"));
    rig.engine.wle_destroy(rig.root);
    EXPECT_EQ(rig.engine.wle_get_styledata(rig.root), nullptr);
    EXPECT_EQ(rig.engine.wle_get_constantdata(rig.root), nullptr);

    std::vector<int> numbers;
    for (int i = 0; i < 6; ++i) {
        const ElementId id = rig.engine.elements.wle_create(Kind::scrollbox);
        numbers.push_back(platform::to_number(id));
        const Element& element = rig.engine.elements[id];
        // The joined text is empty only if both parts are.
        EXPECT_EQ(element.name + element.text, "");
        EXPECT_EQ(element[width], size_min);
        EXPECT_TRUE(element.state_styles.empty() && rig.engine.elements.children(id).empty());
    }
    // The last number given back comes out first. Destroying the window returned 1, then the
    // snapshots 3 and 4 of b, then b's own 2 and the root's 0, so the order is reversed here. The
    // pool is empty after five, and the sixth element gets the new number 5.
    EXPECT_THAT(numbers, ElementsAre(0, 2, 4, 3, 1, 5));
}

TEST(Elements, AreListedAndFoundParentsFirst) {
    WindowRig rig;
    rig.load("<canvas name[a]><label name[twin]/><label name[a]/></canvas><label name[twin]/>");
    std::vector<int> skips;
    for (const SubtreeEntry& entry : rig.engine.elements.subtree(rig.root)) {
        skips.push_back(entry.winskip);
    }
    // An entry's winskip is the index just behind its whole subtree. The element a at index 1 has
    // children at 2 and 3, so it holds 4, and a loop that jumps there passes over both. An entry
    // without children points to the next one.
    EXPECT_THAT(skips, ElementsAre(5, 4, 3, 4, 5));
    // Two elements carry each of these names, and the first in the order of the list is found.
    EXPECT_EQ(rig.id("a"), ElementId{1});
    EXPECT_EQ(rig.id("twin"), ElementId{2});
    EXPECT_EQ(rig.id("Twin"), ElementId::none);
}

TEST(Elements, AreReadAndWrittenByName) {
    WindowRig rig;
    rig.load("");
    Elements& elements = rig.engine.elements;
    elements.wle_set(rig.root, "UNUSED3", 7);
    // A number written to a text field becomes text with two decimals. In the other direction,
    // text that is no number becomes 0, as does a NaN.
    elements.wle_set(rig.root, "text", 2.5);
    elements.wle_set(rig.root, "width", "wide");
    elements.wle_set(rig.root, "height", "12");
    elements.wle_set(rig.root, "margin-top", std::numeric_limits<double>::quiet_NaN());
    // Stores the number only. A tween starts through wle_tween, so the element is still not
    // tweening.
    elements.wle_set(rig.root, "tween", 1);
    EXPECT_EQ(elements.wle_get(rig.root, unused3), 7);
    EXPECT_EQ(elements.wle_get(rig.root, "text"), "2.50");
    EXPECT_EQ(elements.wle_get(rig.root, "width"), 0);
    EXPECT_EQ(elements.wle_get(rig.root, "height"), 12);
    EXPECT_EQ(elements.wle_get(rig.root, "margin-top"), 0);
    EXPECT_FALSE(elements[rig.root].is_tweening());
    // Names are matched by their exact case, and reading an unknown one raises an error, while
    // wle_hashname answers an unknown name with 0.
    EXPECT_EQ(rig.error_of([&] { elements.wle_get(rig.root, "Text"); }),
              "Trying to access element Text");
    EXPECT_EQ(static_cast<int>(wle_hashname("on-unerror")), 69);
    EXPECT_EQ(static_cast<int>(wle_hashname("nothing")), 0);
}

TEST(Elements, ShareTheirStateStylesWithACopy) {
    WindowRig rig;
    rig.load("<label name[a]/><label name[b] hover[s]/>", "s:{alpha:0;}");
    const ElementId a = rig.id("a");
    rig.engine.elements.wle_copy(a, rig.id("b"));
    // The element a has no hover style in the markup, so this works only with the one that came
    // from b.
    rig.engine.tweens.wle_perform(a, State::on_hover, Reach::element);
    rig.run(31);
    EXPECT_EQ(rig.engine.elements[a].last_perform(), State::on_hover);
    EXPECT_EQ(rig.engine.elements[a][alpha], 0);
}

TEST(Elements, KeepWhatEveryRoadStoresInThem) {
    // The values mix numbers and texts, since these fields have to keep the type as well as the
    // content.
    const std::pair<const char*, base::Value> stored[] = {
        {"tween", 1},      {"tween_proc", 0.25}, {"tag-name", "made"},
        {"UNUSED3", "ab"}, {"UNUSED6", 7},       {"UNUSED11", "2"},
    };
    std::string written;
    for (const auto& [name, value] : stored) {
        // Quotes mark a text in the markup, so that UNUSED11 receives the text 2 and not the
        // number.
        const std::string markup = value.is_text() ? "'" + value.to_text() + "'" : value.to_text();
        written += std::string(name) + "=" + markup + ",";
    }
    // Drops the comma behind the last pair. The list then reads tween=1,tween_proc=0.25 and so on,
    // and the style is the same list with colons and semicolons. The replacement runs over the
    // whole string, so no name or value in the table may contain an equals sign or a comma.
    written.pop_back();
    std::string style = "s:{" + written + ";}";
    std::ranges::replace(style, '=', ':');
    std::ranges::replace(style, ',', ';');

    WindowRig rig;
    rig.load("<label name[set]/><label name[by-property] property[" + written +
                 "]/><label name[by-style] style[s]/><label name[copy]/>",
             style);
    Elements& elements = rig.engine.elements;
    const ElementId copy = rig.id("copy");
    for (const auto& [name, value] : stored) elements.wle_set(rig.id("set"), name, value);
    // Has to follow the writes above, because the copy takes over the values that the source holds
    // at this moment.
    elements.wle_copy(copy, rig.id("set"));
    for (const ElementId id : {rig.id("set"), rig.id("by-property"), rig.id("by-style"), copy}) {
        for (const auto& [name, value] : stored) {
            EXPECT_EQ(elements.wle_get(id, name), value) << elements[id].name << " " << name;
        }
        // What the engine holds takes nothing from outside, and none of these has a style.
        for (const char* held :
             {"children", "surface", "child-cache", "tween_from", "tween_to", "on-error"}) {
            elements.wle_set(id, held, 3);
            EXPECT_EQ(elements.wle_get(id, held), -1) << held;
        }
    }
}

TEST(Elements, NameTheirStateStylesByNumbersThatACopyShares) {
    WindowRig rig;
    rig.load("<label name[a]/><label name[b] hover[s] unhover[s]/><label name[c] hover[s]/>",
             "s:{alpha:0;}");
    Engine& engine = rig.engine;
    const ElementId a = rig.id("a");
    const ElementId b = rig.id("b");
    const auto style_of = [&](ElementId id, const char* state) {
        return engine.elements.wle_get(id, state);
    };
    EXPECT_EQ(style_of(a, "on-hover"), -1);
    EXPECT_EQ(style_of(b, "on-open"), -1);
    EXPECT_NE(style_of(b, "on-hover"), -1);
    // The hover and unhover styles of b both come from s, yet each use has a number of its own.
    // Only a copy shares the numbers of its source.
    EXPECT_NE(style_of(b, "on-hover"), style_of(b, "on-unhover"));
    EXPECT_NE(style_of(b, "on-hover"), style_of(rig.id("c"), "on-hover"));

    engine.elements.wle_copy(a, b);
    EXPECT_EQ(style_of(a, "on-hover"), style_of(b, "on-hover"));
    // The copy's styles outlive the element that it was copied from.
    engine.wle_destroy(b);
    engine.tweens.wle_perform(a, State::on_hover, Reach::element);
    rig.run(31);
    EXPECT_EQ(engine.elements[a][alpha], 0);
}

/// After the whole window is destroyed: how many different numbers that many new elements get.
std::size_t numbers_after_destroying_all(WindowRig& rig, int count) {
    rig.engine.wle_destroy(rig.root);
    std::set<ElementId> numbers;
    // The set drops repeated numbers, so a result below count means that a number was handed out
    // twice.
    for (int i = 0; i < count; ++i) numbers.insert(rig.engine.elements.wle_create(Kind::label));
    return numbers.size();
}

TEST(Elements, ACopyKeepsItsChildrenTextBoxFieldsAndSnapshotsToItself) {
    WindowRig rig;
    rig.load("<canvas name[a]><label /></canvas><textbox name[b] property[alpha=0.5,select1=3]/>");
    Elements& elements = rig.engine.elements;
    const ElementId a = rig.id("a");
    // Gives b its snapshots before the copy, so that there is something the copy must not take.
    rig.engine.tweens.wle_tween(rig.id("b"));
    elements.wle_copy(a, rig.id("b"));
    EXPECT_EQ(elements[a].kind(), Kind::textbox);
    EXPECT_EQ(elements[a][alpha], 0.5);
    // The 3 set on b is a text box field and stays behind, while the ordinary alpha of 0.5 comes
    // across.
    EXPECT_EQ(elements[a][select1], 1);
    EXPECT_EQ(elements.children(a).size(), 1);
    EXPECT_EQ(elements[a][tween], 1);
    EXPECT_FALSE(elements[a].is_tweening());

    // Had the copy taken the snapshots, they would go back to the pool twice.
    EXPECT_EQ(numbers_after_destroying_all(rig, 6), 6);
}

TEST(Elements, StandInOneListOfChildrenOnly) {
    WindowRig rig;
    rig.load("<canvas name[a]><label name[b] /></canvas>");
    Elements& elements = rig.engine.elements;
    // The label already stands under a, so the call changes nothing: the root keeps its single
    // child, and the subtree is still the root, a and b.
    elements.wle_add(rig.root, rig.id("b"));
    EXPECT_EQ(elements.children(rig.root).size(), 1);
    EXPECT_EQ(elements.subtree(rig.root).size(), 3);

    // Linked twice, it would also be destroyed twice, and two new elements would share its number.
    EXPECT_EQ(numbers_after_destroying_all(rig, 4), 4);
}

TEST(Elements, AreForgottenEverywhereOnceDestroyed) {
    WindowRig rig;
    rig.load("<textbox name[a]/><textbox name[b]/>");
    Engine& engine = rig.engine;
    const ElementId b = rig.id("b");
    // Ties b to the engine by focus and by an event, on top of the tab and enter links that lead
    // to it from a.
    engine.text_boxes.wle_focus(b);
    engine.events.wle_register_event(b, EventName::submit);
    engine.events.wle_register_event(rig.id("a"), EventName::keypress);
    engine.wle_destroy(b);

    EXPECT_EQ(engine.text_boxes.focus_item, ElementId::none);
    EXPECT_EQ(rig["a"].link(next_tab), ElementId::none);
    EXPECT_EQ(rig["a"].link(next_enter), ElementId::none);
    EXPECT_EQ(engine.elements.subtree(rig.root).size(), 2);
    rig.run();
    // Only the event registered for a may be left.
    EXPECT_THAT(rig.take_events(), ElementsAre("a keypress"));
}

TEST(Elements, ShrugOffStaleNumbers) {
    WindowRig rig;
    rig.load("<label name[a]/><label name[gone]/><label name[reused]/>");
    Engine& engine = rig.engine;
    const ElementId reused = rig.id("reused");
    engine.wle_destroy(reused);
    // The order matters: the tween takes its snapshots from the pool, so the number of reused now
    // belongs to one of them. The element gone is destroyed afterwards, and its number stays free.
    engine.tweens.wle_tween(rig.id("a"));
    const ElementId gone = rig.id("gone");
    engine.wle_destroy(gone);

    // Four sorts of stale number: none at all, one never handed out, one lying in the pool, and
    // one that now belongs to a snapshot of a.
    for (const ElementId id : {ElementId::none, ElementId{999}, gone, reused}) {
        engine.elements.wle_add(rig.root, id);
        engine.elements.wle_set(id, text, "x");
        engine.tweens.wle_show(id);
        engine.text_boxes.wle_textbox_select_all(id);
        engine.wle_replace_children(rig.root, id, "<label />");
        engine.wle_tick(id, rig.area);
        engine.wle_position(id, rig.area);
        engine.wle_draw(id);
        engine.wle_destroy(id);
        EXPECT_EQ(engine.tweens.wle_tween(id), ElementId::none);
    }
    rig.run(31);
    // The tween on a still reaches its end and reports it, so no call above has harmed the
    // snapshot behind the number of reused.
    EXPECT_THAT(rig.take_events(), ElementsAre("a !tween"));
    EXPECT_EQ(engine.elements.subtree(rig.root).size(), 2);
}

}  // namespace
}  // namespace layout
