/*
 * Plays samples through SDL_mixer on a fixed set of channels. Play converts the sound to the
 * device's format, keeps the bytes beside the channel that plays them, and returns a rising voice
 * number by which later calls find that channel. Once a newer sound has taken the channel, the old
 * voice is no longer found and calls with it do nothing. The output object owns the open device
 * and closes it when it is destroyed.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/numbers.h"

namespace Engine {
namespace {

constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
constexpr int BufferFrames = 1024;
// Sets both the number of mixer channels and the size of the array indexed by them, which have to
// agree.
constexpr int MostVoices = 32;

/// The sound in the device's format; empty on failure. SDL_mixer knows no pitch, so that is resampled in.
std::vector<Uint8> Convert(const AudioSamples& samples, float pitch) {
    SDL_AudioCVT conversion;
    // Pitch is applied by overstating the source's frequency. At pitch 2, 44100 Hz samples are
    // declared as 88200 Hz, so resampling leaves half as many frames, which play in half the time
    // and an octave higher.
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, samples.channels,
                          Base::RoundToInt(static_cast<float>(samples.frequency) * pitch), AUDIO_S16SYS, DeviceChannels,
                          DeviceFrequency) < 0 ||
        samples.values.empty())
        return {};

    conversion.len = static_cast<int>(samples.values.size() * sizeof(std::int16_t));
    std::vector<Uint8> bytes(static_cast<std::size_t>(conversion.len) * conversion.len_mult);
    std::memcpy(bytes.data(), samples.values.data(), conversion.len);
    conversion.buf = bytes.data();
    bytes.resize(SDL_ConvertAudio(&conversion) == 0 ? conversion.len_cvt : 0);
    return bytes;
}

/// Takes over an opened SDL_mixer device.
class MixerOutput final : public IAudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(MostVoices); }

    ~MixerOutput() override {
        // The device is closed while the channels' bytes still exist, since members are destroyed
        // only after this body; the mixer may be reading them until then.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioSamples& samples, float gain, float pitch, bool loop) override {
        // Counting starts at 1, as unused slots hold 0. The number is used up even when no channel
        // is free; the caller then holds a voice that matches no slot.
        const Voice voice = ++lastVoice;
        const int index = Mix_GroupAvailable(-1);
        if (index < 0 || index >= MostVoices) return voice;

        Channel& channel = channels[index];
        channel.voice = voice;
        channel.bytes = Convert(samples, pitch);
        // The chunk points into the channel's own bytes and owns nothing, so they must stay
        // untouched while it plays. Replacing them above is possible because the mixer reported
        // this channel as free.
        channel.chunk = {0, channel.bytes.data(), static_cast<Uint32>(channel.bytes.size()), MIX_MAX_VOLUME};
        // A mixer channel keeps its last volume, so it is set before playing starts. It can be
        // found by voice because the slot was filled in above.
        SetGain(voice, gain);
        // A loop count of -1 repeats without end, and 0 plays once.
        Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
        return voice;
    }

    void SetGain(Voice voice, float gain) override {
        if (const auto index = Find(voice)) Mix_Volume(*index, Base::RoundToInt(gain * MIX_MAX_VOLUME));
    }

    void SetPaused(Voice voice, bool paused) override {
        if (const auto index = Find(voice)) (paused ? Mix_Pause : Mix_Resume)(*index);
    }

    void Stop(Voice voice) override {
        if (const auto index = Find(voice)) Mix_HaltChannel(*index);
    }

private:
    struct Channel {
        Voice voice = 0;
        std::vector<Uint8> bytes;
        Mix_Chunk chunk{};
    };

    // A voice stays in its slot after its sound has ended, until Play reuses the channel.
    std::optional<int> Find(Voice voice) const {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        return found == channels.end() ? std::nullopt : std::optional(static_cast<int>(found - channels.begin()));
    }

    std::array<Channel, MostVoices> channels;
    Voice lastVoice = 0;
};

}  // namespace

std::shared_ptr<IAudioOutput> OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    constexpr int NoFormatChanges = 0;
    if (Mix_OpenAudioDevice(DeviceFrequency, AUDIO_S16SYS, DeviceChannels, BufferFrames, nullptr, NoFormatChanges) !=
        0) {
        // No MixerOutput exists yet to undo the initialisation in its destructor, so it is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_shared<MixerOutput>();
}

}  // namespace Engine
