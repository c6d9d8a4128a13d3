// Hashes and checks passwords with Argon2id. That takes long and much memory on purpose, so it is
// done on another thread, one at a time, and the results are handed over in `poll`.
#pragma once

#include <deque>
#include <functional>
#include <future>

#include "service/peer.h"

namespace service {

struct Hashing {
    /// The defaults are libsodium's for interactive logins.
    unsigned passes = 2;
    std::size_t memory = 64 * kib * kib;
    /// `deferred` does the work inside `poll`.
    std::launch launch = std::launch::async;

    /// Worthless as protection, but instant and repeatable: for tests.
    static Hashing cheapest() { return {1, 8 * kib, std::launch::deferred}; }
};

class Hasher {
public:
    explicit Hasher(Hashing hashing);

    // A peer with too many requests waiting is refused instead.
    void hash(Peer& peer, std::string secret, std::function<void(const std::string& hash)> done);
    void verify(Peer& peer, std::string secret, std::string hash,
                std::function<void(bool matches)> done);

    /// Drops the peer's requests unanswered.
    void forget(const Peer& peer);
    void poll();

private:
    struct Job {
        /// Null once it is forgotten.
        Peer* peer = nullptr;
        std::function<std::string()> work;
        std::function<void(const std::string&)> done;
        std::future<std::string> result;
    };

    void enqueue(Job job);
    std::future<std::string> start(const Job& job) const;
    static void finish(Job& job);

    Hashing hashing_;
    /// Only the first has started.
    std::deque<Job> jobs_;
};

}  // namespace service
