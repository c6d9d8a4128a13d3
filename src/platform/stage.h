// The object types of a game and the instances that exist. Instances are kept by type as well as
// in creation order, so a query looks only at the type it names (descendants included), and
// collisions go through a grid. Removed and deactivated instances are found by no query.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/box_grid.h"
#include "platform/instance.h"

namespace platform {

class Stage : base::Pinned {
public:
    explicit Stage(Runtime& runtime) : runtime_(runtime) {}

    /// A parent is defined before its children. Throws `std::logic_error` for a number or a name
    /// that is taken.
    void define(ObjectType added);
    const ObjectType* type(ObjectId object) const;
    const ObjectType* type(std::string_view name) const;
    void set_persistent(ObjectId object, bool persistent);

    /// Runs its `on_create`. It moves and is drawn in this frame. It first steps in this frame too
    /// when it is made before the steps begin (by network data, a prompt's answer, an alarm or
    /// input), or by the start of a room asked for later but before the draw (see `Runtime`); else
    /// in the next. Null if it has removed itself there, for `none` and, with a warning, for any
    /// other unknown number.
    Instance* create(ObjectId object, Vec2 position = {});
    /// Also null when the type's class is not a T.
    template <class T>
    T* create(ObjectId object, Vec2 position = {}) {
        return dynamic_cast<T*>(create(object, position));
    }
    void destroy(Instance& instance);
    void destroy_all(ObjectId object);

    Instance* find(InstanceId id) const;
    template <class T>
    T* find(InstanceId id) const {
        return dynamic_cast<T*>(find(id));
    }
    /// The oldest.
    Instance* first(ObjectId object) const;
    template <class T>
    T* first(ObjectId object) const {
        return dynamic_cast<T*>(first(object));
    }
    int count(ObjectId object) const;
    /// Of all types.
    int count() const;

    /// In creation order. `visit` may create and remove instances; new ones are not visited.
    template <class T = Instance>
    void for_each(ObjectId object, auto&& visit) const {
        const Family* found = family(object);
        for (std::size_t i = 0, end = found ? found->members.size() : 0; i < end; ++i) {
            Instance* member = found->members[i];
            if (!member->exists()) continue;
            if (auto* typed = dynamic_cast<T*>(member)) visit(*typed);
        }
    }

    /// An inactive instance gets no event and is not drawn, but still ends with its room.
    void set_active(ObjectId object, bool active);

    /// The gap between its box and that of the nearest other instance of the type; infinite when
    /// there is none.
    double distance(const Instance& from, ObjectId object) const;
    /// The oldest other instance of the type that its box would overlap if it stood at `position`.
    Instance* meeting(const Instance& instance, Vec2 position, ObjectId object) const;
    /// Whether its box would overlap no solid if it stood at `position`. A solid that a step event
    /// moves is found at its new place once that frame's motion is done.
    bool is_free(const Instance& instance, Vec2 position);

    void user_event(Instance& instance, int number);
    /// The instance whose event is running, if any.
    Instance* current() const { return current_; }

private:
    friend class Runtime;
    friend class StillPicture;

    /// A type with its instances and those of its descendants.
    struct Family {
        ObjectType type;
        std::vector<Instance*> members;
        BoxGrid grid;
        bool grid_is_stale = true;
        bool has_dead = false;
    };

    /// Two instances that overlap, the older first, at least one with a rule for the other.
    struct Contact {
        Instance* older;
        Instance* newer;
    };

    /// Runs an event with `instance` as the current one.
    void run(Instance& instance, auto&& event) {
        struct Restore {
            Instance*& slot;
            Instance* value;
            ~Restore() { slot = value; }
        } const restore{current_, current_};
        current_ = &instance;
        event(instance);
    }

    Family* family(ObjectId object) const {
        const auto index = static_cast<std::size_t>(object);
        return index < families_.size() ? families_[index].get() : nullptr;
    }
    void for_each_family_of(const Instance& instance, auto&& visit) {
        for (Family* at = family(instance.object()); at; at = family(at->type.parent)) visit(*at);
    }

    std::span<Instance* const> members(ObjectId object) const;

    /// The two halves of `create`; the second runs `on_create`.
    Instance& add(const ObjectType& type, Vec2 position);
    void start(Instance& instance);
    /// Without its `on_destroy`.
    void remove(Instance& instance);
    void free_removed();

    BoxGrid& grid_of(Family& of);
    const std::vector<Contact>& find_contacts();
    void add_contacts(Instance& instance);
    void resolve(const Contact& contact);

    Runtime& runtime_;
    std::vector<std::unique_ptr<Family>> families_;
    std::vector<Family*> solids_;
    /// In creation order, which is that of their ids.
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<Contact> contacts_;
    std::uint64_t last_id_ = 0;
    bool has_dead_ = false;
    Instance* current_ = nullptr;
};

}  // namespace platform
