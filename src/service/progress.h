// Achievements and statistics: the operator defines them, and each account has its own values.
#pragma once

#include "service/context.h"
#include "service/message.h"

namespace service {

class Progress {
public:
    explicit Progress(Context& context) : context_(context) {}

    void welcome(Player& player) const;
    void on_achievement(Player& player, Message& message) const;
    void on_statistic(const Player& player, Message& message) const;

private:
    Context& context_;
};

}  // namespace service
