// Several whole games on one real service. They move in lockstep: a frame run on any of them is a
// frame of all, followed by a step of the service.
#pragma once

#include <list>
#include <string>

#include "games/game_rig.h"
#include "games/slow_link.h"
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
    /// Forgets the game without a last frame, as if its process were killed.
    void kill(Member& member);

    /// The setup, on a new link that holds bytes back by up to `max_delay` frames each way.
    support::RigSetup on_slow_link(int max_delay, support::RigSetup setup = {});

private:
    friend class Member;

    /// Completes the frame that `first` has run.
    void catch_up(const Member& first);

    std::list<SlowLink> links_;
    std::list<Member> members_;
    bool catching_up_ = false;
};

}  // namespace games
