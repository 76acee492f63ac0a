/*
 * Decodes a WAV file's bytes through SDL into 16-bit samples, keeping the file's channel count and
 * frequency; the audio output converts those when it plays the sound.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <memory>

#include <SDL.h>

namespace Engine {

void AudioClip::Describe(Base::TypeBuilder<AudioClip>& type) {
    type.Extends<Asset>().Mark(ImportedFrom({".wav"}));
}

double AudioClip::GetLength() const {
    // The values of all channels are counted together: 88200 values in 2 channels at 44100 Hz last
    // one second.
    return static_cast<double>(samples.values.size()) / samples.channels / samples.frequency;
}

void AudioClip::Import(std::string_view, const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &length))
        throw Base::FormatError("Not a usable WAV file: {}", SDL_GetError());
    // SDL allocated the data, so SDL_FreeWAV must run on every way out, including the throw below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels,
                          format.freq) < 0)
        throw Base::FormatError("Not a usable WAV file: {}", SDL_GetError());

    samples = {.channels = format.channels, .frequency = format.freq};
    if (length == 0) return;
    // The conversion works in place and may need len_mult times the input's size. The extra value
    // makes up for the rounding down: 1001 bytes at a factor of 1 need 501 values, not 500. The
    // last resize cuts the buffer to what was really produced.
    samples.values.resize(std::size_t{length} * conversion.len_mult / sizeof(std::int16_t) + 1);
    std::memcpy(samples.values.data(), data, length);
    conversion.buf = reinterpret_cast<Uint8*>(samples.values.data());
    conversion.len = static_cast<int>(length);
    SDL_ConvertAudio(&conversion);
    samples.values.resize(conversion.len_cvt / sizeof(std::int16_t));
}

}  // namespace Engine
