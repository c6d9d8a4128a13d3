// What the world needs of the parts that are built on it or beside it. Whoever puts the game
// together hands these to `World::connect`.
#pragma once

#include <span>
#include <string_view>

#include "base/pinned.h"
#include "base/value.h"
#include "platform/ids.h"

namespace world {

/// So many units of the kind whose ground item is `item`.
struct Ingredient {
    platform::ObjectId item = platform::ObjectId::none;
    double amount = 0;
    std::string_view name;
};

class InventoryLink : base::Pinned {
public:
    virtual ~InventoryLink() = default;

    /// Creates the slots, the window and the bag. Called once, on entering the world; they are to
    /// outlive their room.
    virtual void enter_world() = 0;
    virtual void save_inventory_database() = 0;
    /// Takes each ingredient from the first slot that holds enough of it. Takes nothing, and gives
    /// false, unless all are there.
    virtual bool pay(std::span<const Ingredient> recipe) = 0;
};

class WindowsLink : base::Pinned {
public:
    /// The user event that the opener gets once the login window has closed.
    static constexpr int not_logged_in_notice = 14;
    static constexpr int logged_in_notice = 15;

    virtual ~WindowsLink() = default;

    virtual void orx_show_login(platform::InstanceId opener) = 0;
    virtual void orx_show_message(std::string_view text) = 0;
    virtual void orx_show_set_allowguest(bool allowed) = 0;
    virtual void orx_show_set_constant(std::string_view name, base::ValueView value) = 0;
    virtual void orx_show_set_fonts(platform::FontId title, platform::FontId text,
                                    platform::FontId small) = 0;
};

}  // namespace world
