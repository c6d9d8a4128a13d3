#include "service/accounts.h"

#include <algorithm>

#include <sodium.h>

#include "base/encoding.h"
#include "service/bounds.h"

namespace service {
namespace {

/// Above the ids that mean something else to a client.
constexpr wire::PlayerId first_id = 100'001;
constexpr std::chrono::days token_life{30};
constexpr std::size_t token_bytes = 32;

/// A token is too random to guess, so a fast hash will do.
std::string hash_of(std::string_view token) {
    return base::hex_encode(base::sha512(token));
}

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
    for (const Row& row : database.rows(table::accounts)) {
        index({row.integer(0), row.text(1), row.text(2), row.text(3), row.text(4), row.integer(5)});
    }
    for (const Row& row : database.rows(table::bans)) bans_[row.text(0)] = row.integer(1);
}

const Account* Accounts::find(std::string_view name) const {
    const auto found = by_name_.find(base::to_lower(name));
    return found == by_name_.end() ? nullptr : find(found->second);
}

const Account* Accounts::find(wire::PlayerId id) const {
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

bool Accounts::has_email(std::string_view email) const {
    return std::ranges::any_of(accounts_, [&](const auto& entry) {
        return base::equal_ignoring_case(entry.second.email, email);
    });
}

std::size_t Accounts::registered_from(std::string_view address) const {
    return std::ranges::count_if(
        accounts_, [&](const auto& entry) { return entry.second.address == address; });
}

void Accounts::add(Account account) {
    account.id = accounts_.empty() ? first_id : accounts_.rbegin()->first + 1;
    store(account);
    index(std::move(account));
}

std::int64_t Accounts::count_login(wire::PlayerId id) {
    Account& account = accounts_.at(id);
    ++account.logins;
    store(account);
    return account.logins;
}

std::string Accounts::issue_token(wire::PlayerId id, Time now) {
    std::vector<Row> held = database_.rows(table::tokens, id);
    std::ranges::sort(held, std::greater(), [](const Row& row) { return row.integer(2); });
    for (; held.size() >= max_tokens; held.pop_back()) {
        database_.erase(table::tokens, {id, held.back().text(1)});
    }
    std::string random(token_bytes, '\0');
    randombytes_buf(random.data(), random.size());
    std::string token = base::hex_encode(random);
    database_.put(table::tokens, {id, hash_of(token), seconds_of(now + token_life)});
    return token;
}

bool Accounts::accepts_token(wire::PlayerId id, std::string_view token, Time now) const {
    const std::string hash = hash_of(token);
    return std::ranges::any_of(database_.rows(table::tokens, id), [&](const Row& row) {
        return row.text(1) == hash && row.integer(2) > seconds_of(now);
    });
}

bool Accounts::is_admin(wire::PlayerId id) const {
    return !database_.rows(table::administrators, id).empty();
}

void Accounts::set_admin(wire::PlayerId id, bool admin) {
    if (admin) {
        database_.put(table::administrators, {id});
    } else {
        database_.erase(table::administrators, {id});
    }
}

void Accounts::ban(std::string_view name, Time until) {
    bans_[base::to_lower(name)] = seconds_of(until);
    database_.put(table::bans, {base::to_lower(name), seconds_of(until)});
}

bool Accounts::unban(std::string_view name) {
    if (bans_.erase(base::to_lower(name)) == 0) return false;
    database_.erase(table::bans, {base::to_lower(name)});
    return true;
}

bool Accounts::is_banned(std::string_view name, Time now) const {
    const auto found = bans_.find(base::to_lower(name));
    return found != bans_.end() && found->second > seconds_of(now);
}

void Accounts::index(Account account) {
    const wire::PlayerId id = account.id;
    by_name_[base::to_lower(account.name)] = id;
    accounts_[id] = std::move(account);
}

void Accounts::store(const Account& account) {
    database_.put(table::accounts, {account.id, account.name, account.email, account.password_hash,
                                    account.address, account.logins});
}

void set_administrator(const std::filesystem::path& data_file, std::string_view name, bool admin) {
    Database database(data_file, Database::Role::tool);
    Accounts accounts(database);
    const Account* account = accounts.find(name);
    if (!account) throw std::runtime_error("no account is named " + std::string(name));
    accounts.set_admin(account->id, admin);
    database.commit();
}

}  // namespace service
