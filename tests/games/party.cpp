/*
 * Runs several games against one service in lockstep. A frame of one member leads, through
 * `run_frame`, to `catch_up`, which runs the other members, then moves the slow links, then steps
 * the service. Signing up and logging in wait for the service's replies by running such shared
 * frames.
 */
#include "games/party.h"

#include <gtest/gtest.h>

namespace games {

using world::Object;

Member::Member(Party& party, std::string account, const support::RigSetup& setup)
    : GameRig(setup), name(std::move(account)), party_(party) {}

void Member::sign_up() {
    const std::string secret(password);
    const std::string email = name + "@example.org";
    client::Accounts& accounts = client().accounts;
    if (current_runtime().options.is_touch()) {
        // The answers are queued before the click that raises the prompts, in the order in which
        // they are asked for.
        dialogs.answers = {name, secret, secret, email};
        click(the(Object::reg_btn).position);
    } else {
        accounts.orx_register(name, secret, secret, email, client::no_script);
    }
    EXPECT_TRUE(run_until([&] { return accounts.orx_register_errorcode() == 1; })) << name;
}

void Member::log_in() {
    if (current_runtime().options.is_touch()) {
        dialogs.answers = {name, std::string(password)};
        click(the(Object::play_btn).position);
    } else {
        client().accounts.orx_login_set_username(name);
        client().accounts.orx_login_set_password(password);
        client().accounts.orx_login_execute(client::no_script);
        ASSERT_TRUE(run_until([&] { return client().connection.orx_info_isloggedin(); })) << name;
        // No login window is open here, so the play button is given its notice directly.
        stage().user_event(the(Object::play_btn), windows::logged_in_notice);
    }
    EXPECT_TRUE(run_until([&] { return world().player() != nullptr; })) << name;
    run(2);
}

void Member::run_frame() {
    GameRig::run_frame();
    party_.catch_up(*this);
}

Member& Party::start(std::string name, support::RigSetup setup) {
    setup.options.host = "127.0.0.1";
    setup.options.port = service.port();
    // A list keeps its elements in place, so this reference stays good while other members come
    // and go.
    Member& member = members_.emplace_back(*this, std::move(name), setup);
    member.skip_loading();
    return member;
}

Member& Party::join(std::string name, const support::RigSetup& setup) {
    Member& member = start(std::move(name), setup);
    member.sign_up();
    member.log_in();
    return member;
}

void Party::leave(Member& member) {
    member.quit();
    kill(member);
}

void Party::kill(Member& member) {
    // Compared by address, since nothing keeps two members from having the same name.
    members_.remove_if([&](const Member& each) { return &each == &member; });
}

support::RigSetup Party::on_slow_link(int max_delay, support::RigSetup setup) {
    // Each link gets its own seed: with a setup seed of 7, the first link has 7 and the second 8.
    // The setup keeps a pointer to the link, which the list never moves.
    setup.network = &links_.emplace_back(setup.seed + links_.size(), max_delay);
    return setup;
}

void Party::catch_up(const Member& first) {
    // The members run below come back here at the end of their own frame. The flag turns them
    // away, or each would set off the others without end.
    if (std::exchange(catching_up_, true)) return;
    for (Member& member : members_) {
        if (&member != &first) member.run();
    }
    for (SlowLink& link : links_) link.step();
    service.step();
    catching_up_ = false;
}

}  // namespace games
