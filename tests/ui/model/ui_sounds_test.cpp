/*
 * Plays button sounds through a UiSoundManager and checks how it reuses its audio sources, scales
 * their volume, obeys its switch and gives way to a scene's listener. The fixture registers a
 * half-second click and hands the started sound manager to the UI manager. The tests then look at
 * the AudioSource components on the manager's own object.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine/wav.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/ui_sound_manager.h"

namespace Quorbit::Ui {
namespace {

class UiSoundTest : public Testing::UiTest {
protected:
    void SetUp() override {
        Engine::GetContentFiles().AddFile("Sounds/click.wav", Testing::MakeWav(0.5));
        AddContent("Managers/Sound", R"({ "components": { "UiSoundManager": { "buttonSoundList": [
            { "sound": "Click", "clip": "@Sounds/click" }, { "sound": "Click" }] } } })");
        StartManagers<Testing::TestUiManager, UiSoundManager>();
        uiManager = GetManager<Testing::TestUiManager>();
        sounds = uiManager->soundManager = GetManager<UiSoundManager>();
    }

    auto GetSources() const { return sounds->GetComponents<Engine::AudioSource>(); }

    Engine::Handle<UiSoundManager> sounds;
};

TEST_F(UiSoundTest, ReusesSourcesThatHaveFallenSilent) {
    const auto first = sounds->Play(ButtonSound::Click);
    sounds->Play(ButtonSound::Click);
    EXPECT_TRUE(first->IsPlaying());
    StepSeconds(1);

    // Both half-second clicks ended during the second just stepped, so this play takes one of the
    // two sources instead of adding a third.
    const auto third = sounds->Play(ButtonSound::Click, 0.5f);
    ASSERT_EQ(GetSources().size(), 2u);
    first->Stop();
    EXPECT_TRUE(third->IsPlaying());
    // The volume reaches a sound that is already playing: 0.5 from the third play times 0.5 from
    // the manager gives 0.25.
    sounds->SetVolume(0.5f);
    EXPECT_EQ(GetSources().front()->GetVolume(), 0.25f);
}

TEST_F(UiSoundTest, PlaysNothingWithoutAClipOrWhileSwitchedOff) {
    // Play must return something to ask even when it plays nothing, because the result is
    // dereferenced at once.
    EXPECT_FALSE(sounds->Play(ButtonSound::Tap)->IsPlaying());
    sounds->SetSoundEnabled(false);
    EXPECT_FALSE(sounds->Play(ButtonSound::Click)->IsPlaying());
    EXPECT_TRUE(GetSources().empty());
}

TEST_F(UiSoundTest, GivesUpItsOwnListenerForThatOfANewScene) {
    uiManager->TriggerSound(ButtonSound::Click, "buy");
    EXPECT_TRUE(sounds->GetComponent<Engine::AudioListener>());
    LoadObject(R"({ "name": "Ears", "components": { "AudioListener": {} } })");
    sounds->Play(ButtonSound::Click);
    EXPECT_FALSE(sounds->GetComponent<Engine::AudioListener>());
}

TEST_F(UiSoundTest, ATriggerSoundsItsButton) {
    LoadPanel(
        "{}",
        R"([{ "name": "Buy", "components": { "Image": {}, "Button": {}, "ButtonSoundTrigger": { "button": "." } } }])");
    Press("Buy");
    ASSERT_EQ(GetSources().size(), 1u);
    EXPECT_TRUE(GetSources().front()->IsPlaying());
}

}  // namespace
}  // namespace Quorbit::Ui
