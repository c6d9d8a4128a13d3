// Commits the data file four times a second. While the disk refuses, it keeps trying, and the log
// and the players hear of it.
#pragma once

#include "service/context.h"

namespace service {

class Saver {
public:
    explicit Saver(Context& context) : context_(context) {}

    void welcome(Player& player) const;
    /// Makes the next tick commit, unless the disk is failing.
    void hurry() { hurried_ = true; }
    void tick();
    /// The last commit, which waits a while for a file that is busy. Throws `base::FileError`.
    void finish();

private:
    void set_failing(bool failing, std::string_view log_line);

    Context& context_;
    Interval commit_{std::chrono::milliseconds(250)};
    Interval retry_{std::chrono::seconds(1)};
    bool hurried_ = false;
    bool failing_ = false;
};

}  // namespace service
