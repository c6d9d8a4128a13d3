// Any text is loaded as a document, then opened, pointed at, typed into, refilled and closed, with
// a tick and a draw in every frame. It must get through or end in an error box that has a message.

#include <cstdint>
#include <cstdlib>

#include "layout/engine.h"
#include "support/rig.h"

namespace {

using layout::ElementId;
using platform::Key;

class Session {
public:
    Session(support::RuntimeRig& rig, std::string_view document) : rig_(rig), engine_(rig.runtime) {
        // Left empty, the slots would add three fonts to the runtime for every input.
        engine_.fonts.f_title = engine_.fonts.f_text = engine_.fonts.f_small = platform::FontId{0};
        guarded([&] { root_ = engine_.wle_load(document); });
        if (root_ != ElementId::none) play(document.substr(document.size() / 2));
    }

private:
    void guarded(auto work) {
        try {
            if (!ended_) work();
        } catch (const platform::GameEnded&) {
            const auto errors = rig_.dialogs.take_errors();
            if (errors.size() != 1 || errors.front().empty()) std::abort();
            ended_ = true;
        }
    }

    void play(std::string_view new_rows) {
        rig_.on_step = [this] { guarded([this] { engine_.wle_tick(root_, {0, 0, 960, 540}); }); };
        rig_.on_draw = [this](platform::Canvas&) { engine_.wle_draw(root_); };
        engine_.tweens.wle_show(root_);
        rig_.click({5, 5});
        engine_.text_boxes.wle_textbox_select_all(engine_.elements.wle_find(root_, "who"));
        rig_.type("é");
        for (const Key key : {Key::left, Key::backspace, Key::tab}) rig_.tap(key);
        drag();

        engine_.tweens.wle_perform(root_, layout::State::on_error, layout::Reach::subtree);
        const ElementId list = engine_.elements.wle_find(root_, "list");
        guarded([&] { engine_.wle_replace_children(root_, list, "<textbox /><label>a</label>"); });
        engine_.tweens.wle_close(root_);
        rig_.run(2);
        guarded([&] { engine_.wle_replace_children(root_, root_, new_rows); });
        rig_.run();
        engine_.wle_destroy(root_);
        rig_.run();
        rig_.on_step = nullptr;
        rig_.on_draw = nullptr;
    }

    void drag() {
        rig_.point_at({480, 440});
        rig_.press_button();
        rig_.run();
        rig_.point_at({480, 400});
        rig_.run();
        rig_.release_button();
        rig_.turn_wheel(-1);
        rig_.run(2);
        rig_.click({955, 100});
    }

    support::RuntimeRig& rig_;
    layout::Engine engine_;
    ElementId root_ = ElementId::none;
    bool ended_ = false;
};

platform::Assets assets_with_a_sprite() {
    platform::Assets assets = support::bare_assets();
    support::add_block(assets, platform::SpriteId{0}, {40, 30});
    return assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static support::RuntimeRig rig({}, assets_with_a_sprite());
    rig.runtime.input.typed_text.clear();
    const Session session(rig, {reinterpret_cast<const char*>(data), size});
    return 0;
}
