/*
 * Queues password work and returns its results to the thread that calls poll. Hashing and checking
 * both become a function yielding a string, so one queue serves both. A callback runs only from
 * poll, never inside the call that queued it.
 */
#include "service/hasher.h"

#include <algorithm>

#include <sodium.h>

namespace service {

Hasher::Hasher(Hashing hashing) : hashing_(hashing) {
    // A repeated start returns 1, which is no failure; only negative values are.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

void Hasher::hash(Peer& peer, std::string secret, std::function<void(const std::string&)> done) {
    const auto work = [secret = std::move(secret), cost = hashing_] {
        std::array<char, crypto_pwhash_STRBYTES> hash{};
        if (crypto_pwhash_str_alg(hash.data(), secret.data(), secret.size(), cost.passes,
                                  cost.memory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
            // Thrown where the work runs, kept by the future and thrown again by get in finish.
            throw std::runtime_error("no memory to hash a password");
        }
        // Copies up to the terminating null, not the whole buffer.
        return std::string(hash.data());
    };
    enqueue({&peer, work, std::move(done)});
}

void Hasher::verify(Peer& peer, std::string secret, std::string hash,
                    std::function<void(bool)> done) {
    const auto work = [secret = std::move(secret), hash = std::move(hash)] {
        // A match is reported by returning the hash and a mismatch by an empty string, which the
        // wrapper below turns into a bool.
        return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0 ? hash
                                                                                         : "";
    };
    enqueue({&peer, work,
             [done = std::move(done)](const std::string& matched) { done(!matched.empty()); }});
}

void Hasher::enqueue(Job job) {
    // The count includes the job already started.
    const std::size_t waiting = std::ranges::count(jobs_, job.peer, &Job::peer);
    if (waiting >= max_hashes_waiting) return job.peer->refuse("too many requests");
    jobs_.push_back(std::move(job));
}

void Hasher::forget(const Peer& peer) {
    // A started job stays, because destroying the future of an async task would block until the
    // task ends. Without a peer, its result is dropped in finish.
    std::erase_if(jobs_, [&](const Job& job) { return job.peer == &peer && !job.result.valid(); });
    if (!jobs_.empty() && jobs_.front().peer == &peer) jobs_.front().peer = nullptr;
}

void Hasher::poll() {
    while (!jobs_.empty()) {
        Job& first = jobs_.front();
        if (!first.result.valid()) first.result = start(first);
        // Deferred work reports a status other than timeout, so it goes on and runs inside get.
        if (first.result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
        // Taken out of the queue before finish, as the callback may queue another job.
        Job job = std::move(first);
        jobs_.pop_front();
        finish(job);
    }
}

std::future<std::string> Hasher::start(const Job& job) const {
    try {
        return std::async(hashing_.launch, job.work);
    } catch (const std::system_error&) {
        // No thread is to be had. Keeping the players waiting is better than stopping unsaved.
        return std::async(std::launch::deferred, job.work);
    }
}

void Hasher::finish(Job& job) {
    if (!job.peer || job.peer->is_closed()) return;
    try {
        job.done(job.result.get());
    } catch (const std::runtime_error& error) {
        job.peer->close(error.what());
    }
}

}  // namespace service
