/*
 * Checks both sides of sharing instances. share() puts an own token on the stage and syncs it, and
 * heard() shows the records, variables, positions and removals that go out; say() feeds in what
 * another player sends, and copy() runs a frame and returns the token made from it. Both sides are
 * addressed by a SyncId, the number in the message plus 1000000: the first own instance, 5001, is
 * 1005001, and number 77 of bob's is 1000077. A handover moves an instance from one side to the
 * other.
 */
#include "client/fixture.h"

namespace client {
namespace {

using base::Vec2;

struct Sync : Online {
    static constexpr PlayerRef bob{9};
    /// The head of a token at rest at (100, 100), without variables.
    const Raw resting{0xd0, 60, 100, 0, 0x08};
    InstanceSync& instances = client.instances;

    Sync() { client.smoothing.orx_optimize_set_spc(2); }

    // Places the token where the resting head says it is, so that its record can be compared with
    // that. The token comes back even if the sync was refused.
    Token& share(int kind) {
        Token& token = *runtime.stage.create<Token>(object::token, {100, 100});
        instances.orx_instance_sync(token, kind);
        return token;
    }
    // Gives the first token on the stage, whoever made it, or null if there is none. A test that
    // has shared a token of its own must destroy it first to get the copy.
    Token* copy() {
        run();
        return runtime.stage.first<Token>(object::token);
    }
};

/// While it is made, notes the type of the action that makes it and the names of its values.
class NameReader final : public platform::Instance {
public:
    NameReader(const Actions& actions, std::vector<std::vector<std::string>>& seen)
        : actions_(actions), seen_(seen) {}

    void on_create() override {
        std::vector<std::string>& names = seen_.emplace_back();
        names.push_back(join(actions_.orx_action_get_id()));
        for (std::size_t k = 0; k < 8; ++k) {
            names.emplace_back(actions_.orx_action_get_argument_name(k));
        }
    }

private:
    const Actions& actions_;
    std::vector<std::vector<std::string>>& seen_;
};

TEST_F(Sync, ItsActionsNameTheirValues) {
    constexpr platform::ObjectId reader{62};
    std::vector<std::vector<std::string>> seen;
    runtime.stage.define({.id = reader,
                          .name = "reader",
                          .make = platform::maker<NameReader>(client.actions, seen)});
    instances.allow_copies(reader);

    const Raw head{0xd1, 62, 100, 0, 0x08};
    const Raw variable = named("hp", 1);
    say(26, bob, head, variable);
    say(27, bob, head, variable);
    // Uses the message id as the instance's number too, so the four records do not replace each
    // other. In the order of sending, 26 and 27 give type 4, 8 and 28 type 13, 29 and 30 type 14.
    for (const int id : {8, 28, 29, 30}) say(id, bob, u16(id), head, variable);
    run();
    const auto names = [](const char* type) {
        return ElementsAre(type, "syncID", "object_index", "x", "y", "direction", "speed",
                           "variable_count", "hp");
    };
    EXPECT_THAT(seen, ElementsAre(names("4"), names("4"), names("13"), names("13"), names("14"),
                                  names("14")));
}

TEST_F(Sync, EachKindHasItsMessage) {
    // In this order, 1 and 5 send message 26, 9 sends 27, 3 sends 8, 11 sends 28, 7 sends 29 and
    // 15 sends 30. Messages 26 and 27 carry no number; the others count up from 5001.
    for (const int kind : {1, 5, 9, 3, 11, 7, 15}) share(kind);
    EXPECT_THAT(heard(),
                ElementsAre(message(26, resting), message(26, resting), message(27, resting),
                            message(8, u16{5001}, resting), message(28, u16{5002}, resting),
                            message(29, u16{5003}, resting), message(30, u16{5004}, resting)));
    for (const int kind : {2, 4, 6, 8}) {
        EXPECT_FALSE(share(kind).noticed);
        EXPECT_THAT(errors(), ElementsAre(StartsWith("orx_instance_sync: Invalid second")));
    }
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sync, CarriesMotionVariablesAndPropertiesAndTellsTheRoomFirst) {
    runtime.rooms.go_to_next();
    client.setup.simple_mode = false;
    run();
    Token& token = *runtime.stage.create<Token>(object::token, {300, 2000});
    token.set_speed(3);
    token.set_direction(45);
    token.image_angle = 30;
    // Waits for the next sync and goes out with it; the sync after that, at the end of the test,
    // has no variables. The property that does not exist is left out of the record.
    instances.orx_instance_sync_var_add("Damage", 12);
    instances.orx_instance_sync(token, is_extended, {"image_angle", "no such property"});

    EXPECT_THAT(heard(), ElementsAre(message(3, named("room", 1)),
                                     message(8, u16{5001}, Raw{0x62, 60, 150}, u16{2000}, u8{0x2b},
                                             named("Damage", 12), named("image_angle", 30))));
    EXPECT_EQ(token.syncID, SyncId{1005001});
    EXPECT_EQ(token.owner, own_id);
    EXPECT_EQ(token.noticed->at("Damage").real(), 12);
    EXPECT_EQ(token.variable_map, nullptr);
    EXPECT_EQ(instances.orx_instance_get(token, "Damage"), ValueView(""));
    EXPECT_THAT(*share(is_onetime).noticed, IsEmpty());
}

TEST_F(Sync, AllFourteenVariablesReachTheCopyAndAFifteenthIsRefused) {
    for (int n = 0; n < 15; ++n) instances.orx_instance_sync_var_add(join("v", n), n);
    EXPECT_THAT(errors(), ElementsAre("You cannot sync more than 13 variables!"));
    // Gets the own token out of the way, so that copy() finds the one made from the record. The
    // bytes that were sent are then fed back in as if they came from bob.
    share(is_onetime).destroy();
    client.connection.Xandor_flush();

    wire::FrameSplitter sent;
    sent.append(network.line->from_client);
    say(26, bob, sent.next()->payload);
    const VariableMap variables = *copy()->noticed;
    EXPECT_EQ(variables.size(), 14U);
    EXPECT_EQ(variables.at("v13").real(), 13);
}

TEST_F(Sync, AnInstanceWhoseSyncCannotBeSentStaysLocal) {
    // One byte more than a length of 16 bits can state (65535), so the record cannot be written.
    // No part of it may go out, and the token gets no number but is still owned here.
    instances.orx_instance_sync_var_add("note", std::string(65536, 'x'));
    const Token& token = share(is_extended);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("65535")));
    EXPECT_EQ(token.syncID, SyncId::none);
    EXPECT_TRUE(token.noticed && instances.orx_instance_is_owner(token));
    EXPECT_EQ(instances.Xandor_instanceN(), 0);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sync, ACopyTakesMotionOwnerAndProperties) {
    // The angle is taken; a depth that is not a number and an alpha that is text are passed over,
    // leaving 0 and 1.
    say(8, bob, u16{77}, Raw{0x63, 60, 150}, u16{2000}, u8{0x2b}, u8{3}, named("image_angle", 30),
        named("depth", std::nan("")), named("image_alpha", "text"));
    const Token& token = *copy();
    EXPECT_EQ(token.start_position(), (Vec2{300, 2000}));
    EXPECT_EQ(token.speed(), 3);
    EXPECT_EQ(token.direction(), 45);
    EXPECT_EQ(token.image_angle, 30);
    EXPECT_EQ(token.depth, 0);
    EXPECT_EQ(token.image_alpha, 1);
    EXPECT_EQ(token.owner, 9);
    EXPECT_EQ(token.syncID, SyncId{1000077});
    EXPECT_TRUE(token.created_by_sync && token.noticed_during_sync);
    EXPECT_FALSE(instances.orx_instance_is_owner(token));
    EXPECT_EQ(instances.orx_instance_get(token, "speed"), ValueView("")) << "shown, not as sent";

    // Removes the instance that token refers to, so token must not be used from here on. The
    // removal came from the server and is not sent back to it.
    say(9, u16{77});
    say(27, bob, resting);
    EXPECT_FALSE(copy()->noticed_during_sync);
    EXPECT_EQ(runtime.stage.count(object::token), 1);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sync, ARecordHasASpeedAndADirectionOnceItShowsThem) {
    const Token& own = share(is_full);
    const Token& handed_over = share(is_extended);
    const Raw turning{0xd0, 60, 100, 0, 0x2b};
    // Message 8 makes an extended copy, 29 a full one. Of the four records below, only the full
    // copy's knows speed and direction, 0 and 45; the others give an empty string, though they do
    // know x.
    say(8, bob, u16{1}, turning);
    say(29, bob, u16{2}, turning);
    say(63, u16{5002}, bob);
    run();
    for (const SyncKey key : {SyncKey(own), SyncKey(handed_over), SyncKey(SyncId{1000001})}) {
        for (const std::string_view name : {"speed", "direction"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(instances.orx_instance_get(key, name), ValueView(""));
            EXPECT_FALSE(instances.orx_instance_isreal(key, name));
        }
        EXPECT_EQ(instances.orx_instance_get(key, "x"), ValueView(100));
    }
    EXPECT_EQ(instances.orx_instance_get(SyncId{1000002}, "speed"), ValueView(0));
    EXPECT_EQ(instances.orx_instance_get(SyncId{1000002}, "direction"), ValueView(45));

    say(61, u16{1}, named("direction", 90));
    run();
    EXPECT_EQ(instances.orx_instance_get(SyncId{1000001}, "direction"), ValueView(90));
    EXPECT_EQ(instances.orx_instance_get(SyncId{1000001}, "speed"), ValueView(""));
}

TEST_F(Sync, ACopyGetsOverNonsenseInItsMotion) {
    client.smoothing.orx_optimize_set_spc(9);
    const auto nonsense = [&](u16 copy) {
        // A NaN spreads into any sum it enters, and beside 1e308 a step of some pixels is lost in
        // rounding, so a copy that simply took either over could not glide back.
        say(61, copy, named("x", std::nan("")));
        say(61, copy, named("y", 1e308));
        run();
    };
    const auto position = [&](u16 copy) {
        say(62, copy, 10, 20, Raw{0x80, 0, 0});
        run();
    };
    // Before its first position, which it jumps to; and after it, with no other position to
    // follow, where it glides back in time only from within what a position could say.
    say(29, bob, u16{77}, resting);
    say(29, bob, u16{78}, resting);
    nonsense(77);
    position(77);
    position(78);
    nonsense(78);
    run(60);
    int copies = 0;
    runtime.stage.for_each<Token>(object::token, [&](const Token& token) {
        ++copies;
        EXPECT_NEAR(base::distance(token.position, {10, 20}), 0, 0.01);
        EXPECT_NEAR(instances.orx_instance_get_real(token, "x"), 10, 0.01);
    });
    EXPECT_EQ(copies, 2);
}

TEST_F(Sync, RecordsOfOneFrameStartInTheRoomThatTheFrameWasGiven) {
    int asked = 0;
    client.scripts.define<script::Room>(9, "room", [&] {
        ++asked;
        return platform::RoomId{40};
    });
    client.callbacks.orx_script_set_roomid(9);
    for (int number = 1; number <= 5; ++number) say(8, bob, u16(number), resting);
    run();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(instances.orx_instance_get(SyncId{1000005}, "room"), ValueView(40));
    share(is_extended);
    EXPECT_EQ(asked, 2) << "and once at every sync";
}

TEST_F(Sync, OnlyShareableTypesAreCopied) {
    const int count = runtime.stage.count();
    say(26, bob, Raw{0xc0, 3, 0x08});
    say(8, bob, u16{1}, Raw{0xc0, 20, 0x08});
    say(29, bob, u16{2}, Raw{0xc8}, -1, u8{0x08});
    run();
    instances.orx_instance_handover_all();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(runtime.stage.count(), count);
}

TEST_F(Sync, ACopyThatRemovesItselfIsRemovedEverywhere) {
    say(29, bob, u16{2}, Raw{0xc0, 61, 0x08});
    run();
    // The copy's own removal is sent on under bob's number 2, unlike one that the server ordered.
    EXPECT_THAT(heard(), ElementsAre(message(9, u16{2})));
    EXPECT_FALSE(instances.orx_instance_created_by_sync());
}

TEST_F(Sync, MessagesOfOneFrameLeaveAsManyCopiesAsRecords) {
    say(8, bob, u16{1}, resting);
    say(9, u16{1});
    EXPECT_EQ(copy(), nullptr);

    // Made, removed and made again within a frame leaves one copy. A further record for number 1
    // then replaces it, at 200 instead of 100, rather than adding a second.
    say(8, bob, u16{1}, resting);
    say(9, u16{1});
    say(8, bob, u16{1}, resting);
    run();
    say(8, bob, u16{1}, Raw{0xd0, 60, 200, 0, 0x08});
    EXPECT_EQ(copy()->position.x, 200);
    EXPECT_EQ(runtime.stage.count(object::token), 1);
    EXPECT_EQ(instances.Xandor_instanceN(), 1);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sync, TheOwnerStreamsVariablesAndPosition) {
    instances.orx_instance_sync_var_add("hp", 94);
    Token& token = share(is_full);
    EXPECT_THAT(heard(), ElementsAre(StartsWith("29:"), message(61, u16{5001}, named("hp", 94))));

    // The value is already 94, so the call succeeds but nothing goes out for it; only mood is
    // sent. The move of 5 follows a frame later, as 105, and is sent twice with different last
    // bytes before the line falls silent.
    EXPECT_TRUE(instances.orx_instance_set(token, "hp", 94));
    instances.orx_instance_set_string(token.syncID, "mood", "cross");
    token.position.x += 5;
    EXPECT_THAT(heard(), ElementsAre(message(61, u16{5001}, named("mood", "cross"))));
    EXPECT_THAT(heard(), ElementsAre(message(62, u16{5001}, 105, 100, Raw{0x99, 0, 0})));
    EXPECT_THAT(heard(), ElementsAre(message(62, u16{5001}, 105, 100, Raw{0x80, 0, 0})));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(instances.Xandor_instanceID(0), token.id());
    EXPECT_TRUE(instances.Xandor_instance_isfull(0));
    EXPECT_EQ(instances.Xandor_instance_varN(token), 2);
    EXPECT_EQ(instances.Xandor_instance_get_varname(token, 1), "mood");
    EXPECT_EQ(instances.Xandor_instance_get_varname(token, 2), "");

    instances.orx_instance_handover(token);
    say(63, u16{5001}, bob);
    EXPECT_THAT(heard(), ElementsAre(message(63, u16{5001})));
    EXPECT_EQ(instances.orx_instance_get_owner(token), 9);
    EXPECT_EQ(token.position.x, 105) << "stays until its new owner moves it";
}

TEST_F(Sync, AFullSyncRepeatsEveryVariableEvenTheRoomThatItsRecordStartsWith) {
    instances.orx_instance_sync(*runtime.stage.create(object::token), is_full, {"room"});
    EXPECT_THAT(heard(), ElementsAre(StartsWith("29:"), message(61, u16{5001}, named("room", 0))));
}

TEST_F(Sync, ACopyPassesOnTheTimelineItCameWith) {
    say(26, bob, Raw{0xd1, 60, 100, 0, 0x08}, named("timeline_position", 40));
    instances.orx_instance_sync(*copy(), is_onetime, {"timeline_index", "timeline_position"});
    EXPECT_THAT(heard(),
                ElementsAre(message(26, Raw{0xd2, 60, 100, 0, 0x08}, named("timeline_index", -1),
                                    named("timeline_position", 40))));
}

TEST_F(Sync, AFullCopyFollowsItsOwnerUntilItIsHandedOver) {
    say(29, bob, u16{77}, resting);
    say(62, u16{77}, 130, 100, Raw{0x99, 0, 0});
    say(61, u16{77}, named("hp", 50));
    const Token& token = *copy();
    EXPECT_EQ(token.position, (Vec2{130, 100}));
    EXPECT_EQ(instances.orx_instance_get_real(token, "hp"), 50);

    say(63, u16{77}, PlayerRef{own_id});
    // The first frame after the handover sends nothing; the position goes out with the next, now
    // from this client as the owner.
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(heard(), ElementsAre(message(62, u16{77}, 130, 100, Raw{0x80, 0, 0})));
    EXPECT_TRUE(instances.orx_instance_is_owner(token));
}

TEST_F(Sync, LeavingARoomEndsExtendedInstancesAndDropsFullOnesSilently) {
    // Gets number 5001, and the extended one 5002; message 9 goes out for 5002 alone, though both
    // leave the client's list.
    share(is_full);
    share(is_extended);
    heard();
    runtime.rooms.go_to_next();
    run(2);
    EXPECT_THAT(heard(), ElementsAre(message(3, named("room", 1)), message(9, u16{5002})));
    EXPECT_EQ(instances.Xandor_instanceN(), 0);
}

TEST_F(Sync, NumbersGoRoundAndWithNoneFreeAnInstanceStaysLocal) {
    std::vector<Token*> tokens;
    // The 1000 numbers are 5000 to 5999 and the count starts at 5001, so tokens[n] has 5001 + n up
    // to 5999, and the last one comes round to 5000.
    for (int n = 0; n < 1000; ++n) tokens.push_back(&share(is_extended));
    EXPECT_EQ(tokens.back()->syncID, SyncId{1005000});
    heard();

    Token& local = share(is_extended);
    EXPECT_EQ(local.syncID, SyncId::none);
    EXPECT_TRUE(local.noticed && instances.orx_instance_is_owner(local));
    EXPECT_FALSE(instances.orx_instance_set(local, "hp", 1));
    EXPECT_FALSE(instances.orx_instance_sync_destroy(local));
    EXPECT_THAT(heard(), IsEmpty());

    // Frees 5501 and then 5011. The second lies below the number given last, so the search must
    // run past 5999 and start over at 5000 to find it.
    for (const int freed : {500, 10}) {
        tokens[freed]->destroy();
        EXPECT_EQ(share(is_extended).syncID, SyncId{1005001 + freed});
    }
}

}  // namespace
}  // namespace client
