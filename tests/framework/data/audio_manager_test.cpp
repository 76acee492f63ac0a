/*
 * Drives the audio manager through muting, timed volume changes, sound playback, pooled clips and
 * music, using a small mixer and generated sounds. The fixture's constructor adds the content, and
 * Start brings up the managers, records mute notifications and stores the manager that Volume
 * reads from. Tests that need to act before the mixer has loaded pass a function to Start, while
 * the others call it first and then step until the sound or volume reaches the expected state.
 */
#include "framework/data/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/assets/asset_cache.h"
#include "framework/data/audio/audio_notifications.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "support/engine/wav.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit;
using namespace Quorbit::AudioManagement;
using Category = AudioManager::AudioCategory;
using Engine::Handle;
using ::testing::ElementsAre;

// Drums and Brass hang under MasterMusic, which like MasterSfx hangs under Master. The names in
// exposedAs are the parameters that the tests read and set.
constexpr std::string_view mixerJson = R"({ "type": "AudioMixer", "parts": {
    "Master": { "type": "AudioMixerGroup", "exposedAs": "MasterVolume" },
    "MasterSfx": { "type": "AudioMixerGroup", "parent": "#Master", "exposedAs": "MasterSfxVolume" },
    "MasterMusic": { "type": "AudioMixerGroup", "parent": "#Master", "exposedAs": "MasterMusicVolume" },
    "Drums": { "type": "AudioMixerGroup", "parent": "#MasterMusic", "exposedAs": "DrumsVolume" },
    "Brass": { "type": "AudioMixerGroup", "parent": "#MasterMusic", "exposedAs": "BrassVolume" } } })";

/// Plays everything on one child object.
class Speaker final : public Engine::Component, public Hierarchy::IComponentLocator {
protected:
    // The child is created on the first request and reused afterwards. A component of the wanted
    // type that is already on it is returned as it is, so repeated requests do not pile up
    // duplicates.
    Handle<Engine::Component> AcquireComponent(const Base::TypeInfo& componentType) override {
        if (!horn) horn = Engine::GameObject::Create("Horn", &GetGameObject());
        const auto present = horn->GetComponent(componentType);
        return present ? present : horn->AddComponent(componentType);
    }

private:
    Handle<Engine::GameObject> horn;
};

class ClipCache final : public AssetManagement::IAssetCacheQuerying {
public:
    // Public so that a test can fill it directly; the manager reads it through the private
    // override below.
    AssetManagement::AssetsByName assets;

private:
    const AssetManagement::AssetsByName& GetAssetsByName() const override { return assets; }
};

class AudioManagerTest : public FrameworkTest {
protected:
    AudioManagerTest() {
        AddContent("MasterMixer", std::string(mixerJson));
        Engine::GetContentFiles().AddFile("Sounds/Bugle.wav", MakeWav(0.5));
        Engine::GetContentFiles().AddFile("Music/Drums.wav", MakeWav(2));
        Engine::GetContentFiles().AddFile("Music/Brass.wav", MakeWav(2));
    }

    // The listener is attached and beforeAssets is run inside the initialiser's callback, before
    // the mixer has loaded, so notifications and mixer events raised during startup are caught.
    // The audio member is set after that, so beforeAssets must use the manager it is given.
    Handle<AudioManager> Start(std::function<void(AudioManager&)> beforeAssets = {}) {
        StartInitialiser([this, beforeAssets](TestInitialiser& initialiser) {
            const auto manager = initialiser.AcquireManager<AudioManager>();
            manager->Listen<NotificationUpdateAudioMuteStatus>(
                initialiser.GetManager<DebugManager>().Get(), [this](const NotificationUpdateAudioMuteStatus& heard) {
                    heardMutes.push_back(fmt::format("{} {}", Base::NameOf(heard.audioCategory), heard.mute));
                });
            if (beforeAssets) beforeAssets(*manager);
        });
        audio = GetManager<AudioManager>();
        return audio;
    }

    // Dereferences both the mixer and the value without a check, so Start must have run and the
    // parameter must be exposed.
    float Volume(const std::string& parameter) const { return *audio->GetMixer("MasterMixer")->GetFloat(parameter); }

    // Returns a new object on each call. Playing a sound writes its mixer group into the
    // properties, so sharing one would carry that over between sounds.
    static std::shared_ptr<AudioClipProperties> Bugle() {
        return std::make_shared<AudioClipProperties>("Sounds/Bugle", 0.0f, false);
    }

    Handle<AudioManager> audio;
    std::vector<std::string> heardMutes;
};

TEST_F(AudioManagerTest, ACategorySoundsAgainOnlyWhenItsLastReasonHasGone) {
    Start();
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "Pause", true));
    // The same reason is already held, so nothing changes and the call returns false.
    EXPECT_FALSE(AudioManager::SetCategoryMuted(Category::Sfx, "Pause", true));
    // Adds the player's own choice as a second reason beside "Pause".
    audio->SetSfxMuted(true);
    EXPECT_TRUE(audio->GetSfxMuted());
    EXPECT_EQ(Volume("MasterSfxVolume"), -80);

    // Returns true because a reason was removed, although the category remains muted by the other
    // one.
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "Pause", false));
    EXPECT_EQ(Volume("MasterSfxVolume"), -80);
    EXPECT_TRUE(AudioManager::IsCategoryMuted(Category::Sfx));
    EXPECT_FALSE(AudioManager::IsCategoryMuted(Category::Sfx, "Pause"));

    // The stored choice is written each time, the reasons and the mixer only on a change.
    Engine::Service<Engine::Preferences>().SetInt("muteSfxKey", 7);
    EXPECT_FALSE(AudioManager::SetPlayerPrefsCategoryMuted(Category::Sfx, true));
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetInt("muteSfxKey"), 1);
    audio->SetSfxMuted(false);
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetInt("muteSfxKey"), 0);
    EXPECT_EQ(Volume("MasterSfxVolume"), 0);
    EXPECT_FALSE(AudioManager::IsCategoryMuted(Category::Sfx));

    // Categories are apart: muting everything touches the master volume alone.
    audio->SetAllMuted(true);
    EXPECT_EQ(Volume("MasterVolume"), -80);
    EXPECT_EQ(Volume("MasterSfxVolume"), 0);
    // One entry for each change of reasons, carrying the resulting state: "Pause" on, player's
    // choice on, "Pause" off while still muted, then player's choice off. The two calls that
    // returned false add nothing.
    EXPECT_THAT(heardMutes, ElementsAre("Sfx true", "Sfx true", "Sfx true", "Sfx false", "All true"));
}

TEST_F(AudioManagerTest, TheStoredChoiceHoldsBeforeAnyManagerAndReachesTheMixerWhenItLoads) {
    // Set before Start, since the static queries below must answer from the preferences while
    // there is no manager instance.
    Engine::Service<Engine::Preferences>().SetInt("muteMusicKey", 1);
    Engine::Service<Engine::Preferences>().SetInt("muteAllKey", 0);
    EXPECT_TRUE(AudioManager::IsCategoryMuted(Category::Music));
    EXPECT_TRUE(AudioManager::IsCategoryMuted(Category::Music, "PlayerPreferences"));
    EXPECT_FALSE(AudioManager::IsCategoryMuted(Category::All));
    EXPECT_FALSE(AudioManager::GetInstance());

    std::vector<std::string> loaded;
    Start([&](AudioManager& manager) {
        manager.OnMixerLoaded.Add(&manager, [&](Handle<Engine::AudioMixer> mixer) {
            // Reading the volume inside the event shows that the stored mute has already been
            // applied by the time listeners are told.
            loaded.push_back(fmt::format("{} {}", mixer->GetName(), *mixer->GetFloat("MasterMusicVolume")));
        });
    });
    EXPECT_THAT(loaded, ElementsAre("MasterMixer -80"));
    EXPECT_EQ(Volume("MasterVolume"), 0);
    EXPECT_EQ(AudioManager::GetInstance(), audio);
}

TEST_F(AudioManagerTest, MutingBeforeTheMasterMixerHasLoadedIsHeardAndThenApplied) {
    Start([](AudioManager&) { EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::All, "Advert", true)); });
    EXPECT_EQ(Volume("MasterVolume"), -80);
    // Heard once, when the mute was requested; applying it to the mixer later sends no second
    // notification.
    EXPECT_THAT(heardMutes, ElementsAre("All true"));
}

TEST_F(AudioManagerTest, TransitionsMoveAtTheirRateAndSnapToTheTarget) {
    Start();
    // The callbacks add 1, 10 or 100, so the total tells which of them ran.
    int completions = 0;
    audio->SetMixerParameterFloat("MasterMixer", "DrumsVolume", -10);
    audio->SetMixerParameterFloat("MasterMixer", "DrumsVolume", -40, 60, [&] { ++completions; });
    // A speed of 0 is accepted, but the value never moves and the completion never runs.
    audio->SetMixerParameterFloat("MasterMixer", "BrassVolume", -5, 0, [&] { completions += 100; });
    Step();
    // At 60 units per second one step moves the volume by 1, from -10 to -11, so a step lasts a
    // sixtieth of a second. After 28 more it is at -39.
    EXPECT_FLOAT_EQ(Volume("DrumsVolume"), -11);
    Step(28);
    EXPECT_FLOAT_EQ(Volume("DrumsVolume"), -39);
    // Three steps at full rate would reach -42, so a value of exactly -40 shows that the
    // transition stops on its target.
    Step(3);
    EXPECT_FLOAT_EQ(Volume("DrumsVolume"), -40);
    EXPECT_EQ(Volume("BrassVolume"), 0);
    EXPECT_EQ(completions, 1);

    // Setting a value at once ends the transition without its completion.
    audio->SetMixerParameterFloat("MasterMixer", "DrumsVolume", 0, 1, [&] { completions += 10; });
    audio->SetMixerParameterFloat("MasterMixer", "DrumsVolume", -3);
    Step(5);
    EXPECT_EQ(Volume("DrumsVolume"), -3);
    EXPECT_EQ(completions, 1);

    EXPECT_THAT([&] { audio->SetMixerParameterFloat("MasterMixer", "DrumsVolume", 0, -1); },
                ThrowsWith<Base::InvalidOperationError>(
                    "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not "
                    "change. Mixer: MasterMixer. Parameter: DrumsVolume"));
    EXPECT_THAT([&] { audio->SetMixerParameterFloat("MasterMixer", "Tuba", 0); },
                ThrowsWith<Base::ArgumentError>("Trying to set float on parameter: 'Tuba' on mixer: 'MasterMixer' "
                                                "but the parameter doesn't exist / isn't exposed"));
    EXPECT_THROW(audio->SetMixerParameterFloat("OtherMixer", "DrumsVolume", 0), Base::KeyNotFoundError);
    EXPECT_THAT([&] { audio->GetMixerGroup("MasterMixer", "Tuba"); },
                ThrowsWith<Base::ArgumentOutOfRangeError>("Cannot find mixer-group Tuba"));
    EXPECT_EQ(audio->GetMasterMixerGroup(Category::All)->GetName(), "Master");
}

TEST_F(AudioManagerTest, ASoundPlaysOnAnObjectOfItsOwnAndIsForgottenWhenItEnds) {
    Start();
    auto properties = Bugle();
    audio->Trigger(NotificationPlayAudioClip(properties));
    // The handle exists as soon as the sound is requested, while playing starts later, once the
    // clip has arrived.
    ASSERT_EQ(audio->GetHandles().size(), 1);
    const Handle<IAudioHandle> handle = audio->GetHandles()[0];
    ASSERT_TRUE(StepUntil([&] { return handle->IsPlaying(); }, 1));

    // With no parent given, the sound gets an object named after its clip.
    const auto source = Find("Sounds/Bugle")->GetComponent<Engine::AudioSource>();
    EXPECT_EQ(source->GetOutputGroup()->GetName(), "MasterSfx");
    // The chosen group is written back into the caller's properties.
    EXPECT_EQ(properties->audioMixerGroup, source->GetOutputGroup());
    EXPECT_EQ(source->GetSpatialBlend(), 0);

    std::vector<std::string> endings;
    handle->onComplete.Add(audio.Get(), [&](IAudioHandle&) { endings.emplace_back("complete"); });
    handle->onCancel.Add(audio.Get(), [&](IAudioHandle&) { endings.emplace_back("cancel"); });
    ASSERT_TRUE(StepUntil([&] { return !endings.empty(); }, 1));
    EXPECT_THAT(endings, ElementsAre("complete"));
    EXPECT_TRUE(audio->GetHandles().empty());
    // The handle is dropped when the sound ends, but the object that played it stays in the scene.
    EXPECT_TRUE(Find("Sounds/Bugle"));
}

TEST_F(AudioManagerTest, ACachedClipPlaysAtOnceOnWhatALocatorSupplies) {
    Base::GetTypes().Add<Speaker>("Speaker");
    Start();
    ClipCache cache;
    // The key must equal the clip name in the properties, as that is how the manager finds the
    // clip.
    cache.assets.Add("Sounds/Bugle", Engine::GetResources().Load<Engine::AudioClip>("Sounds/Bugle"));
    const auto speaker = Create<Speaker>("Speaker");
    const auto handle = audio->PlayAudioClip(cache, Bugle(), Handle<Hierarchy::IComponentLocator>(speaker.Get()));
    Step();
    // A single step is enough because the clip comes from the cache and no load is awaited.
    EXPECT_TRUE(handle->IsPlaying());
    EXPECT_TRUE(Find("Horn")->GetComponent<Engine::AudioSource>()->IsPlaying());
    // A name the cache lacks throws straight away; this overload does not fall back to loading it.
    EXPECT_THROW(audio->PlayAudioClip(cache, std::make_shared<AudioClipProperties>("Sounds/Whistle", 0.0f, false)),
                 Base::KeyNotFoundError);
}

TEST_F(AudioManagerTest, ASoundCancelledBeforeItsClipArrivesTakesTheClipButStaysSilent) {
    Start();
    const auto parent = Engine::GameObject::Create("Bugler");
    const Handle<IAudioHandle> handle = audio->PlayAudioClip(Bugle(), parent);
    // Cancelling drops the handle at once but does not stop the load, so the clip is still placed
    // on the parent's source without being played.
    EXPECT_TRUE(handle->Cancel());
    EXPECT_TRUE(audio->GetHandles().empty());
    Step(10);
    const auto source = parent->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->GetClip());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(handle->IsPlaying());
}

TEST_F(AudioManagerTest, APoolHandsOutItsFreeSourcesInOrder) {
    Start();
    // Makes two sources for the clip, numbered from 0. The steps that follow let the clip load
    // before it is played.
    audio->CacheClip(Bugle(), 2);
    Step(3);
    const auto first = audio->PlayCachedClip("Sounds/Bugle");
    const auto second = audio->PlayCachedClip("Sounds/Bugle");
    EXPECT_EQ(first->GetAudioSource()->GetGameObject().GetName(), "CachedAudio_Sounds/Bugle_0");
    EXPECT_EQ(second->GetAudioSource()->GetGameObject().GetName(), "CachedAudio_Sounds/Bugle_1");
    EXPECT_EQ(first->GetAudioSource()->GetGameObject().GetParent()->GetName(), "CachedAudio");
    // With both sources busy the result is an empty handle, not an error. An unknown clip, checked
    // at the end, does throw.
    EXPECT_FALSE(audio->PlayCachedClip("Sounds/Bugle"));
    first->Cancel();
    // Cancelling frees the first source, and the same handle is then given out again.
    EXPECT_EQ(audio->PlayCachedClip("Sounds/Bugle"), first);
    EXPECT_THROW(audio->PlayCachedClip("Sounds/Whistle"), Base::KeyNotFoundError);
}

TEST_F(AudioManagerTest, MusicStopsAllButTheExcludedAndFadesOut) {
    Start();
    EXPECT_THAT([&] { audio->StopMusic("Music/Drums"); },
                ThrowsWith<Base::NullReferenceError>(
                    "Trying to stop music: Music/Drums but AudioManager.InitialiseMusic() has not been called yet"));
    EXPECT_THROW(audio->StopAllMusic(), Base::NullReferenceError);

    std::vector<std::shared_ptr<MusicAudioClipProperties>> tracks;
    for (const char* name : {"Drums", "Brass"}) {
        tracks.push_back(std::make_shared<MusicAudioClipProperties>(fmt::format("Music/{}", name)));
        tracks.back()->exposedVolumeParameter = fmt::format("{}Volume", name);
        tracks.back()->regularVolumeValue = -6;
    }
    audio->InitialiseMusic(tracks);
    EXPECT_THROW(audio->InitialiseMusic({tracks[0], tracks[0]}), Base::ArgumentError);
    // Initialising again with the same tracks is allowed; it is a repeat within one list that is
    // refused above.
    audio->InitialiseMusic(tracks);

    audio->PlayMusic("Music/Drums", -30, 60, true);
    Step(3);
    EXPECT_TRUE(audio->IsMusicPlaying("Music/Drums"));
    EXPECT_FALSE(audio->IsMusicPlaying("Music/Brass"));
    EXPECT_TRUE(tracks[0]->looped);
    // The fade ends at the track's regularVolumeValue. From -30 to -6 is 24 units, which at 60 per
    // second takes 0.4 seconds, or about 24 steps.
    ASSERT_TRUE(StepUntil([&] { return Volume("DrumsVolume") == -6; }, 1));

    const std::vector<std::string> keep{"Music/Drums"};
    // Tracks named in the list are spared; the call without a list stops Drums as well.
    audio->StopAllMusic(&keep);
    EXPECT_TRUE(audio->IsMusicPlaying("Music/Drums"));
    audio->StopAllMusic();
    EXPECT_FALSE(audio->IsMusicPlaying("Music/Drums"));

    audio->PlayMusic("Music/Brass", false);
    Step(3);
    // The fade runs at 100 units per second. Starting from -6, 30 steps lower Brass by 50 to about
    // -56, so it is still playing; reaching -80 takes 74 units, or about 45 steps, and then it
    // stops.
    audio->StopAllMusic(100, &keep);
    Step(30);
    EXPECT_TRUE(audio->IsMusicPlaying("Music/Brass"));
    ASSERT_TRUE(StepUntil([&] { return !audio->IsMusicPlaying("Music/Brass"); }, 1));
    EXPECT_EQ(Volume("BrassVolume"), -80);
    // Drums is on the list, so the fade leaves its volume where it was.
    EXPECT_EQ(Volume("DrumsVolume"), -6);
}

}  // namespace
}  // namespace Testing
