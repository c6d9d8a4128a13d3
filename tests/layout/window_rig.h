// An engine on a bare room of 960 x 540, which ticks and draws the window loaded last in every
// frame and notes its events.
#pragma once

#include <gmock/gmock.h>

#include "layout/engine.h"
#include "support/rig.h"

namespace layout {

inline std::string repeated(std::string_view text, int times) {
    std::string all;
    for (; times > 0; --times) all += text;
    return all;
}

class WindowRig : public support::RuntimeRig {
public:
    explicit WindowRig(const support::RigSetup& setup = {},
                       platform::Assets content = support::bare_assets())
        : RuntimeRig(setup, std::move(content)) {
        point_at({900, 530});
        run();
        on_step = [this] {
            engine.wle_tick(root, area);
            while (!engine.events.wle_event_empty()) {
                const ElementEvent event = engine.events.wle_event_dequeue();
                const std::string& name = engine.elements[event.element].name;
                if (!name.empty()) events_.push_back(name + " " + std::string(to_text(event.name)));
            }
        };
        on_draw = [this](platform::Canvas&) { engine.wle_draw(root); };
    }

    Engine engine{runtime};
    ElementId root = ElementId::none;
    Rect area{0, 0, 960, 540};

    /// The tags go into a container that has no name.
    void load(const std::string& tags, const std::string& styles = "") {
        root = engine.wle_load("<styles>" + styles + "</styles><layout><container>" + tags +
                               "</container></layout>");
    }

    ElementId id(std::string_view name) const { return engine.elements.wle_find(root, name); }
    Element& operator[](std::string_view name) {
        Element* element = engine.elements.find(id(name));
        if (!element) throw std::out_of_range("no element is named " + std::string(name));
        return *element;
    }

    /// "NAME EVENT" for each event of a named element since the last call.
    std::vector<std::string> take_events() { return std::exchange(events_, {}); }

    /// The text of the error box with which `work` ends the game; empty if it does not.
    std::string error_of(const std::function<void()>& work) {
        try {
            work();
            return "";
        } catch (const platform::GameEnded&) {
            return dialogs.take_errors().at(0);
        }
    }

private:
    std::vector<std::string> events_;
};

}  // namespace layout
