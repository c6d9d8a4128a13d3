// Decides who may register and who may log in. Whatever may change while a password is being
// hashed is checked after it.
#pragma once

#include "service/accounts.h"
#include "service/context.h"
#include "service/hasher.h"
#include "service/highscores.h"
#include "service/message.h"
#include "wire/login.h"

namespace service {

class Gate : base::Pinned {
public:
    /// Lets a player in; the account is null for a guest.
    using Admit = std::function<void(Peer&, const std::string& name, const Account*)>;

    Gate(Context& context, Accounts& accounts, const Highscores& highscores, Hasher& hasher,
         Admit admit);

    void on_has_account(Peer& peer, Message& message) const;
    void on_register(Peer& peer, Message& message);
    void on_login(Peer& peer, Message& message);

private:
    struct Registration {
        std::string name;
        std::string password;
        std::string password_again;
        std::string email;
    };

    wire::RegisterStatus judge(const Peer& peer, const Registration& request) const;
    void answer(Peer& peer, const Registration& request, wire::RegisterStatus status) const;

    void log_in_guest(Peer& peer, const std::string& name);
    /// The credentials were right.
    void pass(Peer& peer, const std::string& name, const Account* account, wire::LoginMode mode);
    wire::LoginError obstacle(const Peer& peer, const std::string& name) const;
    void refuse(Peer& peer, const std::string& name, wire::LoginError error) const;

    Context& context_;
    Accounts& accounts_;
    const Highscores& highscores_;
    Hasher& hasher_;
    Admit admit_;
};

}  // namespace service
