/*
 * Gives a control its colours and effect switches from the configuration and steps its animations.
 * A step stops exactly at its limit: from 0.9 with a speed of 0.25 toward 1 gives 1, not 1.15.
 */
#include "toolkit/record.h"

namespace toolkit {

Styled::Styled(const Config& config, double effect_speed)
    : ui_background_colour(config.default_background_colour),
      ui_foreground_colour(config.default_foreground_colour),
      ui_effect(config.enable_effect),
      ui_effect_speed(effect_speed),
      ui_shadow(config.enable_shadow) {}

void Styled::animate(double& progress, bool forward, double end) const {
    if (!ui_effect) {
        progress = forward ? end : 0;
    } else if (forward) {
        progress = std::min(progress + ui_effect_speed, end);
    } else {
        progress = std::max(progress - ui_effect_speed, 0.0);
    }
}

}  // namespace toolkit
