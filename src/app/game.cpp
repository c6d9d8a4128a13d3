/*
 * Keeps everything that a restart must renew in one Run, and the devices, assets, options and
 * settings outside it. Each frame goes to the current run's runtime, whose answer decides whether
 * the run is kept, replaced or reported as ended.
 */
#include "app/game.h"

#include "catalogue/catalogue.h"
#include "windows/window_set.h"

namespace app {

// The order of the members matters: each is built from ones above it and destroyed before them.
// The constructor's body runs once all exist, so the world can be connected to the inventory
// declared after it.
struct Game::Run {
    explicit Run(const Game& game)
        : runtime(game.devices_, game.assets_, game.options_), client(runtime, game.settings_) {
        catalogue::define_catalogue(world, inventory);
        world.connect(inventory);
    }

    platform::Runtime runtime;
    client::Client client;
    windows::WindowSet windows{client};
    world::World world{runtime, client, windows};
    inventory::Inventory inventory{world};
};

Game::Game(const platform::Devices& devices, const platform::Assets& assets,
           platform::Options options, base::Settings settings)
    : devices_(devices),
      assets_(assets),
      options_(std::move(options)),
      settings_(std::move(settings)),
      run_(std::make_unique<Run>(*this)) {}

Game::~Game() = default;

bool Game::frame() {
    const platform::RunState state = run_->runtime.frame();
    if (state == platform::RunState::restart) {
        // Destroys the old run first; assigning alone would build the new one while the old still
        // held the same devices.
        run_.reset();
        run_ = std::make_unique<Run>(*this);
    }
    return state != platform::RunState::ended;
}

world::World& Game::world() {
    return run_->world;
}

}  // namespace app
