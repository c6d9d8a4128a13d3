/*
 * Runs the runtime's network against a real acceptor on the loopback interface. A watched socket
 * wakes the listener instance, which gathers bytes until a receive reports the end, while the test
 * runs frames until it sees that happen. It then sends to the closed peer until that fails, and
 * checks that connecting to a port without a listener fails too.
 */
#include <asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include "support/rig.h"

namespace platform {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

class Listener final : public Instance {
public:
    explicit Listener(std::shared_ptr<Socket>& socket) : socket_(socket) {}

    std::string received;
    bool ended = false;

    void on_network() override {
        // Two bytes a call are fewer than "hello" has, so the event must come again while data is
        // left. A count without a value means the end, and adds nothing to the text.
        std::array<std::uint8_t, 2> buffer{};
        const auto count = socket_->receive(buffer);
        received.append(buffer.begin(), buffer.begin() + count.value_or(0));
        ended = !count;
    }

private:
    std::shared_ptr<Socket>& socket_;
};

TEST(Network, DeliversBytesThenTheEndAndOutlivesAClosedPeer) {
    asio::io_context context;
    // Port 0 lets the system pick a free one, which is read back below.
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    const auto port = acceptor.local_endpoint().port();

    support::RuntimeRig rig;
    Network& network = rig.runtime.network;
    EXPECT_EQ(network.resolve("http://localhost"), "");
    std::shared_ptr socket = network.connect(network.resolve("localhost"), port, 2500ms);
    ASSERT_TRUE(socket);
    rig.runtime.stage.define({.id = ObjectId{1}, .make = maker<Listener>(socket)});
    const auto& listener = *rig.runtime.stage.create<Listener>(ObjectId{1});
    rig.runtime.watch(socket, ObjectId{1});

    // The accepted socket is a temporary, so it closes at the end of this statement; that is what
    // brings the listener its end.
    acceptor.accept().send(asio::buffer("hello", 5));
    ASSERT_TRUE(rig.run_until([&] { return listener.ended; }, 1'000'000));
    EXPECT_EQ(listener.received, "hello");

    const std::array<std::uint8_t, 1> byte{};
    // The first sends to a closed peer can still succeed, because TCP learns of the closing from
    // the reply, hence the loop.
    EXPECT_TRUE(rig.run_until([&] { return !socket->send(byte); }, 1'000'000));
    acceptor.close();
    EXPECT_FALSE(network.connect("127.0.0.1", port, 2500ms));
    EXPECT_FALSE(network.connect("127.0.0.1", port, std::nullopt));
}

}  // namespace
}  // namespace platform
