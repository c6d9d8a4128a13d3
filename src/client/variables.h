// Named values that are shared with other clients. What the game sets is noted for sending when it
// has changed; what arrives from the service is only kept.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"
#include "base/value.h"
#include "wire/value_codec.h"

namespace client {

using MaybeValue = std::optional<base::ValueView>;

class Variables {
public:
    Variables() = default;
    Variables(Variables&&) = default;
    Variables& operator=(Variables&&) = default;

    /// The view is good until that variable changes.
    MaybeValue find(std::string_view name) const;

    /// True when the name is new.
    bool set(std::string_view name, base::ValueView value);
    /// As `set`, but it will be sent even if it is the value held.
    void announce(std::string_view name, base::ValueView value);
    /// As `set`, but nothing will be sent.
    void keep(std::string_view name, base::ValueView value);
    /// Also for a name that has no value yet.
    void set_precision(std::string_view name, double precision);
    void clear();

    /// Calls `send(name, value, precision)` once for each change, always with the latest value.
    void send_changes(auto&& send) {
        for (Entry* entry : changed_) {
            send(entry->first, entry->second.value->view(), entry->second.precision);
            entry->second.changes = 0;
        }
        changed_.clear();
    }

private:
    struct Variable {
        std::optional<base::Value> value;
        double precision = wire::default_prec;
        int changes = 0;
    };
    using Entry = base::TextMap<Variable>::value_type;

    Entry& entry(std::string_view name);
    void change(Entry& named, base::ValueView value);

    base::TextMap<Variable> variables_;
    std::vector<Entry*> changed_;
};

}  // namespace client
