// The floor under the real program's processor figures: the least that any program can do to show
// a changing 1060 x 540 window drawn in software, 60 times a second. It copies one opaque picture
// over the whole window and presents it, and does nothing else, until it is ended by a signal.
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

namespace {

constexpr int width = 1060;
constexpr int height = 540;

volatile std::sig_atomic_t ended = 0;

void end(int) {
    ended = 1;
}

}  // namespace

int main() {
    std::signal(SIGTERM, end);
    std::signal(SIGINT, end);
    // As the game asks: the window's own pixels, not a texture of some GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                        SDL_TEXTUREACCESS_STREAMING, width, height)
                                    : nullptr;
    if (!picture) return 1;

    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(picture, nullptr, &pixels, &pitch);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < width; ++x) row[x] = static_cast<Uint32>((x * 7) ^ (y * 13)) & 0xffffff;
    }
    SDL_UnlockTexture(picture);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);

    using Clock = std::chrono::steady_clock;
    constexpr auto period = std::chrono::microseconds(1'000'000 / 60 + 1);
    for (auto due = Clock::now(); !ended; std::this_thread::sleep_until(due += period)) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) ended = 1;
        }
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
