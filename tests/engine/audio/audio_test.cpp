/*
 * Tests when a source plays, what gain reaches the device, whether a real SDL device yields sound,
 * and how broken content fails. The tests share a source that holds a one second clip, and one
 * test swaps in an output that logs each call as text, so that order and values are compared as
 * one list.
 */
#include <cstdlib>
#include <thread>

#include "base/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"
#include "support/engine/wav.h"

namespace Engine {
namespace {

class RecordingOutput : public IAudioOutput {
public:
    Voice Play(const AudioSamples&, float gain, float pitch, bool loop) override {
        calls.push_back(fmt::format("play {:.2f} {} {}", gain, pitch, loop));
        // The size after the push is at least 1 and grows with each logged call, so no two plays
        // share a voice.
        return calls.size();
    }
    void SetGain(Voice, float gain) override { calls.push_back(fmt::format("gain {:.2f}", gain)); }
    void SetPaused(Voice, bool paused) override { calls.push_back(fmt::format("paused {}", paused)); }
    void Stop(Voice) override { calls.emplace_back("stop"); }

    std::vector<std::string> calls;
};

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        GetContentFiles().AddFile("Sounds/Bugle.wav", Testing::MakeWav(1.0));
        source = Create<AudioSource>();
        source->SetClip(GetResources().Load<AudioClip>("Sounds/Bugle"));
    }

    Handle<AudioSource> source;
};

TEST_F(AudioTest, PlaysForTheClipsLengthInUnscaledTimeWithoutADevice) {
    // Scaled time now stands still, so the clip can only end if playback counts unscaled time.
    Time::SetTimeScale(0);
    source->SetPitch(2);
    source->PlayDelayed(1);
    EXPECT_TRUE(source->IsPlaying());
    // At pitch 2 the clip lasts 0.5 seconds, and with the delay it ends at 1.5 seconds, or 90
    // steps of 1/60: 88 falls just short and 92 just past.
    Step(88);
    EXPECT_TRUE(source->IsPlaying());
    Step(4);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    Step(200);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsSourceMixerAndListenerVolumesTogether) {
    AddContent("Mixer", R"({ "type": "AudioMixer", "parts": {
        "Master": { "type": "AudioMixerGroup", "exposedAs": "MasterVolume" },
        "MasterSfx": { "type": "AudioMixerGroup", "parent": "#Master", "volume": -6.02 } } })");
    const auto mixer = GetResources().Load<AudioMixer>("Mixer");
    const auto output = std::make_shared<RecordingOutput>();
    Provide<IAudioOutput>(output);

    source->SetOutputGroup(mixer->FindMatchingGroups("Sfx").at(0));
    source->PlayDelayed(0.1f);
    source->SetVolume(0.8f);
    // The delay is 6 steps, so nothing is due yet, and the volume set meanwhile must already count
    // in the play call.
    Step(3);
    EXPECT_TRUE(output->calls.empty());
    Step(10);
    AudioListener::SetVolume(0.5f);
    Step(2);
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80));
    Step(2);
    GetRuntime().SetPaused(true);
    DestroyImmediate(source);
    // -6.02 dB is a factor of 0.5, so 0.8 gives 0.40; the listener halves it to 0.20, and -80 dB
    // leaves 0.00002, printed as 0.00.
    EXPECT_THAT(output->calls,
                testing::ElementsAre("play 0.40 1 false", "gain 0.20", "gain 0.00", "paused true", "stop"));

    EXPECT_EQ(mixer->GetFloat("MasterVolume"), -80);
    EXPECT_FALSE(mixer->SetFloat("", 0));
    EXPECT_FALSE(mixer->GetFloat("MasterSfx"));
}

TEST_F(AudioTest, SoundReachesARealMixerDevice) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path recording = folder.GetPath() / "sound.raw";
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_EQ(OpenAudioDevice(), nullptr);

    setenv("SDL_AUDIODRIVER", "disk", 1);
    // SDL's disk driver writes the mix to this file, so the path must be set before the device
    // opens.
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const std::shared_ptr<IAudioOutput> device = OpenAudioDevice();
    ASSERT_NE(device, nullptr);
    device->Play(source->GetClip()->GetSamples(), 1.0f, 1.5f, true);

    const auto isHeard = [&] { return Base::ReadFile(recording).find_first_not_of('\0') != std::string::npos; };
    // The device fills the file in its own time, so this polls for up to 10 seconds and stops at
    // the first byte that is not zero.
    for (int i = 0; i < 1000 && !isHeard(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(isHeard());
}

TEST_F(AudioTest, BrokenFilesAreNamed) {
    GetContentFiles().AddFile("Sounds/Noise.wav", "RIFF and no more");
    EXPECT_THAT([] { GetResources().Load<AudioClip>("Sounds/Noise"); },
                Testing::ThrowsWith<Base::ContentError>("Noise"));

    AddContent("Loop", R"({ "type": "AudioMixer", "parts": { "A": { "type": "AudioMixerGroup", "parent": "#A" } } })");
    EXPECT_THAT([] { GetResources().Load<AudioMixer>("Loop"); }, Testing::ThrowsWith<Base::ContentError>("circle"));
}

}  // namespace
}  // namespace Engine
