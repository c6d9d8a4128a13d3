// Several whole games on one real service. They move in lockstep: a frame run on any of them is a
// frame of all, followed by a step of the service.
#pragma once

#include <list>
#include <string>

#include "games/game_rig.h"
#include "local_service/local_service.h"

namespace games {

class Party;

class Member final : public GameRig {
public:
    static constexpr std::string_view password = "hunter22";

    Member(Party& party, std::string account, const support::RigSetup& setup);

    const std::string name;

    /// Both from the title room, once its buttons are there. The touch build answers its prompts;
    /// the desktop build asks the client, as its login window would.
    void sign_up();
    void log_in();

private:
    void run_frame() override;

    Party& party_;
};

class Party : base::Pinned {
public:
    support::LocalService service;

    /// Starts a game, and runs it until the title room's buttons are there.
    Member& start(std::string name, support::RigSetup setup = {});
    /// Starts a game, registers and logs in.
    Member& join(std::string name, const support::RigSetup& setup = {});
    /// Quits the game and forgets it.
    void leave(Member& member);

private:
    friend class Member;

    /// Completes the frame that `first` has run.
    void catch_up(const Member& first);

    std::list<Member> members_;
    bool catching_up_ = false;
};

}  // namespace games
