/*
 * Plays sound files through SDL_mixer and keeps each loaded chunk by its path. The first play
 * opens the device, and a failure is remembered, so later plays return without trying again.
 */
#include "platform/sdl/speaker.h"

#include <map>

#include <SDL_mixer.h>

#include "platform/sdl/sdl.h"

namespace platform::sdl {
namespace {

class MixerSpeaker final : public Speaker {
public:
    // The chunks are freed by hand because as members they would go only after the mixer had
    // closed.
    ~MixerSpeaker() override {
        chunks_.clear();
        if (is_open()) Mix_CloseAudio();
    }

    void play(const std::filesystem::path& sound, bool loop) override {
        if (!opened_) opened_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!is_open()) return;
        auto& chunk = chunks_[sound];
        // A file that failed to load leaves an empty pointer, so the next play tries it again.
        if (!chunk) chunk.reset(Mix_LoadWAV(sound.c_str()));
        if (chunk) Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    }

    void stop(const std::filesystem::path& sound) override {
        const auto found = chunks_.find(sound);
        if (found == chunks_.end()) return;
        // One chunk may sound on several channels, so the search goes on after a match.
        for (int channel = 0; channel < MIX_CHANNELS; ++channel) {
            if (Mix_GetChunk(channel) == found->second.get()) Mix_HaltChannel(channel);
        }
    }

    void stop_all() override {
        if (is_open()) Mix_HaltChannel(-1);
    }

private:
    bool is_open() const { return opened_.value_or(false); }

    /// Empty until it has been tried.
    std::optional<bool> opened_;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace

std::unique_ptr<Speaker> make_speaker() {
    return std::make_unique<MixerSpeaker>();
}

}  // namespace platform::sdl
