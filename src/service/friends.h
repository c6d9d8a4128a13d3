// Two accounts are friends once each has asked for the other.
#pragma once

#include "service/accounts.h"
#include "service/context.h"
#include "service/message.h"

namespace service {

class Friends {
public:
    enum class Result : std::uint8_t { refused, asked, befriended };

    Friends(Context& context, const Accounts& accounts);

    void log_in(Player& player) const;
    void log_out(const Player& player) const;
    void on_request(Player& player, Message& message);

private:
    Result ask(Player& player, const Account* other);
    bool has_asked(wire::PlayerId who, wire::PlayerId whom) const;
    /// Tells the player of a friend, and if that one is online, each that the other is.
    void introduce(Player& player, const Account& other) const;

    Context& context_;
    const Accounts& accounts_;
    std::map<wire::PlayerId, std::set<wire::PlayerId>> requests_;
};

}  // namespace service
