// The registered players, with their tokens, rights and bans. Names and e-mail addresses are
// compared ignoring case.
#pragma once

#include "service/database.h"
#include "service/timing.h"
#include "wire/messages.h"

namespace service {

struct Account {
    wire::PlayerId id = 0;
    std::string name;
    std::string email;
    /// Argon2id of the first login digest.
    std::string password_hash;
    /// Where it was registered from.
    std::string address;
    std::int64_t logins = 0;
};

class Accounts {
public:
    explicit Accounts(Database& database);

    const Account* find(std::string_view name) const;
    const Account* find(wire::PlayerId id) const;
    bool has_email(std::string_view email) const;
    std::size_t registered_from(std::string_view address) const;

    /// Gives it its id.
    void add(Account account);
    /// The new number of logins.
    std::int64_t count_login(wire::PlayerId id);

    /// Only its hash is kept. The oldest tokens make way for new ones.
    std::string issue_token(wire::PlayerId id, Time now);
    bool accepts_token(wire::PlayerId id, std::string_view token, Time now) const;

    /// Read from the file each time, since another program sets it.
    bool is_admin(wire::PlayerId id) const;
    void set_admin(wire::PlayerId id, bool admin);

    /// By name, so that a guest can be banned too.
    void ban(std::string_view name, Time until);
    /// False when there was no ban.
    bool unban(std::string_view name);
    bool is_banned(std::string_view name, Time now) const;

private:
    void index(Account account);
    void store(const Account& account);

    Database& database_;
    std::map<wire::PlayerId, Account> accounts_;
    base::TextMap<wire::PlayerId> by_name_;
    base::TextMap<std::int64_t> bans_;
};

/// Grants or revokes administrator rights in a data file, which a service may be running on.
/// Throws `std::runtime_error`.
void set_administrator(const std::filesystem::path& data_file, std::string_view name, bool admin);

}  // namespace service
