#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/asset.h"

namespace Engine {

/// A sound, from a WAV file.
class AudioClip : public Asset {
public:
    static void Describe(Base::TypeBuilder<AudioClip>& type);

    const AudioSamples& GetSamples() const { return samples; }
    /// In seconds.
    double GetLength() const;

protected:
    void Import(std::string_view extension, const std::string& bytes) override;

private:
    AudioSamples samples;
};

}  // namespace Engine
