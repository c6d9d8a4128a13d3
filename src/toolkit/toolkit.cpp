/*
 * Keeps the records and turns failures into log lines. `records_` owns each record, while
 * `controls_` only points at some of them, so `adopt` and `destroy` must keep the two in step.
 */
#include "toolkit/toolkit.h"

namespace toolkit {
namespace {

std::string_view message_of(Error code) {
    switch (code) {
        case Error::not_started: return "Initialization failed!";
        case Error::argument_count: return "Wrong number of arguments!";
        case Error::control_not_found: return "Control not found!";
        case Error::property_not_found: return "Control property not found!";
        case Error::type_not_found: return "Control type not found!";
        case Error::no_keyboard: return "Keyboard not initialize!";
    }
    // Reached only by a value outside the enumerators, such as a number cast to `Error`.
    return "Unexpected error occured!";
}

}  // namespace

Vec2 Toolkit::area() const {
    return settings().draw_on_gui ? runtime.display.overlay_size().vec() : runtime.rooms.size();
}

Pointer Toolkit::pointer() const {
    const platform::Input& input = runtime.input;
    return {.position = settings().draw_on_gui ? input.overlay_pointer() : input.room_pointer(),
            .pressed = input.pressed(platform::Button::left),
            .held = input.held(platform::Button::left),
            .released = input.released(platform::Button::left)};
}

Record& Toolkit::adopt(std::unique_ptr<Record> record) {
    // Taken before the pointer is moved into the map. The record itself stays where it is, so this
    // reference and the entry in `controls_` hold until `destroy`.
    Record& adopted = *record;
    // Counting up first makes 1 the first handle, so 0 never names a record.
    adopted.handle = Handle{++last_handle_};
    records_.emplace(adopted.handle, std::move(record));
    auto* control = dynamic_cast<Control*>(&adopted);
    if (control && started()) controls_.push_back(control);
    return adopted;
}

void Toolkit::destroy(Record& record) {
    // Copied because `record` is gone once the map erases it. `on_destroy` runs first, while the
    // record can still be found by its handle.
    const Handle handle = record.handle;
    record.on_destroy(*this);
    std::erase(controls_, &record);
    records_.erase(handle);
}

void Toolkit::report(Error error, std::string_view operation) const {
    const platform::Instance* caller = runtime.stage.current();
    ui_debug_error(*this, error, operation, caller ? caller->type().name : "");
}

bool ui_debug_error(const Toolkit& ui, Error code, std::string_view operation,
                    std::string_view caller) {
    if (!ui.started()) ui.runtime.log.debug(message_of(code));
    if (!ui.settings().debug_mode) return false;

    // Gives, for example, "Error occurred in function: ui_textbox_draw | for object: menu | ERROR:
    // Control not found!".
    std::string line = "Error occurred in function: ";
    line.append(operation).append(" | for object: ").append(caller);
    line.append(" | ERROR: ").append(message_of(code));
    ui.runtime.log.debug(line);
    return true;
}

}  // namespace toolkit
