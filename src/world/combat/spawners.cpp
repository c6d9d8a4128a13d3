// A spawner keeps its room's squirrels and frogs topped up. Every client in the room runs its own,
// and counts the enemies that the others have shared.
#include <optional>

#include "client/client.h"
#include "world/combat/enemy.h"
#include "world/definitions.h"

namespace world {
namespace {

struct SpawnerKind {
    ObjectId object;
    int squirrels;
    int frogs;
};

constexpr SpawnerKind spawner_kinds[] = {
    {Object::enemy_spawner, 5, 5},
    {Object::spawner_field_1, 3, 7},
    {Object::spawner_field_2, 3, 7},
};

constexpr int period = 3 * platform::frames_per_second;
constexpr int max_tries = 100;

class Spawner final : public Actor {
public:
    Spawner(World& world, const SpawnerKind& kind) : Actor(world), kind_(kind) {}

    void on_create() override {
        set_alarm(0, period);
        runtime().random.reseed();
        position = runtime().rooms.centre();
    }

    void on_alarm(int) override {
        set_alarm(0, period);
        top_up(Object::squirel, kind_.squirrels);
        top_up(Object::frog, kind_.frogs);
    }

private:
    void top_up(ObjectId enemy, int cap) {
        if (runtime().stage.count(enemy) >= cap) return;
        if (const auto point = find_point()) world_.create_shared(enemy, *point, client::is_full);
    }

    /// Away from the room's first obstacle. An enemy that lands on another one moves itself.
    std::optional<Vec2> find_point() {
        const Instance* obstacle = runtime().stage.first(Object::solid);
        for (int tries = 0; tries < max_tries; ++tries) {
            const Vec2 point = random_spawn_point(runtime());
            if (!obstacle || base::distance(point, obstacle->position) > 128) return point;
        }
        return std::nullopt;
    }

    const SpawnerKind& kind_;
};

}  // namespace

void define_spawners(World& world) {
    for (const SpawnerKind& kind : spawner_kinds) {
        world.define<Spawner>({.id = kind.object, .visible = false}, std::cref(kind));
    }
}

}  // namespace world
