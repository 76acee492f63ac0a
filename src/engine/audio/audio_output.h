#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// 16-bit sound, with its channels interleaved.
struct AudioSamples {
    std::vector<std::int16_t> values;
    int channels = 1;
    int frequency = 44100;
};

/// The sound device: a service that a run may lack, and is then silent. The game never reads anything back from it.
class IAudioOutput {
public:
    /// One playing of a sound. Never reused, so it is harmless to name one that has ended.
    using Voice = std::uint64_t;

    virtual ~IAudioOutput() = default;

    /// The gain runs from 0 to 1.
    virtual Voice Play(const AudioSamples& samples, float gain, float pitch, bool loop) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// The machine's default device, to be provided to the run. Null when there is none.
std::shared_ptr<IAudioOutput> OpenAudioDevice();

}  // namespace Engine
