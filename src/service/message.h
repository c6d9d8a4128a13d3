#pragma once

#include "service/bounds.h"
#include "wire/dictionary.h"

namespace service {

/// A client's message being read. A handler acts only if it is still `ok` after the last field;
/// one that is not ends the connection.
class Message : public wire::Reader {
public:
    Message(const wire::Frame& frame, const wire::Dictionary& dictionary)
        : Reader(frame.payload), id(frame.id), dictionary_(dictionary) {}

    const wire::MessageId id;

    wire::PlayerId player() { return dictionary_.XOrx_cache_player_read(*this); }

    wire::Variable variable(wire::CacheKind kind) {
        const wire::Variable variable = dictionary_.read_variable(*this, kind);
        if (variable.name.size() > max_variable_name_size) fail();
        return variable;
    }

    /// The bytes read since `rest` gave `mark`.
    wire::Bytes since(wire::Bytes mark) const { return mark.first(mark.size() - rest().size()); }

private:
    const wire::Dictionary& dictionary_;
};

}  // namespace service
