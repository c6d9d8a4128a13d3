// Packs a real or a text into as few bytes as a given precision allows. One byte, the send type,
// says how: a small integer held in that byte itself, fixed point of one to four bytes, a float,
// or a text with the shortest length field.
#pragma once

#include "base/value.h"
#include "wire/writer.h"

namespace wire {

enum class SendType : std::uint8_t {
    empty_text = 120,  ///< Plus the length, up to 3.
    short_text = 124,
    long_text = 125,
    f32 = 126,
    f64 = 127,
};

inline constexpr double default_prec = 0.01;
inline constexpr double p2p_precision = 0.00001;

/// `precision` is the largest error the caller accepts.
SendType XOrx_ve_getBestWayToSend(base::ValueView value, double precision);

/// Without the type byte. The type must be one that was chosen for this value.
void XOrx_ve_writeValue(Writer& writer, base::ValueView value, SendType type);
/// Chooses the type and writes it ahead of the value.
void XOrx_ve_writeValue(Writer& writer, base::ValueView value, double precision);

base::ValueView XOrx_ve_readValue(Reader& reader, SendType type);
/// Reads the type byte first.
base::ValueView XOrx_ve_readValue(Reader& reader);

}  // namespace wire
