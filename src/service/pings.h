// Measures each connection's round trip, and tells the client the last result with the next ping.
// An unanswered ping is no fault: a client with a dialog open says nothing for as long as it likes.
#pragma once

#include "service/context.h"

namespace service {

class Pings {
public:
    explicit Pings(Context& context) : context_(context) {}

    void on_answer(Peer& peer) const;
    void tick();

private:
    Context& context_;
    Interval interval_{std::chrono::seconds(2)};
};

}  // namespace service
