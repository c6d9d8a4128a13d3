#pragma once

#include <functional>
#include <vector>

namespace client {

/// Tells the client's concerns, in the order of their construction, that something has happened.
class Signal {
public:
    void listen(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void raise() const {
        for (const auto& listener : listeners_) listener();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace client
