// One session's worth of messages, delivered in every way that a stream can be cut or cut short.

#include "client/fixture.h"

namespace client {
namespace {

/// Every message here has fields, and needs all of them.
Raw session() {
    peer::ClientRig rig;
    const PlayerRef bob{0x1'0000'0009};
    rig.introduce(bob.id, "Bob");
    // Three values for one key: only the last may remain, so a message lost or out of order shows
    // up as something other than 102.
    for (const double hp : {100, 101, 102}) {
        rig.say(12, wire::Record{wire::CACHE_INI_PLAYER, "Health>hp", hp});
    }
    rig.say(3, bob, named("title", std::string(200, 't')));
    rig.say(4, bob, 300, 400, Raw{165, 129, 239});
    rig.say(238, bob, Raw{125, 3, 232});
    rig.say(6, named("weather", "rain"));
    rig.say(29, bob, u16{77}, Raw{0xd1, 60, 100, 0, 0x08}, named("hp", 94));
    rig.say(61, u16{77}, named("hp", 50));
    rig.say(10, bob, 255, "hello");
    rig.say(42, 1617, "Top");
    rig.say(43, 1617, "Bob", 12.0);
    rig.say(94, u8{1}, 5, u8{1}, u8{2}, "duel");
    rig.say(22, bob, u8{1}, u8{2}, u8{197}, u8{124}, u8{4}, Raw{'w', 'a', 'v', 'e'});
    rig.say(75, 5, 3, Raw{1, 2, 3});
    rig.say(2, u8{0}, u8{3});
    rig.say(100, u8{7});
    return rig.network.line->to_client;
}

// A fixture used as a plain object, so that one test can build as many fresh clients as it needs.
// It gathers what the session changed into one text that can be compared.
class Listener : public Online {
public:
    Listener() {
        client.scripts.define<script::PeerMessage>(
            9, "p2p", [this](int, PlayerId, auto values) { note("p2p ", values.size()); });
        client.callbacks.orx_script_set_p2p(9);
        client.blocks.orx_bdb_open(5, false, result_script);
    }

    std::string state() {
        const PlayerId bob = client.players.orx_other_find(0);
        std::string text = join(
            bob, client.players.orx_other_get(bob, "title"), client.players.orx_other_get(bob, "x"),
            client.storage.orx_ini_player_read("Health", "hp"),
            client.globals.orx_global_get("weather"), runtime.stage.count(),
            client.instances.orx_instance_get(SyncId{1000077}, "hp"), client.chat.orx_chat_num(),
            client.highscores.orx_highscore_list_count(), client.sessions.orx_session_tag(0),
            client.highscores.orx_highscore_score(1617, 0), client.accounts.orx_login_errorcode(),
            client.connection.orx_info_ping());
        // calls empties its list, so asking for the state twice gives a shorter text the second
        // time.
        for (const std::string& call : calls()) text += call;
        return text;
    }

    // The test base class leaves this pure virtual; the class could not be created directly
    // without it.
    void TestBody() override {}
};

std::string state_after(std::initializer_list<wire::Bytes> pieces) {
    Listener listener;
    // Positions are shown at once in this mode, so the extra frame for a second piece can't change
    // the outcome.
    listener.client.smoothing.orx_optimize_set_spc(2);
    for (const wire::Bytes piece : pieces) {
        listener.say_bytes(piece);
        // Runs after each piece, so that the client really meets the half message before the rest
        // arrives.
        listener.run();
    }
    return listener.state();
}

TEST(Stream, CutAtAnyByteGivesTheSameAsWhole) {
    const Raw bytes = session();
    const wire::Bytes stream = bytes;
    const std::string whole = state_after({stream});
    // Read in the order of state: x 1000, hp 102, rain, 4 instances, 50 for the instance's hp, one
    // chat line, one list, duel, score 12, error code 3, ping 21, then the calls. Without this
    // check a session that had no effect at all would pass the loop below.
    EXPECT_THAT(whole, HasSubstr("1000102rain45011duel12321toast Bob logged inp2p 25"));
    // Starts at 1 and ends before the full size, so neither piece is empty.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        ASSERT_EQ(state_after({stream.first(cut), stream.subspan(cut)}), whole) << cut;
    }
}

TEST(Stream, AMessageTooShortForItsFieldsChangesNothing) {
    wire::FrameSplitter splitter;
    splitter.append(session());
    Listener listener;
    listener.client.smoothing.orx_optimize_set_spc(2);
    while (const auto frame = splitter.next()) {
        // Drains the calls of the previous full message. Otherwise they would be part of before,
        // and no later state could equal it.
        listener.calls();
        const std::string before = listener.state();
        for (std::size_t size = 0; size < frame->payload.size(); ++size) {
            // Cleared for each length, so that the check finds exactly one complaint for one short
            // message.
            listener.log.lines.clear();
            listener.say(frame->id, frame->payload.first(size));
            listener.run();
            ASSERT_EQ(listener.state(), before) << peer::describe(*frame) << " cut to " << size;
            ASSERT_THAT(listener.log.lines, ElementsAre(StartsWith("Message too short")));
        }
        // Delivered whole at last, because later messages build on it: Bob must exist before
        // anything about him can count.
        listener.say(frame->id, frame->payload);
    }
}

}  // namespace
}  // namespace client
