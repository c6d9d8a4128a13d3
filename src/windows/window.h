// One built-in window: a tree of the layout engine, loaded when it is first needed and kept for the
// run, and a flag that says whether it is ticked and drawn. Closing only starts the transition;
// the window counts as open until its root has come to the end of it.
#pragma once

#include <string_view>

#include "layout/engine.h"
#include "windows/window_type.h"

namespace windows {

using layout::ElementId;
using layout::State;

class Window : base::Pinned {
public:
    Window(WindowType type, layout::Engine& engine, platform::Log& log)
        : type_(type), engine_(engine), log_(log) {}
    virtual ~Window() = default;

    /// None until the window is loaded, and once its tree is destroyed, as an embedding program's
    /// event filter may do.
    ElementId root() const { return engine_.elements.id_of(root_); }
    /// A window whose tree was destroyed is closed.
    bool is_open() const { return open_ && root() != ElementId::none; }
    /// The first element of that name, if the window is loaded and has one.
    ElementId find(std::string_view name) const { return engine_.elements.wle_find(root(), name); }
    layout::Element* element(std::string_view name) const {
        return engine_.elements.find(find(name));
    }

    /// Takes another document, and stays open or closed as it is.
    void replace(std::string_view document);
    /// Takes the built-in document unless it has a tree.
    void load();
    void show();
    void close() { perform(State::on_close); }
    /// On the whole tree.
    void perform(State state);

    void tick(const base::Rect& area);
    /// Lays it out in the area, if it is open, without a step.
    void place(const base::Rect& area);
    void draw();

    /// The root's closing transition has ended.
    virtual void on_closed() { open_ = false; }

protected:
    WindowType type() const { return type_; }
    layout::Engine& engine() const { return engine_; }

    /// Has the text measured anew. False when there is no such element.
    bool set_text(std::string_view name, std::string_view text);
    /// Gives a text box the focus, with all its text selected.
    void select(std::string_view name);

private:
    WindowType type_;
    layout::Engine& engine_;
    platform::Log& log_;
    /// Its number may go to another element once the tree is destroyed.
    layout::ElementHandle root_;
    bool open_ = false;
};

/// The debug line that goes before any attempt to replace a document.
void log_replacing(platform::Log& log, int window);

}  // namespace windows
