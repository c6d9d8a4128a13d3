/*
 * Joins one client and its windows to a real service on a local port, all driven from the test's
 * own frame loop. Each frame runs the runtime first, whose events the controller object hands on
 * to the client, and then steps the service. Tests open the login window through a user event,
 * click and type in it, and let frames pass until the result shows.
 */
#pragma once

#include <gmock/gmock.h>

#include "local_service/local_service.h"
#include "support/rig.h"
#include "windows/window_set.h"

namespace windows {

/// The window set on a client that is connected to the real service.
class WindowsRig : public support::RuntimeRig {
public:
    explicit WindowsRig(support::LocalService& local_service, support::RigSetup setup = {})
        : RuntimeRig(on_port(std::move(setup), local_service.port()), green_room()),
          service(local_service) {
        // The object has to be defined before orx_init is given its id; its handlers carry the
        // runtime's events to the client in the frames run below.
        runtime.stage.define(
            {.id = controller, .persistent = true, .make = platform::maker<Controller>(*this)});
        client.orx_init(controller);
        client.orx_settings(true, 1);
        run(3);
    }

    support::LocalService& service;
    // Built from the base's runtime and then used to build the set, so these two members must keep
    // their order.
    client::Client client{runtime, base::built_in_settings()};
    WindowSet set{client};
    /// The user events that the opener of the login window got.
    std::vector<int> notices;

    /// Until any transition has ended.
    void settle() { run(65); }

    // The request travels as a user event, so the window is opened from inside the controller's
    // instance. Number 0 is used up by that and does not appear among the notices.
    void open_login() {
        runtime.stage.user_event(*runtime.stage.first(controller), open_request);
        settle();
    }

    // The name must belong to the window, because the element is used without a check.
    void click_on(const Window& window, std::string_view name) {
        click(window.element(name)->box().centre());
    }

    /// Replaces what the box holds.
    void fill(const Window& window, std::string_view name, std::string_view text) {
        set.engine.text_boxes.wle_textbox_select_all(window.find(name));
        type(text);
    }

    std::string focus() const {
        const auto* box = set.engine.elements.find(set.engine.text_boxes.focus_item);
        return box ? box->name : "";
    }

    /// Behind the windows' back.
    void sign_up(const std::string& name) {
        client.accounts.orx_register(name, "secret", "secret", name + "@example.org",
                                     client::no_script);
        settle();
    }
    void sign_up_and_log_in(const std::string& name) {
        sign_up(name);
        client.accounts.orx_login_set_username(name);
        client.accounts.orx_login_set_password("secret");
        client.accounts.orx_login_execute(client::no_script);
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(run_until([&] { return client.connection.orx_info_isloggedin(); }));
    }

protected:
    void run_frame() override {
        RuntimeRig::run_frame();
        service.step();
    }

private:
    static constexpr platform::ObjectId controller{3};
    static constexpr int open_request = 0;

    class Controller final : public platform::Instance {
    public:
        explicit Controller(WindowsRig& rig) : rig_(rig) {}

        void on_network() override { rig_.client.orx_network(); }
        void on_step() override { rig_.client.orx_step(); }
        void on_draw(platform::Canvas&) override { rig_.client.orx_draw(); }
        void on_user_event(int number) override {
            if (number == open_request) return rig_.set.login.orx_show_login();
            rig_.notices.push_back(number);
        }

    private:
        WindowsRig& rig_;
    };

    static support::RigSetup on_port(support::RigSetup setup, std::uint16_t port) {
        setup.options.port = port;
        return setup;
    }

    static platform::Assets green_room() {
        platform::Assets assets = support::bare_assets();
        assets.rooms[0].background = {70, 110, 70};
        return assets;
    }
};

}  // namespace windows
