#include "layout/constants.h"

#include "base/colour.h"
#include "layout/font_slots.h"

namespace layout {

Constants default_constants() {
    using base::Colour;
    return {
        {"@c_fault_color", Colour{255, 0, 0}.number()},
        {"@c_good_color", Colour{0, 128, 0}.number()},
        {"@c_hover_color", Colour{153, 153, 153}.number()},
        {"@c_textbox_color", Colour{255, 255, 255}.number()},
        {"@c_button1", Colour{251, 183, 80}.number()},
        {"@c_button2", Colour{226, 165, 72}.number()},
        {"@c_buttonhover1", Colour{252, 209, 144}.number()},
        {"@c_buttonhover2", Colour{227, 188, 130}.number()},
        {"@c_buttondisable", Colour{221, 221, 221}.number()},
        {"@c_border", Colour{166, 109, 22}.number()},
        {"@c_background1", Colour{253, 253, 253}.number()},
        {"@c_background2", Colour{228, 228, 228}.number()},
        {"@c_selection", Colour{215, 189, 149}.number()},
        {"@c_text", Colour{100, 71, 27}.number()},
        {"@c_grey_text", Colour{204, 204, 204}.number()},
        {"@c_scrollbar", Colour{136, 136, 136}.number()},
        {"@f_title", font_code_title},
        {"@f_text", font_code_text},
        {"@f_small", font_code_small},
        {"@txt_registration", "Registration"},
        {"@txt_username", "Username"},
        {"@txt_guest", "Player ID"},
        {"@txt_password", "Password"},
        {"@txt_repeat_password", "Repeat password"},
        {"@txt_email", "E-mail"},
        {"@txt_register", "Register"},
        {"@txt_cancel", "Cancel"},
        {"@txt_registration_complete", "Registration Complete"},
        {"@txt_you_can_now_login", "You can now login with your username and password!"},
        {"@txt_login", "Login"},
        {"@txt_tos", "Tarnwick MMORPG Developed by Pell in Kestrune Developers"},
        {"@txt_achievements", "Achievements"},
        {"@txt_reached", "reached"},
        {"@txt_not_reached", "not reached"},
        {"@txt_statistics", "Statistics"},
        {"@txt_updating_game", "Updating game..."},
        {"@txt_friends", "Friends"},
        {"@txt_online", "online"},
        {"@txt_offline", "offline"},
        {"@txt_achievement_get", "Achievement get"},
    };
}

}  // namespace layout
