/*
 * Drives the login and register windows against a local service, through clicks, typed text and a
 * few direct handler calls. The fixture opens the login window with guests refused, and the tests
 * fill its boxes, settle and then read the error label, the focus and the notices. Several tests
 * stop and restart the service or put a name into the box without an edit, to reach states between
 * a request and its answer. Accounts and answers carry over from step to step within a test, so
 * the order of the steps matters.
 */
#include "windows/windows_rig.h"

namespace windows {
namespace {

using platform::Key;
using testing::ElementsAre;

// A base of its own, so that the service is built before the rig that takes it and destroyed after
// it.
struct Served {
    support::LocalService served{R"({"allow_guests": true})"};
};

// Bases are built in the order listed, so `Served` has to stay ahead of `WindowsRig`, whose
// constructor is given the service.
class LoginTest : public testing::Test, Served, public WindowsRig {
protected:
    LoginTest() : WindowsRig(served) {
        // The configuration allows guests, but most tests want a name without an account to be
        // refused. Those that need guests switch them on again.
        login.orx_show_set_allowguest(0);
        open_login();
    }

    void enter(std::string_view name, std::string_view password) {
        fill(login, "login.username", name);
        fill(login, "login.password", password);
        settle();
    }
    void press_login() {
        click_on(login, "login.login");
        settle();
    }
    // Takes the name, the mail address, the password and its repetition, in that order, and
    // submits with Enter instead of a click.
    void submit_registration(const std::array<std::string_view, 4>& texts) {
        fill(registration, "register.username", texts[0]);
        fill(registration, "register.mail", texts[1]);
        fill(registration, "register.password", texts[2]);
        fill(registration, "register.password-again", texts[3]);
        tap(Key::enter);
        settle();
    }

    // Reads an error as a player would see it: text left in a label that is transparent or takes
    // no room counts as no error and gives "".
    static std::string shown_error(const Window& window, std::string_view label) {
        const layout::Element& error = *window.element(label);
        return error[layout::Property::alpha] == 1 && !error.box().empty() ? error.text : "";
    }
    std::string login_error() const { return shown_error(login, "login.error"); }

    LoginWindow& login = set.login;
    RegisterWindow& registration = set.registration;
};

TEST_F(LoginTest, AWrongPasswordShowsUntilTheNextEditAndTheRightOneLogsIn) {
    sign_up("alice");
    enter("alice", "wrong!");
    press_login();
    EXPECT_EQ(login_error(), "Wrong password!");
    EXPECT_EQ(focus(), "login.password");

    // The refusal left the focus in the password box. Typing there must replace the refused text:
    // six stars are shown below, where appending to "wrong!" would give twelve.
    type("secret");
    settle();
    EXPECT_EQ(login_error(), "");
    EXPECT_EQ(layout::shown_text(*login.element("login.password")), "******");
    tap(Key::enter);
    settle();
    EXPECT_FALSE(set.orx_show_isopen(wt_login));
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
    // Covers both the refused and the accepted attempt: the right password may not turn up in a
    // log line.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(LoginTest, TheHintsInTheBoxesAreInTheGreyText) {
    registration.orx_show_register();
    settle();
    // Asks the engine for the constant's value, so the test holds whatever colour the constant
    // stands for.
    const double grey_text = set.engine.wle_parse_value("@c_grey_text").real();
    for (const auto& [window, box] : {std::pair<Window*, const char*>{&login, "login.username"},
                                      {&login, "login.password"},
                                      {&registration, "register.username"},
                                      {&registration, "register.mail"},
                                      {&registration, "register.password"},
                                      {&registration, "register.password-again"}}) {
        EXPECT_EQ((*window->element(box))[layout::Property::tip_color], grey_text) << box;
    }
}

TEST_F(LoginTest, TheCloseArrowTellsTheOpenerOnceTheWindowHasGone) {
    click_on(login, "login.close");
    // Halfway through, the window still counts as open and the opener has heard nothing. The
    // notice may come only with the actual closing, within the next 20 frames.
    run(20);
    EXPECT_TRUE(login.is_open() && notices.empty());
    run(20);
    EXPECT_FALSE(login.is_open());
    EXPECT_THAT(notices, ElementsAre(not_logged_in_notice));
}

TEST_F(LoginTest, ANameWithoutAnAccountIsAGuestOnlyWhereGuestsAreAllowed) {
    enter("nobody", "secret");
    press_login();
    EXPECT_EQ(login_error(), "You must login with an account.");

    // Text instead of a number must give exactly one error. Taking it here also empties the list.
    login.orx_show_set_allowguest("yes");
    EXPECT_EQ(dialogs.take_errors().size(), 1);
    login.orx_show_set_allowguest(1);
    fill(login, "login.username", "visitor");
    settle();
    // Once the answer for "visitor" is in, the password box takes no room and the guest label has
    // its place, so Enter alone logs in.
    EXPECT_TRUE(login.element("login.password")->box().empty());
    EXPECT_FALSE(login.element("login.guest")->box().empty());
    tap(Key::enter);
    settle();
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
}

TEST_F(LoginTest, TheNameGoesToTheClientAlsoWhenTheLoginIsRefused) {
    enter("nobody", "secret");
    press_login();
    EXPECT_EQ(login_error(), "You must login with an account.");
    // A login that the game then makes itself goes under that name, as a guest's.
    client.accounts.orx_login_execute(client::no_script);
    settle();
    // The window refused this name earlier, yet the client's own login uses it, which shows that
    // the refused attempt had already handed it over.
    EXPECT_TRUE(client.connection.orx_info_isloggedin());
    EXPECT_EQ(client.self.orx_self_name(), "nobody");
}

TEST_F(LoginTest, APressBeforeTheAnswerIsInOnlyWaitsForIt) {
    sign_up("alice");
    login.orx_show_set_allowguest(1);
    // The first name reaches the box in the frame of the press, the second without an edit, as a
    // document's own text would. Neither has been asked about before.
    for (const auto& [name, typed, guest] :
         {std::tuple{"visitor", true, true}, {"alice", false, false}}) {
        // With the old name selected, the typed one replaces it instead of being added to it.
        set.engine.text_boxes.wle_textbox_select_all(login.find("login.username"));
        if (typed) {
            runtime.input.typed_text = name;
        } else {
            login.element("login.username")->text = name;
        }
        press_login();
        // The press neither logs in nor shows an error. It only leads to the form that fits the
        // answer: no password box for "visitor", who would be a guest, and one for "alice", who
        // has an account.
        EXPECT_FALSE(client.connection.orx_info_isloggedin()) << name;
        EXPECT_EQ(login_error(), "") << name;
        EXPECT_EQ(login.element("login.password")->box().empty(), guest) << name;
    }
    // With the answer for "alice" now known, a second press goes through.
    fill(login, "login.password", "secret");
    press_login();
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
}

TEST_F(LoginTest, ARefusalForWantOfAnAccountEndsWithTheConnection) {
    sign_up("alice");
    enter("nobody", "secret");
    press_login();
    EXPECT_EQ(login_error(), "You must login with an account.");

    // No account check can end while the service is away, and none would let a press through.
    service.stop();
    // Lets the client notice the loss before the service returns; otherwise the old connection's
    // refusal might still stand.
    settle();
    service.restart();
    enter("alice", "secret");
    press_login();
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
}

TEST_F(LoginTest, ARegistrationLogsInEvenWithANameThatWasJustRefused) {
    enter("alice", "secret");
    press_login();
    click_on(login, "login.register");
    settle();
    // While registering, no box has the focus and the login window has moved out above the room,
    // its lower edge at 0 or higher.
    EXPECT_EQ(focus(), "");
    EXPECT_LE(login.element("window")->box().bottom, 0);

    // "alice" was refused a moment ago for want of an account. The login after the registration
    // must not go by that older answer.
    submit_registration({"alice", "alice@example.org", "secret", "secret"});
    EXPECT_FALSE(registration.is_open() || login.is_open());
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
}

TEST_F(LoginTest, ANameJustRegisteredHasAnAccountAlsoInLaterLogins) {
    login.orx_show_set_allowguest(1);
    // Entering the name makes the client ask about it while the account does not exist yet.
    enter("alice", "");
    click_on(login, "login.register");
    settle();
    submit_registration({"alice", "alice@example.org", "secret", "secret"});
    client.orx_logout();
    settle();

    // The client still holds the answer from before the registration: no account.
    open_login();
    enter("alice", "secret");
    // The password box shows that the name now counts as one with an account. By the old answer,
    // and with guests allowed, it would be hidden.
    EXPECT_FALSE(login.element("login.password")->box().empty());
    press_login();
    EXPECT_EQ(login_error(), "");
    // One notice comes from the login that followed the registration, the other from this one.
    EXPECT_THAT(notices, ElementsAre(logged_in_notice, logged_in_notice));
}

TEST_F(LoginTest, ARegistrationLinksTheTwoWindowsOnlyUntilItSucceeds) {
    click_on(login, "login.register");
    settle();
    // The login that follows is refused: no such account, and no guests.
    set.XHandler_register_callback(static_cast<int>(wire::RegisterStatus::success));
    settle();
    EXPECT_EQ(login_error(), "You must login with an account.");

    registration.orx_show_register();
    settle();
    // The same status now ends in a toast, since the first success undid the link and this window
    // was opened on its own.
    set.XHandler_register_callback(static_cast<int>(wire::RegisterStatus::success));
    EXPECT_EQ(set.toast.element("message.title")->text, "Registration Complete");
}

TEST_F(LoginTest, ARefusedRegistrationSelectsTheBoxAtFault) {
    sign_up("alice");
    click_on(login, "login.register");
    settle();
    // Each case breaks one rule: "ALICE" differs from the account only in case, "nowhere" is no
    // address, "short" has five characters where six are needed, and "secreT" differs from
    // "secret" in its last letter.
    const std::tuple<std::array<std::string_view, 4>, const char*, const char*> cases[] = {
        {{"ALICE", "b@example.org", "secret", "secret"},
         "Username has already been taken",
         "register.username"},
        {{"bobby", "nowhere", "secret", "secret"}, "E-Mail is not valid", "register.mail"},
        {{"bobby", "b@example.org", "short", "short"},
         "Password needs to be at least 6 characters",
         "register.password"},
        {{"bobby", "b@example.org", "secret", "secreT"},
         "The passwords aren't the same",
         "register.password-again"},
    };
    for (const auto& [texts, error, box] : cases) {
        submit_registration(texts);
        EXPECT_EQ(shown_error(registration, "register.error"), error);
        EXPECT_EQ(focus(), box);
    }
    click_on(registration, "register.close");
    settle();
    EXPECT_FALSE(registration.is_open());
    // Closing the register window brings the login window back down into the room.
    EXPECT_GT(login.element("window")->box().top, 0);
}

TEST_F(LoginTest, ARegisterWindowOnItsOwnEndsWithAToast) {
    // With the login window closed, the registration has no opener to log in for, so it ends
    // without a login.
    login.close();
    registration.orx_show_register();
    settle();
    submit_registration({"alice", "alice@example.org", "secret", "secret"});
    EXPECT_EQ(set.toast.element("message.title")->text, "Registration Complete");
    EXPECT_FALSE(client.connection.orx_info_isloggedin());
}

TEST_F(LoginTest, WithoutAServiceEachPressSaysSoAndTheNextWorksOnceItIsUp) {
    sign_up("alice");
    service.stop();
    enter("alice", "secret");
    press_login();
    EXPECT_EQ(login_error(), "Could not connect to server");

    click_on(login, "login.register");
    settle();
    submit_registration({"bobby", "b@example.org", "secret", "secret"});
    EXPECT_EQ(shown_error(registration, "register.error"), "Could not connect to server");
    click_on(registration, "register.close");
    settle();

    service.restart();
    // The boxes still hold the name and the password from before, so the press alone must connect
    // and log in.
    press_login();
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
}

TEST_F(LoginTest, AnAttemptThatHadToConnectDoesNotGoOnUnderAnEditedName) {
    sign_up("alice");
    service.stop();
    enter("alic", "secret");
    service.restart();
    set.engine.text_boxes.wle_textbox_select_all(login.find("login.username"));
    // Starts the attempt with "alic" while there is no connection. The typed text arrives in the
    // next frame, before the attempt can finish, and must not be logged in with unasked.
    login.XHandler_login();
    runtime.input.typed_text = "alice";
    settle();
    EXPECT_FALSE(client.connection.orx_info_isloggedin());

    press_login();
    EXPECT_THAT(notices, ElementsAre(logged_in_notice));
}

TEST_F(LoginTest, AConnectionLostDuringAnAttemptEndsIt) {
    sign_up("alice");
    // Once while the name's answer is out, once while the login's is.
    for (const char* name : {"unasked", "alice"}) {
        // The first pass leaves the service stopped, so the second has to bring it back and
        // connect before it can lose the connection again.
        if (!client.connection.is_open()) service.restart();
        client.connection.orx_connect();
        enter("alice", "secret");
        // Set directly, without an edit. "unasked" has no answer yet, so the attempt waits for
        // one; "alice" was asked about while settling, so the attempt is already at the login
        // itself.
        login.element("login.username")->text = name;
        login.XHandler_login();
        service.stop();
        settle();
        EXPECT_EQ(login_error(), "Could not connect to server") << name;
    }
}

}  // namespace
}  // namespace windows
