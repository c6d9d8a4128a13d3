// Named values within a budget of bytes: the form of everything open-ended that the service keeps
// for its clients.
#pragma once

#include <map>

#include "base/value.h"

namespace service {

class Variables {
public:
    explicit Variables(std::size_t budget) : budget_(budget) {}

    const base::Value* find(std::string_view name) const;
    std::size_t size() const { return values_.size(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    /// Whether setting it would stay within the budget, or at least take no more than now.
    bool fits(std::string_view name, base::ValueView value) const;
    /// Whatever the budget says.
    void set(std::string_view name, base::ValueView value);
    /// Sets it if it fits; if not, forgets the value it replaces.
    void remember(std::string_view name, base::ValueView value);
    bool erase(std::string_view name);

private:
    std::map<std::string, base::Value, std::less<>> values_;
    std::size_t budget_;
    std::size_t used_ = 0;
};

}  // namespace service
