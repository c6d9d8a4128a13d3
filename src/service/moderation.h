// What administrators may do. A player who is kicked or banned also loses the connection: the game
// would otherwise play on with nothing being saved.
#pragma once

#include "service/accounts.h"
#include "service/context.h"
#include "service/message.h"

namespace service {

class Moderation {
public:
    Moderation(Context& context, Accounts& accounts) : context_(context), accounts_(accounts) {}

    /// MSG_ADMIN_KICK or MSG_ADMIN_BAN.
    void on_expel(Player& player, Message& message);
    void on_unban(Player& player, Message& message);
    /// Takes up the rights that the operator has changed in the file.
    void tick();

private:
    bool authorised(Player& player) const;
    void refresh_rights(Player& player) const;

    Context& context_;
    Accounts& accounts_;
    Interval refresh_{std::chrono::seconds(1)};
};

}  // namespace service
