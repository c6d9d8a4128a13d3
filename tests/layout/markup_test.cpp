/*
 * Checks how markup text becomes values, constants, styles and an element tree, and what happens
 * to documents after loading. The first tests call the parsing functions directly; the others go
 * through the engine, where the sections of one document depend on each other: tags use its styles
 * and constants. Results are compared as plain data, with trees flattened by outline(). Many cases
 * pin lenient behaviour, such as dropped text or unclosed sections, and the fault table pins the
 * exact error messages.
 */
#include "base/file.h"
#include "layout/markup/tags.h"
#include "layout/markup/values.h"
#include "support/files.h"
#include "window_rig.h"

namespace layout {
namespace {

using base::Value;
using enum Property;

/// "tag#name'text'(children)", without the parts that are empty.
std::string outline(const Elements& elements, ElementId id) {
    const Element& element = elements[id];
    std::string line = element.tag_name;
    if (!element.name.empty()) line += "#" + element.name;
    if (!element.text.empty()) line += "'" + element.text + "'";
    // Children appear in document order. The recursion uses a stack frame per level, so this
    // helper is meant for shallow trees only.
    for (const ElementId child : elements.children(id)) {
        line += "(" + outline(elements, child) + ")";
    }
    return line;
}

TEST(Markup, ReadsValues) {
    const Constants constants = default_constants();
    // Pins the number of built-in constants, so adding or removing one means changing this line
    // too.
    EXPECT_EQ(constants.size(), 40);
    // Digits after $ are hexadecimal, and one bad digit makes the whole value 0. A quoted text
    // loses its first and last character whatever the last one is, so "abé without a closing quote
    // gives ab, with é removed as one character and not as one byte. Keywords are case-sensitive:
    // true is 1, but True is 0.
    const std::pair<const char*, Value> cases[] = {{"$", 0},
                                                   {"$ff", 255},
                                                   {"$FF0000", 16711680},
                                                   {"$fg", 0},
                                                   {"'a b'", "a b"},
                                                   {"\"abé", "ab"},
                                                   {"'", ""},
                                                   {"@c_text", 1787748},
                                                   {"@txt_login", "Login"},
                                                   {"true", 1},
                                                   {"True", 0},
                                                   {"preferred", -12},
                                                   {"crop-center", 1},
                                                   {"shake", 3},
                                                   {"-0.5", -0.5},
                                                   {"", 0}};
    for (const auto& [written, value] : cases) {
        EXPECT_EQ(wle_parse_value(written, &constants), value) << written;
    }
    // Without a table a name cannot be looked up, so this is an error rather than a value of 0.
    EXPECT_THAT([] { wle_parse_value("@a", nullptr); },
                testing::ThrowsMessage<MarkupError>("Cannot use constants here: @a"));
}

TEST(Markup, ReadsConstants) {
    const Constants globals = default_constants();
    // The first @a wins over the second. Line breaks and tabs before a name are dropped but a
    // space is kept, hence the key " @b". Inside quotes, colons, semicolons and line breaks are
    // ordinary text. The entry @d is missing because no semicolon ends it.
    const Constants expected{{"@a", 1}, {" @b", "x:;\n\"y"}, {"@c", -2}};
    EXPECT_EQ(wle_parse_valuelist("@a:1;\r\n\t@a:2; @b:'x:;\n\"y';@c:@f_title;@d:4", &globals),
              expected);
}

TEST(Markup, ReadsStyles) {
    // Shorthands such as padding fill only sides that have no value yet: after padding-left:1,
    // padding:2 leaves the left at 1, and a later padding-top:3 still replaces the 2. Setting a
    // background also sets background_alpha to 1, unless it was given before. When a style is
    // defined twice the first definition stays, although styles nested in the second are still
    // added, as with a.b.c. Spaces vanish even inside quotes, and a value without its semicolon is
    // dropped.
    const struct {
        const char* section;
        const char* style;
        Style expected;
    } cases[] = {
        {"a : { text : 'x y' ; }", "a", {{text, "xy"}}},
        {"a:{padding-left:1;padding:2;padding-top:3;}",
         "a",
         {{padding_left, 1}, {padding_right, 2}, {padding_top, 3}, {padding_bottom, 2}}},
        {"a:{background-2:5;}", "a", {{background_2, 5}, {background_alpha, 1}}},
        {"a:{background-alpha:0;background:1;background:2;}",
         "a",
         {{background_1, 1},
          {background_2, 1},
          {background_3, 1},
          {background_4, 1},
          {background_alpha, 0}}},
        {"a:{width:1;b:{height:2;}alpha:0;}", "a", {{width, 1}, {alpha, 0}}},
        {"a:{width:1;b.c:{height:2;}}", "a.b.c", {{height, 2}}},
        {"a.b:{width:1;}a:{b:{width:2;c:{width:3;}}}", "a.b", {{width, 1}}},
        {"a.b:{width:1;}a:{b:{width:2;c:{width:3;}}}", "a.b.c", {{width, 3}}},
        {"a:{width:1;height:2", "a", {{width, 1}}},
        {"a:{b:{}}", "a.b", {}},
        {"a:{tween:1;tween_proc:0.5;}", "a", {{tween, 1}, {tween_proc, 0.5}}},
        {"}a:{width:5;}", "}a", {{width, 5}}},
    };
    for (const auto& [section, style, expected] : cases) {
        // Needs a new map for each case: the first definition of a name stays, so the "a" of one
        // case would hide the next.
        StyleMap styles;
        wle_parse_styles(section, styles, nullptr);
        EXPECT_EQ(styles.wle_find_style(style), expected) << section;
    }
}

TEST(Markup, ReadsTags) {
    // Text before the root is dropped, and the last text directly inside an element wins, so
    // "lost" gives way to "end". Of several names, or several roots, the last one counts.
    // Parameters apply from left to right, so a style's text can replace one set earlier. A
    // self-closed label keeps the text from its style, while an explicit closing tag puts in the
    // text between the tags, even an empty one. A slash in text disappears unless it is escaped.
    const std::pair<std::string, const char*> cases[] = {
        {"junk<canvas>lost<label>a b </label><arrow />end</canvas>",
         "canvas'end'(label'a b ')(arrow)"},
        {"<button>\n\t @txt_login</button>", "button'Login'"},
        {R"(<label>\@a \<\>\/\\\[\]\, \n</label>)", R"(label'@a <>/\[], \n')"},
        {R"(<label> \\@a</label>)", R"(label'\@a')"},
        {"<label>a/b<label/>", "label'ab'"},
        {"<label name[a, b c]></label>", "label#bc"},
        {"<canvas><label style[one, two]/><label style[one]></label></canvas>",
         "canvas(label'2')(label)"},
        {"<label property[text='a=b'] style[one] property[name=@txt_email]/>", "label#E-mail'1'"},
        {"<label>first</label><canvas></canvas>", "canvas"},
        {"<canvas><label name[open]>", "label#open"},
    };
    WindowRig rig;
    for (const auto& [tags, expected] : cases) {
        // Both styles set only a text, which makes the order in which they are applied visible in
        // the outline.
        const ElementId root = rig.engine.wle_load(
            "<layout>" + tags + "</layout><styles>one:{text:1;}two:{text:2;}</styles>");
        EXPECT_EQ(outline(rig.engine.elements, root), expected) << tags;
    }
}

TEST(Markup, EndsInTheErrorBoxOnAFault) {
    // Excerpts and positions count characters, not bytes: in "<label name[é>" the fault is at
    // position 14, though the text has 15 bytes. Lines count from 0, and "\r\n" advances the count
    // by two. A constant cannot use another from its own section, and a trailing space belongs to
    // the name looked up. An undefined style is reported before an unknown parameter, so
    // onhover[t] and onhover[s] fail differently. Shorthands such as margin work in styles but not
    // in property[].
    const struct {
        std::string section;
        std::string text;
        std::string message;
    } cases[] = {
        {"constants", "@a:1;@b:@a;", "Constant does not exist: @a"},
        {"constants", "@a:1:2;", "OXWML: Unexpected token ':' near :2;"},
        {"constants", "@'" + repeated("é", 200),
         "OXWML: Unexpected token ''' near '" + repeated("é", 99)},
        {"styles", "a:{} width: 1;",
         "Error while parsing styles: property 'width' out of bounds: 'a:{} width: 1;'"},
        {"styles", "a:{colour:1;}", "Unknown parameter: colour"},
        {"styles", "a:{children:1;}", "Unknown parameter: children"},
        {"styles", "a:{tween_to:1;}", "Unknown parameter: tween_to"},
        {"styles", "é: { } }", "Error while parsing styles: too many } at pos 5 in code é:{}}"},
        {"layout", "<label>@txt_login </label>", "Constant does not exist: @txt_login "},
        {"layout", "\r\n<Label>" + repeated("x", 200),
         "Unknown tag name: 'Label' at line 2: bel>" + repeated("x", 146) + " (1)"},
        {"layout", "<b " + repeated("x", 200),
         "Unknown tag name: 'b' at line 0: <b " + repeated("x", 97) + " (1)"},
        {"layout", "<label name>",
         "OXWLS: Unfinished tagname label at position 12 near parameter name name"},
        {"layout", "<label name[é>",
         "OXWLS: Unfinished parameter label at position 14 near parameter name name"},
        {"layout", "<label></button>x",
         "OXWLS: Wrong closing tag for 'label': button' at line 0: ton>x (2)"},
        {"layout", "</label>", "OXWLS: Wrong closing tag for '': label' at line 0: bel> (2)"},
        {"layout", "<label\nname[a]>", "Unexpected token '['"},
        {"layout", "</label name[a]>", "Unexpected token '['"},
        {"layout", "<label>a]</label>", "Unexpected token ','"},
        {"layout", "<label>a>b</label>", "Unexpected token '>'"},
        {"layout", "<label style[s.t]>", "Undefined style name 's.t'"},
        {"layout", "<label onhover[t]>", "Undefined style name 't'"},
        {"layout", "<label onhover[s]>", "Unknown parameter name 'onhover'"},
        {"layout", "<label property[margin=1]>", "Trying to access element margin"},
        {"layout", "<label property[width]>", "Trying to access element "},
        {"layout", "<label property[tween_from=1]>", "Trying to access element tween_from"},
        {"layout", "<label property[on-hover=1]>", "Trying to access element on-hover"},
        {"layout", "nothing", "The layout section holds no element"},
    };
    // The same rig takes every fault in turn, so a failed load must leave the engine able to load
    // again.
    WindowRig rig;
    for (const auto& [section, written, message] : cases) {
        // Style s exists in each document, for the cases that need a defined name. Documents
        // without a layout section must fail on their own section before the missing layout is
        // noticed.
        const std::string document =
            "<" + section + ">" + written + "</" + section + "><styles>s:{}</styles>";
        EXPECT_EQ(rig.error_of([&] { rig.engine.wle_load(document); }), message);
    }
}

TEST(Markup, ShowsEscapedTextsAsTheyAre) {
    // Escaping does not preserve leading white space: the third text is shown without its space,
    // line break and tab.
    const std::pair<const char*, const char*> cases[] = {{"</label>[a],\\", "</label>[a],\\"},
                                                         {"@home", "@home"},
                                                         {" \n\t@a@b", "@a@b"},
                                                         {"\\@home", "\\@home"}};
    WindowRig rig;
    for (const auto& [given, shown] : cases) {
        // Unescaped, the first text would close the label early, and "@home" would be looked up as
        // a constant.
        rig.load("<label name[a]>" + escape_markup(given) + "</label>");
        EXPECT_EQ(rig["a"].text, shown);
    }
}

TEST(Documents, TakeACopyOfTheConstantsTheyDoNotDefine) {
    WindowRig rig;
    const auto text_of = [&](const std::string& constants) -> const std::string& {
        const ElementId root =
            rig.engine.wle_load(constants + "<layout><label>@txt_login</label></layout>");
        return rig.engine.elements[root].text;
    };
    // Loaded before the global constant changes, so this window holds the old "Login", which the
    // last check relies on.
    rig.load("");
    rig.engine.wle_set_constant("txt_login", "Enter");
    EXPECT_EQ(text_of("<constants>@txt_login:'Own';</constants>"), "Own");
    // The closing tag stands before the opening one, so this does not count as a constants section
    // and the global value applies.
    EXPECT_EQ(text_of("</constants><constants>@txt_login:'Own';"), "Enter");
    // New children are parsed with the constants their window took when it was loaded, not with
    // the current global ones.
    rig.engine.wle_replace_children(rig.root, rig.root, "<label name[a]>@txt_login</label>");
    EXPECT_EQ(rig["a"].text, "Login");
}

TEST(Documents, FillOnlyTheEmptyFontSlots) {
    WindowRig rig;
    FontSlots& fonts = rig.engine.fonts;
    // Has to happen before the load, which puts default fonts into the slots that are still empty:
    // f_title gets its 24, and f_text stays at 40.
    fonts.f_text = rig.runtime.fonts.add({.family = "DejaVu Sans", .size = 40});
    rig.load("<label name[a] property[font=@f_text]>Ab</label>");
    EXPECT_EQ(rig.runtime.fonts.size(fonts.f_title), 24);
    EXPECT_EQ(rig.runtime.fonts.size(fonts.f_text), 40);
    EXPECT_EQ(rig["a"].box().size(), rig.runtime.fonts.measure(fonts.f_text, "Ab"));
}

TEST(Documents, HaveChildrenReplacedAndLaidOutAtTheNextTick) {
    WindowRig rig;
    rig.load("<canvas name[list]><label name[old]/></canvas>", "row:{height:30;}");
    rig.run();
    // The new tags use the style "row" from the document that was loaded first, so a window's
    // styles must outlive its loading.
    rig.engine.wle_replace_children(
        rig.root, rig.id("list"),
        "<textbox name[a] style[row]></textbox><textbox name[b] style[row]/>");
    rig.run();
    EXPECT_EQ(outline(rig.engine.elements, rig.id("list")), "canvas#list(textbox#a)(textbox#b)");
    EXPECT_EQ(rig["b"][y1], 30);
    // The tab order is a ring: from the last text box it leads back to the first.
    EXPECT_EQ(rig["b"].link(next_tab), rig.id("a"));
    // The first argument must be the root of a window, because the styles are found through it. A
    // canvas inside the window has none.
    EXPECT_EQ(
        rig.error_of([&] { rig.engine.wle_replace_children(rig.id("list"), rig.id("a"), ""); }),
        "Style data is -1 (not found). Please check your parameters to wle_parse_layout");
}

TEST(Documents, MayNestVeryDeep) {
    // Deep enough to exhaust the stack if loading, showing, laying out or destroying used a call
    // per level.
    constexpr int depth = 100'000;
    WindowRig rig;
    // None of the nested styles is ever closed, yet a.a, the second level, must still be found for
    // the leaf's open animation.
    rig.load(repeated("<scrollbox>", depth) + "<label name[leaf] open[a.a]/>" +
                 repeated("</scrollbox>", depth),
             repeated("a:{", depth));
    rig.engine.tweens.wle_show(rig.root);
    rig.run();
    EXPECT_TRUE(rig["leaf"].is_tweening());
    rig.engine.wle_destroy(rig.root);
}

TEST(Documents, IncludeTheExampleOfTheReference) {
    // The whole reference is loaded as one document, so its prose has to be ignored around the
    // sections, and its example has to stay valid markup.
    const std::string reference = base::read_file(support::source_dir() / "docs/markup.md");
    WindowRig rig;
    rig.root = rig.engine.wle_load(reference);
    rig.engine.tweens.wle_show(rig.root);
    // Gives the window some frames after wle_show, before the position of the button is read for
    // the click.
    rig.run(20);
    rig.click(rig["enter"].box().centre());
    EXPECT_THAT(rig.take_events(), testing::Contains("enter mouse-press"));
}

}  // namespace
}  // namespace layout
