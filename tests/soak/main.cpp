// Eight whole games play by chance on the real service, for long enough that rare races happen and
// slow leaks show. The same arguments give the same run.
#include <charconv>
#include <list>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "soak/gauges.h"
#include "soak/seat.h"
#include "soak/watch.h"

namespace soak {
namespace {

using platform::frames_per_second;
using testing::IsEmpty;
using world::Object;
namespace room = world::room;

// The first profile must not come and go, because the frame loop uses the first seat's game
// without a test for null. Seats keep references to these entries, which therefore have to outlive
// them.
constexpr Profile profiles[] = {
    {.name = "Annie", .pad = Object::class_pad_wizard, .admin = true},
    {.name = "Bobby", .pad = Object::class_pad_paladin, .max_delay = 12, .comes_and_goes = true},
    {.name = "Clara", .pad = Object::class_pad_archer, .max_delay = 20, .admin = true},
    {.name = "David", .pad = Object::class_pad_barbarian, .comes_and_goes = true, .debug = true},
    {.name = "Edith",
     .pad = Object::class_pad_wizard,
     .touch = true,
     .max_delay = 5,
     .comes_and_goes = true},
    {.name = "Felix", .pad = Object::class_pad_paladin, .touch = true},
    {.name = "Grace", .pad = Object::class_pad_archer, .touch = true, .comes_and_goes = true},
    {.name = "Henry", .pad = Object::class_pad_barbarian, .touch = true, .max_delay = 20},
};

/// A run of `thorough_minutes` in which one of these never happened has proved too little.
constexpr std::string_view must_happen[] = {
    "rm_main_town", "rm_mid_town",  "rm_upper_town", "rm_lower_town", "rm_field_1", "rm_field_2",
    "rm_field_3",   "rm_pvp_room",  "kills",         "wounds",        "skills",     "pick-ups",
    "drops",        "stats raised", "top players",   "chat prompts",  "logouts",    "killed games"};
constexpr int thorough_minutes = 20;

/// A minute each.
constexpr platform::RoomId rallies[] = {room::rm_field_1, room::rm_pvp_room, room::rm_field_2,
                                        room::rm_lower_town, room::rm_field_3};

// The table gets a row each twelfth of the run: every 5 seconds for one minute, every 300 for an
// hour. The least run of one minute keeps the divisor above 0.
constexpr int rows = 12;
constexpr int looks_per_second = 2;

class Soak {
public:
    // The clock is declared before the crowd, so it exists when the random source is given it. All
    // seats share that one source, so their order is part of what a seed reproduces.
    Soak(int minutes, int seed) : seconds_(minutes * 60), crowd_{platform::Random(seed, clock_)} {
        for (const Profile& profile : profiles) {
            seats_.emplace_back(party_, profile, crowd_);
        }
    }

    /// Stops at the first fault.
    void run() {
        fmt::print("The median (and the peak) of each stretch, over all games:\n{:>6}{}\n", "time",
                   Gauges::heading());
        for (int second = 1; second <= seconds_; ++second) {
            // Seconds 1 to 59 use the first room, 60 to 119 the second, and at 300 the list starts
            // again.
            crowd_.rally = rallies[second / 60 % std::size(rallies)];
            for (int look = 0; look < looks_per_second; ++look) play_and_look();
            gauges_.read(games(), party_.service.census());
            const bool failed = testing::Test::HasFailure();
            // A failure prints a row at once, so the figures since the last row are not lost.
            if (failed || second % (seconds_ / rows) == 0) {
                fmt::print("{:3}:{:02}{}\n", second / 60, second % 60, gauges_.row());
                std::fflush(stdout);
            }
            if (failed) return;
        }
        conclude();
    }

private:
    std::vector<games::Member*> games() const {
        std::vector<games::Member*> present;
        for (const Seat& seat : seats_) {
            if (seat.game()) present.push_back(seat.game());
        }
        return present;
    }

    // Plays half a second, then inspects. All seats give their input before the single call that
    // runs the frame.
    void play_and_look() {
        for (int i = 0; i < frames_per_second / looks_per_second; ++i, ++frame_) {
            for (Seat& seat : seats_) seat.act();
            seats_.front().game()->run();
        }
        for (Seat& seat : seats_) seat.check_devices();
        EXPECT_THAT(watch_.look(games(), party_.service.census(), frame_), IsEmpty());
        // Taking the log out leaves it empty, so each look judges only what was written since the
        // one before.
        const std::string log = std::exchange(party_.service.log, {});
        EXPECT_THAT(log, testing::Not(testing::ContainsRegex("closed|refused|cannot")));
    }

    void conclude() {
        for (const auto& [what, times] : crowd_.tally) fmt::print("{:>15} {}\n", what, times);
        // A shorter run ends before the rooms have filled and everything has happened.
        if (seconds_ < thorough_minutes * 60) return;
        EXPECT_THAT(gauges_.still_growing(), IsEmpty());
        for (const std::string_view what : must_happen) {
            // A name that was never tallied is inserted here as 0, so it fails the check like any
            // other that did not happen.
            EXPECT_GT(crowd_.tally[std::string(what)], 0) << what;
        }
    }

    int seconds_;
    int frame_ = 0;
    support::ManualClock clock_;
    Crowd crowd_;
    games::Party party_;
    // A list, since seats are pinned and must be built in place. It is declared after the party
    // and the crowd, which the seats refer to, and so is destroyed before them.
    std::list<Seat> seats_;
    Watch watch_;
    // One reading is taken per second, so the number of seconds is the room to reserve.
    Gauges gauges_{seconds_};
};

/// 0 for what is not a number.
int to_int(std::string_view text) {
    // Text such as "12x" stops short of the end and gives 0. A number too large for an int leaves
    // the 0 as it was. "-5" does come back as -5, and the caller's range check turns it down.
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return end == text.end() ? number : 0;
}

}  // namespace
}  // namespace soak

// Gives 0 for a pass, 1 for a failure and 2 for bad arguments. As a seed must be at least 1, text
// that is not a number is refused along with 0.
int main(int argc, char** argv) {
    const int minutes = argc > 1 ? soak::to_int(argv[1]) : 60;
    const int seed = argc > 2 ? soak::to_int(argv[2]) : 1;
    if (argc > 3 || minutes < 1 || minutes > 100'000 || seed < 1) {
        fmt::print(stderr, "usage: soak [MINUTES [SEED]]   (60 and 1 unless given)\n");
        return 2;
    }
    try {
        soak::Soak(minutes, seed).run();
    } catch (const std::exception& error) {
        // An exception counts as a failure, so the closing line with the seed is still printed.
        ADD_FAILURE() << error.what();
    }
    const bool failed = testing::Test::HasFailure();
    fmt::print("{} with seed {}.\n", failed ? "FAILED" : "Passed", seed);
    return failed ? 1 : 0;
}
