/*
 * Chooses a send type for a value, then writes or reads the value by it. The type's number falls
 * into three ranges: below 120 fixed point, 120 to 127 texts and floats, from 128 up small
 * integers. Fixed point sends floor(magnitude * factor), which the reader divides by the same
 * factor; the sign is part of the type. The ranges and factors must therefore be the same at both
 * ends.
 */
#include "wire/value_codec.h"

#include <array>
#include <cmath>

#include "base/numbers.h"

namespace wire {
namespace {

constexpr int first_special = static_cast<int>(SendType::empty_text);
constexpr int first_small_integer = 128;
// Codes 128 to 255 stand for -64 to 63, as 192 - 64 = 128 and 192 + 63 = 255.
constexpr int small_integer_zero = 192;

/// Errors that differ by less than this count as equal.
constexpr double negligible = 0.00001;

// The index travels in the type above three other bits, so the highest fixed-point code is 14 << 3
// | 7 = 119. A sixteenth factor would run into `empty_text`, and a new order would change what the
// types mean.
constexpr std::array<double, 15> divide_factors = {1,   2,    5,    10,   20,    50,    100,  200,
                                                   500, 1000, 2000, 5000, 10000, 20000, 50000};

double XOrx_ve_getDivideFactor(int variableType) {
    return divide_factors[variableType];
}

double XOrx_ve_getRepresentation(double factor, double magnitude) {
    return std::floor(magnitude * factor);
}

double XOrx_ve_getOriginalValue(double factor, double representation) {
    return representation / factor;
}

struct FixedPoint {
    int variableType = 0;
    int size = 0;
    bool negative = false;

    static FixedPoint of(int sendType) {
        return {sendType >> 3, (sendType >> 1 & 3) + 1, (sendType & 1) != 0};
    }
    SendType send_type() const {
        return static_cast<SendType>(variableType << 3 | (size - 1) << 1 | int{negative});
    }
    double factor() const { return XOrx_ve_getDivideFactor(variableType); }
};

// Lengths up to 3 are part of the type: "abc" gives 123 and needs no length byte.
SendType best_for_text(std::size_t size) {
    if (size > 255) return SendType::long_text;
    return size > 3 ? SendType::short_text : static_cast<SendType>(first_special + size);
}

// Tries fixed point from one byte up against a float as the fallback. For 2.5 at a precision of
// 0.01, factor 1 misses by 0.5 but factor 2 gives 5 without error, so type 1 << 3 = 8 and a single
// byte 5 are sent.
SendType best_for_real(double real, double precision) {
    // The integer is rounded down, never to the nearest: at a precision of 0.01, 5.004 travels as
    // 5 but 4.996 does not.
    if (real >= -64 && real <= 63 && real - std::floor(real) < precision) {
        return static_cast<SendType>(small_integer_zero + base::truncate(std::floor(real)));
    }
    const double magnitude = std::abs(real);
    const bool wide = magnitude > 1e38 || precision < negligible;
    SendType best = wide ? SendType::f64 : SendType::f32;
    int best_size = wide ? 8 : 4;
    double best_error = precision;
    for (int size = 1; size <= 4 && size <= best_size; ++size) {
        const auto largest = static_cast<double>((std::uint64_t{1} << 8 * size) - 1);
        for (FixedPoint form{0, size, real < 0}; form.variableType < std::ssize(divide_factors);
             ++form.variableType) {
            const double representation = XOrx_ve_getRepresentation(form.factor(), magnitude);
            // The factors rise, so later ones would overflow this size too. The negated test also
            // stops on NaN, which is then left to a floating-point type.
            if (!(representation <= largest)) break;
            const double error =
                std::abs(magnitude - XOrx_ve_getOriginalValue(form.factor(), representation));
            // A form wins by a clearly smaller error, even if it is longer, or by fewer bytes at
            // no greater error.
            if (error + negligible < best_error || (error <= best_error && size < best_size)) {
                best = form.send_type();
                best_size = size;
                best_error = error;
            }
        }
        if (best_error <= negligible) break;
    }
    return best;
}

}  // namespace

SendType XOrx_ve_getBestWayToSend(base::ValueView value, double precision) {
    return value.is_text() ? best_for_text(value.text().size())
                           : best_for_real(value.real(), precision);
}

void XOrx_ve_writeValue(Writer& writer, base::ValueView value, SendType type) {
    const int code = static_cast<int>(type);
    // The type itself already holds the integer.
    if (code >= first_small_integer) return;
    if (code < first_special) {
        const auto form = FixedPoint::of(code);
        const double whole = XOrx_ve_getRepresentation(form.factor(), std::abs(value.real()));
        writer.little_endian(base::truncate<std::uint32_t>(whole), form.size);
        return;
    }
    switch (type) {
        case SendType::f64: writer.f64(value.real()); break;
        case SendType::f32: writer.f32(static_cast<float>(value.real())); break;
        case SendType::long_text: writer.Xandor_writestring(value.text()); break;
        case SendType::short_text: writer.u8(value.text().size()); [[fallthrough]];
        default: writer.XOrx_buffer_writechars(value.text());
    }
}

void XOrx_ve_writeValue(Writer& writer, base::ValueView value, double precision) {
    const SendType type = XOrx_ve_getBestWayToSend(value, precision);
    XOrx_ve_writeValue(writer.u8(static_cast<std::uint8_t>(type)), value, type);
}

base::ValueView XOrx_ve_readValue(Reader& reader, SendType type) {
    const int code = static_cast<int>(type);
    if (code >= first_small_integer) return code - small_integer_zero;
    if (code < first_special) {
        const auto form = FixedPoint::of(code);
        const auto whole = static_cast<double>(reader.little_endian(form.size));
        const double magnitude = XOrx_ve_getOriginalValue(form.factor(), whole);
        return form.negative ? -magnitude : magnitude;
    }
    switch (type) {
        case SendType::f64: return reader.f64();
        case SendType::f32: return reader.f32();
        case SendType::long_text: return reader.Xandor_readstring();
        case SendType::short_text: return reader.XOrx_buffer_readchars(reader.u8());
        default: return reader.XOrx_buffer_readchars(code - first_special);
    }
}

base::ValueView XOrx_ve_readValue(Reader& reader) {
    // Any byte decodes to something, since the three ranges cover all 256 values.
    return XOrx_ve_readValue(reader, SendType{reader.u8()});
}

}  // namespace wire
