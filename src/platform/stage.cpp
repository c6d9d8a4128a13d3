/*
 * Keeps object types, creates and removes their instances, and finds and resolves collisions. A
 * new instance joins the family of its type and those of all its ancestors, so a query by type
 * reads one member list. Removal only marks an instance; `free_removed` later drops it from the
 * families and frees it, so pointers and running loops hold until then. Grids are rebuilt on
 * demand once marked stale. For collisions, `find_contacts` lists the pairs and `resolve` handles
 * one pair at a time.
 */
#include "platform/stage.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/runtime.h"

namespace platform {
namespace {

bool boxes_meet(const Rect& a, const Rect& b) {
    return a.overlaps(b) && !a.empty() && !b.empty();
}

// The box is shifted by the difference in position, which leaves the instance itself where it is.
Rect box_at(const Instance& instance, Vec2 position) {
    return instance.box().moved(position - instance.position);
}

bool has_rule(const Instance& instance, const Instance& other) {
    return std::ranges::any_of(instance.type().collides_with,
                               [&](ObjectId object) { return other.is(object); });
}

}  // namespace

void Stage::define(ObjectType added) {
    // The checks come before any change, so a refused type leaves the stage as it was. An empty
    // name is allowed more than once.
    if (to_number(added.id) < 0 || type(added.id) || (!added.name.empty() && type(added.name))) {
        throw std::logic_error("object " + added.name + " needs a number and a name of its own");
    }
    if (added.parent != ObjectId::none && !type(added.parent)) {
        throw std::logic_error("object " + added.name + " is defined before its parent");
    }
    const auto index = static_cast<std::size_t>(added.id);
    // Numbers index the table directly, so number 7 in an empty one makes eight slots, seven of
    // them null.
    if (index >= families_.size()) families_.resize(index + 1);
    // Each family has its own allocation because `solids_` and the instances keep pointers into
    // it, which must survive a resize.
    families_[index] = std::make_unique<Family>();
    families_[index]->type = std::move(added);
    // `added` has been moved from, so the flag is read from its new place.
    if (families_[index]->type.solid) solids_.push_back(families_[index].get());
}

const ObjectType* Stage::type(ObjectId object) const {
    const Family* found = family(object);
    return found ? &found->type : nullptr;
}

const ObjectType* Stage::type(std::string_view name) const {
    for (const auto& candidate : families_) {
        if (candidate && !name.empty() && candidate->type.name == name) return &candidate->type;
    }
    return nullptr;
}

void Stage::set_persistent(ObjectId object, bool persistent) {
    if (Family* found = family(object)) found->type.persistent = persistent;
}

Instance& Stage::add(const ObjectType& type, Vec2 position) {
    Instance& instance =
        *instances_.emplace_back(type.make ? type.make() : make_instance<Instance>());
    instance.runtime_ = &runtime_;
    instance.type_ = &type;
    // Ids rise as instances are appended, which keeps the list sorted for the binary search in
    // `find`.
    instance.id_ = InstanceId{++last_id_};
    instance.position = instance.start_position_ = position;
    instance.sprite_index = type.sprite;
    instance.depth = type.depth;
    instance.visible = type.visible;
    for_each_family_of(instance, [&](Family& of) {
        of.members.push_back(&instance);
        of.grid_is_stale = true;
    });
    return instance;
}

void Stage::start(Instance& instance) {
    run(instance, std::mem_fn(&Instance::on_create));
    // Taken after `on_create`, which may have moved the instance, so that a solid met in the first
    // frame does not push it back to where it was before that.
    instance.previous_position_ = instance.position;
}

Instance* Stage::create(ObjectId object, Vec2 position) {
    const ObjectType* found = type(object);
    if (!found && object != ObjectId::none) {
        runtime_.log.warning("no object has the number " + std::to_string(to_number(object)));
    }
    if (!found) return nullptr;
    Instance& instance = add(*found, position);
    start(instance);
    // An instance removed in its own `on_create` is still allocated here, so its flag can be read.
    return instance.alive_ ? &instance : nullptr;
}

void Stage::remove(Instance& instance) {
    // The member lists are left alone, since a `for_each` may be walking them by index.
    instance.alive_ = false;
    has_dead_ = true;
    for_each_family_of(instance, [](Family& of) { of.has_dead = true; });
}

void Stage::destroy(Instance& instance) {
    // The second flag stops an `on_destroy` that destroys its own instance from running again.
    if (!instance.alive_ || instance.destroying_) return;
    instance.destroying_ = true;
    run(instance, std::mem_fn(&Instance::on_destroy));
    remove(instance);
}

void Stage::destroy_all(ObjectId object) {
    for_each(object, [this](Instance& instance) { destroy(instance); });
}

void Stage::free_removed() {
    // This must not run inside a `for_each` or an event, because it shortens the lists and frees
    // the instances they use.
    if (!std::exchange(has_dead_, false)) return;
    const auto is_dead = [](const auto& instance) { return !instance->alive_; };
    for (const auto& each : families_) {
        if (!each || !std::exchange(each->has_dead, false)) continue;
        // The families hold plain pointers, so they are cleared before the instances are freed
        // below.
        std::erase_if(each->members, is_dead);
        each->grid_is_stale = true;
    }
    std::erase_if(instances_, is_dead);
}

Instance* Stage::find(InstanceId id) const {
    // This gives the first id not below the one sought, which may belong to a later instance,
    // hence the comparison that follows.
    const auto found = std::ranges::lower_bound(instances_, id, {}, &Instance::id);
    const bool exists = found != instances_.end() && (*found)->id() == id && (*found)->exists();
    return exists ? found->get() : nullptr;
}

std::span<Instance* const> Stage::members(ObjectId object) const {
    const Family* found = family(object);
    return found ? found->members : std::span<Instance* const>();
}

Instance* Stage::first(ObjectId object) const {
    const auto all = members(object);
    const auto found = std::ranges::find_if(all, &Instance::exists);
    return found == all.end() ? nullptr : *found;
}

int Stage::count(ObjectId object) const {
    return static_cast<int>(std::ranges::count_if(members(object), &Instance::exists));
}

int Stage::count() const {
    return static_cast<int>(std::ranges::count_if(instances_, &Instance::exists));
}

void Stage::set_active(ObjectId object, bool active) {
    // Members include instances of descendant types, and they are switched too.
    for (Instance* member : members(object)) member->active_ = active;
}

double Stage::distance(const Instance& from, ObjectId object) const {
    const Rect box = from.box();
    double nearest = std::numeric_limits<double>::infinity();
    for (const Instance* other : members(object)) {
        if (other != &from && other->exists()) nearest = std::min(nearest, gap(box, other->box()));
    }
    return nearest;
}

Instance* Stage::meeting(const Instance& instance, Vec2 position, ObjectId object) const {
    const Rect box = box_at(instance, position);
    for (Instance* other : members(object)) {
        if (other != &instance && other->exists() && boxes_meet(box, other->box())) return other;
    }
    return nullptr;
}

bool Stage::is_free(const Instance& instance, Vec2 position) {
    const Rect box = box_at(instance, position);
    // An instance without an area is blocked by nothing.
    if (box.empty()) return true;
    bool free = true;
    for (Family* solid : solids_) {
        grid_of(*solid).for_each_overlapping(box, [&](const Instance& other) {
            // A solid type's family also holds its descendants, which need not be solid, so each
            // one's own type decides.
            if (&other != &instance && other.exists() && other.type().solid) free = false;
        });
    }
    return free;
}

void Stage::user_event(Instance& instance, int number) {
    if (instance.exists()) run(instance, [number](Instance& it) { it.on_user_event(number); });
}

BoxGrid& Stage::grid_of(Family& of) {
    // The flag is cleared as the grid is filled, so further queries reuse it until a member is
    // added or freed, or contacts are sought. Boxes stay as they were at filling, even if a member
    // moves.
    if (std::exchange(of.grid_is_stale, false)) {
        of.grid.clear();
        for (Instance* member : of.members) of.grid.add(*member, member->box());
    }
    return of.grid;
}

const std::vector<Stage::Contact>& Stage::find_contacts() {
    for (const auto& each : families_) {
        // Instances may have moved since the grids were filled.
        if (each) each->grid_is_stale = true;
    }
    contacts_.clear();
    for (const auto& instance : instances_) {
        if (instance->exists() && !instance->type().collides_with.empty()) add_contacts(*instance);
    }
    // Sorting by ids makes the order of events independent of the grid and puts equal pairs side
    // by side. If 3 and 8 each have a rule for the other, the pair (3, 8) is found twice and kept
    // once.
    const auto ids = [](const Contact& c) { return std::pair(c.older->id(), c.newer->id()); };
    std::ranges::sort(contacts_, {}, ids);
    contacts_.erase(std::ranges::unique(contacts_, {}, ids).begin(), contacts_.end());
    return contacts_;
}

void Stage::add_contacts(Instance& instance) {
    const Rect box = instance.box();
    for (const ObjectId object : instance.type().collides_with) {
        Family* targets = family(object);
        if (!targets || targets->members.empty()) continue;
        grid_of(*targets).for_each_overlapping(box, [&](Instance& other) {
            // An instance can find itself when its type collides with its own kind. The ids are
            // then equal, neither test holds, and it is left out.
            if (instance.id() < other.id()) contacts_.push_back({&instance, &other});
            if (instance.id() > other.id()) contacts_.push_back({&other, &instance});
        });
    }
}

void Stage::resolve(const Contact& contact) {
    Instance& older = *contact.older;
    Instance& newer = *contact.newer;
    // An earlier contact of this frame may have removed one of them, or put it back.
    if (!older.exists() || !newer.exists() || !boxes_meet(older.box(), newer.box())) return;

    // Each side goes back if the other is solid, so two solids both do. The rules below still run,
    // although the boxes may now be apart.
    if (newer.type().solid) older.position = older.previous_position_;
    if (older.type().solid) newer.position = newer.previous_position_;
    // Each has its turn, even when the first has removed one of the two.
    if (has_rule(older, newer)) run(older, [&](Instance& it) { it.on_collision(newer); });
    // A removed instance is still allocated at this point, so both references hold.
    if (has_rule(newer, older)) run(newer, [&](Instance& it) { it.on_collision(older); });
}

}  // namespace platform
