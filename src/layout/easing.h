#pragma once

#include "layout/property.h"

namespace layout {

/// How far along a tween is at a progress from 0 up to 1. A shake swings to both sides of 0.
double eased(Easing easing, double progress);

}  // namespace layout
