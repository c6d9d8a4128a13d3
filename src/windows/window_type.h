/*
 * Numbers the windows from 0; the count holds only while `wt_keyboard` stays last.
 */
#pragma once

namespace windows {

enum WindowType : int {
    wt_highscore,
    wt_achievements,
    wt_statistics,
    wt_update,
    wt_friends,
    wt_register,
    wt_login,
    wt_message,
    wt_keyboard,
};

inline constexpr int window_count = wt_keyboard + 1;

}  // namespace windows
