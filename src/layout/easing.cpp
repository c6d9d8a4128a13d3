#include "layout/easing.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "base/numbers.h"

namespace layout {
namespace {

constexpr int ease_samples = 3000;

/// One coordinate of a cubic curve from 0 to 1 with two control points.
double bezier(double first, double second, double t) {
    return 3 * first * t * (1 - t) * (1 - t) + 3 * second * t * t * (1 - t) + t * t * t;
}

/// The timing function that CSS calls "ease".
double ease_curve(double x) {
    double low = 0;
    double high = 1;
    while (high - low > 1e-10) {
        const double t = (low + high) / 2;
        (bezier(0.25, 0.25, t) < x ? low : high) = t;
    }
    return bezier(0.1, 1, high);
}

double ease(double progress) {
    static const auto table = [] {
        std::array<double, ease_samples> samples{};
        for (int i = 0; i < ease_samples; ++i) samples[i] = ease_curve((i + 1.0) / ease_samples);
        return samples;
    }();
    return table[std::clamp(base::truncate(progress * ease_samples), 0, ease_samples - 1)];
}

}  // namespace

double eased(Easing easing, double progress) {
    using std::numbers::pi;
    switch (easing) {
        case Easing::linear: break;
        case Easing::sine: return std::sin(progress * pi / 2);
        case Easing::ease: return ease(progress);
        case Easing::shake: return 5 * (1 - progress) * std::sin(10 * pi * progress);
    }
    return progress;
}

}  // namespace layout
