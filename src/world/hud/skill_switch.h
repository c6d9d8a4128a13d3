// Whether the class skill is armed. The object `skill` flips it with R; the player reads it, and
// resets it after some skills.
#pragma once

namespace world {

struct SkillSwitch {
    bool wizard_skill = false;
    bool paladin_skill = false;
    bool archer_skill = false;
    bool barbarian_skill = false;
    /// The button shows grey, and the next R switches off.
    bool pressed_in = false;

    bool any_armed() const {
        return wizard_skill || paladin_skill || archer_skill || barbarian_skill;
    }
    /// Lets the button out and disarms the fire bolt. The other classes' flags stay.
    void reset() { pressed_in = wizard_skill = false; }
};

}  // namespace world
