// The toolkit owns every record and finds it by its handle; each operation takes it as its first
// argument. An operation that fails changes nothing, reports through `ui_debug_error` and gives
// false, 0 or an empty value.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/member.h"
#include "platform/runtime.h"
#include "toolkit/control.h"

namespace toolkit {

class Keyboard;

enum class Error {
    not_started = 100,
    argument_count,
    control_not_found,
    property_not_found,
    type_not_found,
    no_keyboard,
};

class Toolkit : base::Pinned {
public:
    /// The runtime outlives it.
    explicit Toolkit(platform::Runtime& host) : runtime(host), paint(host.canvas, host.fonts) {}

    platform::Runtime& runtime;
    Painter paint;

    /// These two exist from `ui_start` to `ui_end`, and the game changes them as it likes.
    std::optional<Config> ui_global_config;
    Keyboard* ui_keyboard = nullptr;

    bool started() const { return ui_global_config.has_value(); }
    /// The configuration, or the values that hold without one.
    Config settings() const { return ui_global_config.value_or(Config{.draw_on_gui = false}); }
    /// The controls that were created while it was started, oldest first.
    const std::vector<Control*>& ui_global_controls() const { return controls_; }

    /// Both of the overlay or of the room, as `draw_on_gui` says.
    Vec2 area() const;
    Pointer pointer() const;

    template <class T, class... Args>
    T& create(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    void destroy(Record& record);

    /// Null unless the handle names a live record that is, or has, a T.
    template <class T = Record>
    T* find(Handle handle) const {
        const auto found = records_.find(handle);
        return found == records_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    /// As `find`, but a failure is reported as that of `operation`.
    template <class T = Record>
    T* require(Handle handle, std::string_view operation,
               Error mismatch = Error::property_not_found) const {
        T* record = find<T>(handle);
        if (!record) report(find(handle) ? mismatch : Error::control_not_found, operation);
        return record;
    }

    template <class T, class Value>
    std::remove_const_t<Value> get(Handle handle, base::Member<T, Value> property,
                                   std::string_view operation) const {
        const T* record = require<T>(handle, operation);
        return record ? record->*property : Value{};
    }
    template <class T, class Value>
    bool set(Handle handle, base::Member<T, Value> property, std::type_identity_t<Value> value,
             std::string_view operation) {
        T* record = require<T>(handle, operation);
        if (record) record->*property = std::move(value);
        return record != nullptr;
    }
    template <class Kind>
    void draw(Handle handle, std::string_view operation) {
        if (Kind* control = require<Kind>(handle, operation, Error::control_not_found)) {
            control->draw(*this);
        }
    }

    /// The caller is the instance whose event is running.
    void report(Error error, std::string_view operation) const;

private:
    Record& adopt(std::unique_ptr<Record> record);

    std::unordered_map<Handle, std::unique_ptr<Record>> records_;
    std::vector<Control*> controls_;
    std::uint64_t last_handle_ = 0;
};

/// Logs a full report in debug mode, and only then gives true. While the toolkit is not started it
/// logs the bare message.
bool ui_debug_error(const Toolkit& ui, Error code, std::string_view operation,
                    std::string_view caller);

}  // namespace toolkit
