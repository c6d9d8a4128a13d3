/*
 * Checks that all games and the service agree on the world, and tells lasting faults from passing
 * ones. Each look builds an Inspection, whose constructor goes through every game, every pair of
 * games in the same room and finally the service, and writes each oddity down as a line of text.
 * Much of this is normal for a moment while messages are under way. Watch therefore remembers in
 * which frame each text first turned up, and reports it only once it has stood for `patience`.
 */
#include "soak/watch.h"

#include <set>

#include <fmt/core.h>

namespace soak {
namespace {

using client::SyncedInstance;
using games::Member;
using platform::Instance;
using platform::ObjectId;
using platform::to_number;
using world::Object;

constexpr int patience = 6 * platform::frames_per_second;
/// Further than an enemy or a player gets while its position is under way.
constexpr double enemy_tolerance = 64;
constexpr double figure_tolerance = 250;

// The service counts its instances from a lower base: its number 7 is sync id 1,000,007 in the
// games.
constexpr int first_sync_id = 1'000'000;

/// Projectiles, particles and the like, none of which lasts as long as `patience`.
bool is_fleeting(ObjectId object) {
    // These ranges, here and in is_shareable(), rest on the order of the object ids. A new object
    // placed between the bounds falls under the same checks.
    return (object >= Object::weapon_paladin && object <= Object::barbarian_skill) ||
           object == Object::fx_splash || object == Object::damage_indicator ||
           object == Object::fx_level_up;
}

bool is_shareable(ObjectId object) {
    return (object >= Object::weapon_paladin && object <= Object::item_flying_scroll) ||
           object == Object::enemy;
}

client::PlayerId id_of(Member& game) {
    return game.client().self.orx_self_playerid();
}

// Leaves out ids that have no record to be found, so the result can be shorter than the count.
// inspect_records() uses that difference.
std::vector<const SyncedInstance*> linked_records(Member& game) {
    const client::InstanceSync& sync = game.client().instances;
    std::vector<const SyncedInstance*> records;
    for (int i = 0; i < sync.Xandor_instanceN(); ++i) {
        if (const auto* record = sync.Xandor_instance_find(sync.Xandor_instanceID(i))) {
            records.push_back(record);
        }
    }
    return records;
}

class Inspection {
public:
    Inspection(std::span<Member* const> games, const service::Census& service) : games_(games) {
        for (Member* game : games) {
            inspect_instances(*game);
            inspect_records(*game);
            inspect_figures(*game);
            for (Member* other : games) {
                // Each pair is compared in both directions, since compare() starts from the
                // records of its first game and would miss those that only the second has.
                if (other != game && other->room() == game->room()) compare(*game, *other);
            }
        }
        // Has to come last: it needs the ids that inspect_records() gathered from every game.
        compare_service(service);
    }

    std::vector<std::string> findings;

private:
    // The text is also the identity of a finding from one look to the next, so it must not hold
    // figures that change, such as a distance. The arguments are evaluated even when the check
    // holds and must be valid then too.
    template <class... Args>
    void expect(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
        if (!holds) findings.push_back(fmt::format(otherwise, std::forward<Args>(args)...));
    }

    Member* find_game(client::PlayerId player) const {
        const auto found =
            std::ranges::find_if(games_, [&](Member* game) { return id_of(*game) == player; });
        return found == games_.end() ? nullptr : *found;
    }

    void inspect_instances(Member& game) {
        const Instance& player = game.player();
        expect(game.stage().is_free(player, player.position), "{} is in a wall", game.name);
        for (ObjectId object{}; object <= Object::fx_level_up;
             object = ObjectId{to_number(object) + 1}) {
            // Being there is no fault in itself. The id is in the text, so a steady stream of new
            // projectiles gives a new finding each time, and only one that outlasts `patience` is
            // reported.
            if (const Instance* oldest = game.stage().first(object);
                oldest && is_fleeting(object)) {
                expect(false, "{}'s {} {} never ends", game.name, oldest->type().name,
                       static_cast<std::uint64_t>(oldest->id()));
            }
            if (!is_shareable(object)) continue;
            game.stage().for_each<world::Actor>(object, [&](const world::Actor& copy) {
                // A copy without a sync id belongs to this game alone and needs no record.
                expect(copy.syncID == client::SyncId::none ||
                           game.client().instances.Xandor_instance_find(copy),
                       "{}'s {} {} has no record", game.name, copy.type().name,
                       to_number(copy.syncID));
            });
        }
    }

    void inspect_records(Member& game) {
        const std::vector<const SyncedInstance*> records = linked_records(game);
        expect(std::ssize(records) == game.client().instances.Xandor_instanceN(),
               "{} has a record that never got a copy", game.name);
        for (const SyncedInstance* record : records) {
            const int id = to_number(record->syncID);
            held_.insert(id);
            expect(game.stage().find(record->instance_id), "{}'s record {} has no instance",
                   game.name, id);
            Member* owner = find_game(record->owner);
            // Only a record in full sync needs its owner in the same room; for the others any
            // owner will do.
            expect(!record->full_sync || (owner && owner->room() == game.room()),
                   "{}'s record {} has no owner in the room", game.name, id);
        }
    }

    // With eight games present, each must have seven figures and seven records. A player in
    // another room still needs a figure, but a hidden one, and its place is not compared.
    void inspect_figures(Member& game) {
        const int others = static_cast<int>(games_.size()) - 1;
        expect(game.count(Object::other_player) == others &&
                   game.client().players.orx_other_count() == others,
               "{} has not one figure and one record for each of {} others", game.name, others);
        for (Member* other : games_) {
            if (other == &game) continue;
            const Instance* figure = game.client().figures.find(id_of(*other));
            const bool together = other->room() == game.room();
            expect(figure && figure->visible == together &&
                       (!together ||
                        distance(figure->position, other->player().position) < figure_tolerance),
                   "{} does not see {} where they are", game.name, other->name);
        }
    }

    void compare(Member& game, Member& other) {
        for (const SyncedInstance* mine : linked_records(game)) {
            const Instance* here = game.stage().find(mine->instance_id);
            // inspect_records() has already noted a record without an instance.
            if (!here) continue;
            const SyncedInstance* theirs =
                other.client().instances.Xandor_instance_find(mine->syncID);
            const Instance* there = theirs ? other.stage().find(theirs->instance_id) : nullptr;
            const auto agree = [&](bool holds, std::string_view what) {
                expect(holds, "{} and {} disagree on {} of {} {}", game.name, other.name, what,
                       here->type().name, to_number(mine->syncID));
                return holds;
            };
            // Without a counterpart of the same kind there is nothing to compare, and `theirs` may
            // be null.
            if (!agree(there && there->object() == here->object(), "the existence")) continue;
            agree(theirs->owner == mine->owner, "the owner");
            agree(distance(here->position, there->position) < enemy_tolerance, "the place");
        }
    }

    void compare_service(const service::Census& service) {
        for (const int number : service.instances) {
            const int id = first_sync_id + number;
            // Erasing does two jobs: it shows whether any game held the id, and it leaves behind
            // those the service did not list. If the games hold 1,000,003 and 1,000,009 and the
            // service lists 3, then 1,000,009 remains and is reported below.
            expect(held_.erase(id) > 0, "only the service knows of instance {}", id);
        }
        for (const int id : held_) expect(false, "the service does not know of instance {}", id);
        expect(service.players == games_.size() && service.connections == games_.size(),
               "the service has not one player and one connection for each of {} games",
               games_.size());
    }

    std::span<Member* const> games_;
    /// The sync ids that any game has a record of.
    std::set<int> held_;
};

}  // namespace

std::vector<std::string> Watch::look(std::span<Member* const> games, const service::Census& service,
                                     int frame) {
    Inspection inspection(games, service);
    std::map<std::string, int> standing;
    std::vector<std::string> faults;
    for (std::string& finding : inspection.findings) {
        // An earlier sighting keeps its frame; only a new text gets the current one. Something
        // first seen in frame 900 is reported from the first look at or after 900 + `patience`.
        const int since = suspicions_.try_emplace(finding, frame).first->second;
        if (frame - since >= patience) faults.push_back(finding);
        standing.emplace(std::move(finding), since);
    }
    // Only what was found in this look is carried over. A finding that is absent once starts its
    // wait afresh, and the map cannot grow with old texts.
    suspicions_ = std::move(standing);
    return faults;
}

}  // namespace soak
