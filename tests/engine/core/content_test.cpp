/*
 * Checks how objects, assets and scenes are read from JSON, nested, copied and unloaded, and what
 * is said about mistakes in them. The fixture registers a few component and asset types and adds
 * files that build on each other: an armoury of weapons, a lane that uses one of them, and a pair
 * made of two lanes. Tests load these files or write broken ones, then follow references and
 * compare the log of hooks that the probes and flags write. Heard returns what was logged since it
 * was last called, so the order of those calls matters. The types must be registered before
 * content that names them is read.
 */
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/core/wired_call.h"
#include "probe.h"

namespace Testing {
namespace {

using namespace Engine;

// Refers to its own kind, so that one part of an asset can point to another.
struct Weapon : Asset {
    static void Describe(Base::TypeBuilder<Weapon>& type) {
        type.Extends<Asset>().Field("range", &Weapon::range).Field("spare", &Weapon::spare);
    }

    int range = 1;
    Handle<Weapon> spare;
};

struct Armoury : Asset {
    static void Describe(Base::TypeBuilder<Armoury>& type) {
        // A field marked DefaultPart is filled with a part of the field's name. The part is made
        // even if the file doesn't list it, as with mop below.
        type.Extends<Asset>().Field("rifle", &Armoury::rifle, DefaultPart).Field("mop", &Armoury::mop, DefaultPart);
    }

    Handle<Weapon> rifle;
    Handle<Weapon> mop;
};

// Has one field for each kind of reference that loading and copying must handle: to a component
// inside the object, to an object outside it, to a neighbour, to an asset and to a wired call.
struct Lane : Component {
    static void Describe(Base::TypeBuilder<Lane>& type) {
        type.Extends<Component>()
            .Field("target", &Lane::target, Base::Required)
            .Field("flag", &Lane::flag)
            .Field("neighbour", &Lane::neighbour)
            .Field("weapon", &Lane::weapon)
            .Field("shots", &Lane::shots)
            .Field("onHit", &Lane::onHit)
            .Method("Load", [](Lane& lane, int rounds) { lane.shots += rounds; });
    }

    // Firing depends on Start, so a lane that never wakes never hits its target.
    void Start() override { StartRoutine(Fire()); }
    // Sees the finished values, after templates and overrides are merged. The message begins with
    // the field's name, from which the loader can tell which file set that field.
    void OnAfterDeserialise() override {
        if (shots > 99) throw Base::FormatError("field 'shots': {} are more than a lane holds", shots);
    }

    Routine Fire() {
        co_await Seconds(1);
        target->Hit();
    }

    struct Target : Component {
        void Hit() { ++hits; }
        int hits = 0;
    };

    Handle<Target> target;
    Handle<GameObject> flag;
    Handle<Lane> neighbour;
    Handle<Weapon> weapon;
    int shots = 0;
    std::optional<WiredCall> onHit;
};

/// Notes its hooks as the probes do, under its own name.
struct Flag : Asset {
    static void Describe(Base::TypeBuilder<Flag>& type) { type.Extends<Asset>().Field("pole", &Flag::pole); }

    // Appends the object's name and the hook, parted by a space, to the same log that the probes
    // use, so both appear in one order.
    void Note(const std::string& what) const {
        auto& log = Engine::Shared<ProbeLog>().text;
        log += (log.empty() ? "" : " ") + GetName() + "." + what;
    }
    // Naming the pole proves that the reference was already resolved when the hook ran.
    void OnAfterDeserialise() override { Note(pole ? "Read:" + pole->GetName() : "Read"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    Handle<Flag> pole;
};

class Content : public ProbeTest {
protected:
    Content() {
        // Comes before the files below, which mention these names.
        Base::GetTypes()
            .Add<Weapon>("Weapon")
            .Add<Armoury>("Armoury")
            .Add<Lane>("Lane")
            .Add<Lane::Target>("Target")
            .Add<Flag>("Flag");
        // The rifle's spare points to a mop that the file never describes; it exists because the
        // field is a default part.
        AddContent("Data/Armoury", R"({"type": "Armoury",
            "parts": {"rifle": {"type": "Weapon", "range": 30, "spare": "#mop"}}})");
        // The weapon's path differs in case from the name the file was added under, and must be
        // found all the same.
        AddContent("Stations/Lane", R"({ // One firing lane.
            "components": {"Lane": {"target": "Far/Board", "shots": 5, "weapon": "@data/armoury#rifle"}},
            "children": [{"name": "Far", "children": [{"name": "Board", "components": {"Target": {}}}]},
                         {"name": "Mat"}]})");
        // Both children start from the same file and change it. Left gains a reference to its
        // sibling, and Right changes its shots, moves an object deeper down and removes Mat with a
        // null.
        AddContent("Stations/Pair", R"({"layer": "Buildings", "children": [
            {"name": "Left", "from": "Stations/Lane", "components": {"Lane": {"neighbour": "Right"}}},
            {"name": "Right", "from": "Stations/Lane", "components": {"Lane": {"shots": 7}},
             "overrides": {"Far/Board": {"position": [0, 0, 9]}, "Mat": null}}]})");
    }
};

TEST_F(Content, NestedTemplatesAreMergedAndTheirCopiesRemapped) {
    LoadObjects(
        R"([{"name": "Range", "from": "stations/pair", "overrides": {"Left": {"components": {"Lane": {"flag": "Flag"}}}}},
                    {"name": "Flag"}])");
    // Copies an object that is itself merged from three files, so each check below covers both the
    // merging and the copying.
    const auto copy = Instantiate(Find("Range"));
    const auto left = copy->FindChild("Left")->GetComponent<Lane>();
    const auto right = copy->FindChild("Right")->GetComponent<Lane>();

    // References within the tree must lead to the copy's own objects, while Flag, which lies
    // outside it, is shared with the original.
    EXPECT_EQ(left->neighbour, right);
    EXPECT_EQ(left->flag, Find("Flag")) << "references that leave the tree stay";
    EXPECT_EQ(left->weapon->range, 30);
    EXPECT_EQ(std::pair(left->shots, right->shots), std::pair(5, 7));
    EXPECT_EQ(right->target->GetTransform().GetPosition().z, 9);
    // The layer was set on the root of the pair and has come down to the target, three levels
    // below.
    EXPECT_EQ(right->target->GetGameObject().GetLayer(), Layers::Buildings);
    EXPECT_FALSE(copy->FindChild("Right/Mat"));

    // The lanes fire after one second. There are four lanes and four targets, and one hit on each
    // shows that no copied lane still aims at the original's target, which would then have two.
    StepSeconds(1.1);
    for (const auto& target : GetScenes().FindComponents<Lane::Target>()) EXPECT_EQ(target->hits, 1);
}

TEST_F(Content, TemplatesNeverWakeAndCopiesWakeInPlace) {
    AddContent("Props/Crate", R"({"components": {"Probe": {}}})");
    // The template is loaded under a path in another case. Loading it must neither run a hook nor
    // add an object to a scene, even after a step.
    const auto crate = GetResources().Load<Probe>("PROPS/crate");
    Step();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(GetScenes().CountObjects(), 0);

    // The position is checked from within Awake, since a copy that was moved into place afterwards
    // would look right by the time Instantiate returns.
    On("Crate.Awake", [&] { EXPECT_EQ(Find("Crate")->GetTransform().GetPosition().x, 4); });
    Instantiate(crate, {4, 0, 0}, Base::FromEuler(0, 0, 0));
    EXPECT_EQ(Heard(), "Crate.Awake Crate.Enable");

    // Asking for a type that the file doesn't hold, or by a path with dots in it, gives nothing
    // and doesn't throw.
    EXPECT_FALSE(GetResources().Load<Weapon>("Props/Crate"));
    EXPECT_FALSE(GetResources().Load<GameObject>("Props/../Props/Crate"));
    // LoadAll looks at the root of each file: Pair has lanes among its children but none on its
    // root, so Lane is the one match.
    EXPECT_EQ(GetResources().LoadAll<Lane>("stations").size(), 1);
}

TEST_F(Content, AssetsGetDefaultPartsAndAreCopiedWithThem) {
    const auto armoury = GetResources().Load<Armoury>("Data/Armoury");
    EXPECT_EQ(armoury->rifle->spare, armoury->mop);

    const auto copy = Instantiate(armoury);
    // Held separately, so it can still be asked about after the copy is gone.
    const auto copiedMop = copy->mop;
    EXPECT_NE(copiedMop, armoury->mop);
    EXPECT_EQ(copy->rifle->spare, copiedMop);
    // Parts belong to the asset they were copied with and go when it goes.
    DestroyImmediate(copy);
    EXPECT_FALSE(copiedMop);
}

TEST_F(Content, UnloadingAnAssetAlsoRefreshesWhatReferredToIt) {
    // Changes the weapon that the loaded files share. Once the armoury is unloaded, the lane that
    // referred to it must be read afresh as well; a lane kept from before couldn't show the 30
    // from the file.
    GetResources().Load<Lane>("Stations/Lane")->weapon->range = 99;
    GetResources().Unload(GetResources().Load<Armoury>("Data/Armoury"));
    EXPECT_EQ(GetResources().Load<Lane>("Stations/Lane")->weapon->range, 30);
}

TEST_F(Content, InlineAssetsScopedPartsAndWiredCalls) {
    const auto scene = LoadObjects(R"([
        {"name": "A", "from": "Stations/Lane", "components": {"Lane": {"weapon": {"range": 3},
            "onHit": {"target": "B", "method": "Load", "argument": 2}}}},
        {"name": "B", "from": "Stations/Lane", "partsFrom": "Data/Armoury", "components": {"Lane": {"weapon": "#mop"}}}])");
    // The call adds its argument to B's shots: 5 + 2 = 7.
    Find<Lane>("A")->onHit->Invoke();
    EXPECT_EQ(Find<Lane>("B")->shots, 7);
    // The plain #mop is looked up in the file that partsFrom names.
    EXPECT_EQ(Find<Lane>("B")->weapon->GetName(), "mop");

    // A weapon written inside the scene belongs to that scene and is destroyed with it, unlike one
    // that comes from a file of its own.
    const auto inlineWeapon = Find<Lane>("A")->weapon;
    EXPECT_EQ(inlineWeapon->range, 3);
    GetScenes().Unload(scene);
    EXPECT_FALSE(inlineWeapon);
}

TEST_F(Content, AssetsHearTheirHooksAndLoadLaterWhenAskedTo) {
    AddContent("Data/Flags", R"({"type": "Flag", "pole": "#blue",
        "parts": {"red": {"type": "Flag", "pole": "#blue"}, "blue": {"type": "Flag"}}})");
    const auto request = GetResources().LoadAsync("data/FLAGS", Base::TypeOf<Flag>());
    const auto missing = GetResources().LoadAsync("Data/Banners", Base::TypeOf<Flag>());
    // Neither request may finish before the next step, not even the one for a file that doesn't
    // exist, and no hook may run early.
    EXPECT_FALSE(request->IsDone() || missing->IsDone());
    EXPECT_EQ(Heard(), "");

    Step();
    ASSERT_TRUE(request->IsDone() && missing->IsDone());
    // A missing file ends the request with no asset, so a caller has to look at the asset as well
    // as at IsDone.
    EXPECT_FALSE(missing->GetAsset());
    const auto flags = request->GetAsset().As<Flag>();
    EXPECT_EQ(flags, GetResources().Load<Flag>("Data/Flags"));
    // The whole asset is read before any part is enabled, and parts come before the asset that
    // holds them. Red reads before blue but can already name it.
    EXPECT_EQ(Heard(), "red.Read:blue blue.Read Flags.Read:blue red.Enable blue.Enable Flags.Enable");

    const auto copy = Instantiate(flags);
    // The copy refers to its own blue, and its parts run the same hooks in the same order as when
    // they were loaded.
    EXPECT_EQ(copy->pole, copy->FindPart("blue"));
    EXPECT_EQ(Heard(), "red.Read:blue blue.Read Flags.Read:blue red.Enable blue.Enable Flags.Enable");

    // Here the asset comes before its parts, and each one is disabled before the first is
    // destroyed. The copy has its own parts and outlives the original.
    GetResources().Unload(flags);
    EXPECT_EQ(Heard(), "Flags.Disable red.Disable blue.Disable Flags.Destroy red.Destroy blue.Destroy");
    EXPECT_TRUE(copy && copy->pole);
}

TEST_F(Content, ScenesAreMadeLoadedMovedBetweenAndUnloaded) {
    const auto first = LoadObjects(R"([{"name": "A", "components": {"Probe": {}}}, {"name": "B"}])");
    const auto empty = GetScenes().Create("Empty");
    EXPECT_TRUE(empty->GetRoots().empty());
    // Objects made in code go to the active scene, so C lands in the new one. A is moved there
    // afterwards and therefore stands behind it.
    GetScenes().SetActive(empty);
    GameObject::Create("C");
    empty->Adopt(*Find("A"));
    EXPECT_EQ(empty->GetRoots(), (std::vector{Find("C"), Find("A")}));

    // Takes B along but leaves A alone, which belongs to the other scene by now.
    GetScenes().Unload(first);
    EXPECT_FALSE(first);
    EXPECT_FALSE(GetScenes().FindObject("B"));
    EXPECT_FALSE(GetScenes().Load("Nowhere"));
    EXPECT_EQ(GetScenes().GetLoaded(), std::vector{empty});

    // Moving between scenes runs no hook. Start is absent because no step has passed yet.
    EXPECT_EQ(Heard(), "A.Awake A.Enable");

    // The scene lives until the next step. In that step A still gets its Start before it is
    // disabled and destroyed.
    const auto unload = GetScenes().UnloadAsync(empty);
    EXPECT_FALSE(unload->IsDone());
    EXPECT_EQ(Heard(), "");
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(empty);
    EXPECT_EQ(Heard(), "A.Start A.Disable A.Destroy");
    EXPECT_EQ(GetScenes().CountObjects(), 0);
}

TEST_F(Content, MistakesNameTheFileTheObjectAndTheFieldAndLeaveNothingBehind) {
    // A file that contains itself would never finish loading, so this must be refused by name.
    AddContent("Loop", R"({"children": [{"from": "Loop"}]})");
    // Each case is a piece of JSON put into object A, with words that the message must contain.
    // Some messages name the object, others the field or the path that led nowhere. The last piece
    // breaks the JSON itself, and there the message points to a line.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Lame": {}})", "object 'A': unknown type 'Lame'"},
        {R"("components": {"Weapon": {}})", "object 'A': a 'Weapon' cannot be used here"},
        {R"("postion": [0, 0, 0])", "object 'A': unknown field 'postion'"},
        {R"("components": {"Lane": {}})", "object 'A': Lane: field 'target' is required"},
        {R"("components": {"Lane": {"target": "Ok"}})", "field 'target': 'Ok' leads to no Target"},
        {R"("components": {"Lane": {"target": "../../X"}})", "field 'target': '../../X' leads to no Target"},
        {R"("from": "Stations/Lane", "components": {"Lane": {"shots": "x"}})", "object 'A': Lane: field 'shots'"},
        {R"("from": "Stations/Lane", "components": {"Lane": {"weapon": "@No"}})", "'@No' leads to no Weapon"},
        {R"("from": "Stations/Lane", "overrides": {"Near": {}})", "object 'A': override 'Near': there is no such"},
        {R"("from": "Nowhere")", "object 'A': field 'from': there is no file 'Nowhere'"},
        {R"("from": "Loop")", "Loop.jsonc is made from itself"},
        {R"("children": [)", "line"},
    };
    for (const auto& [fields, message] : cases) {
        // The sound object Ok stands first, with a probe on it, so a load that woke objects before
        // the whole file was read would show in the log.
        AddContent("scenes/Bad",
                   R"({"objects": [{"name": "Ok", "components": {"Probe": {}}}, {"name": "A", )" + fields + "}]}");
        // Run twice, once for each matcher, so a failed load must fail in the same way when it is
        // repeated.
        const auto load = [] { GetScenes().Load("Bad"); };
        EXPECT_THAT(load, ThrowsWith<Base::ContentError>("scenes/Bad.jsonc: "));
        EXPECT_THAT(load, ThrowsWith<Base::ContentError>(message));
    }
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(GetScenes().Find("Bad"));
}

TEST_F(Content, MistakesNameTheFileThatTheWrongValueWasWrittenIn) {
    // Each of these files has one mistake or builds on a file that has one. Heavy is well formed
    // and fails just because its 500 shots exceed the 99 a lane accepts.
    AddContent("Stations/Broken", R"({"components": {"Lane": {"target": "Far/Board", "shots": "five"}},
        "children": [{"name": "Far", "children": [{"name": "Board", "components": {"Target": {}}}]}]})");
    AddContent("Stations/Astray", R"({"children": [{"name": "Mat", "postion": [0, 0, 0]}]})");
    AddContent("Stations/Outer", R"({"children": [{"name": "Inner", "from": "Stations/Broken"}]})");
    AddContent("Stations/Heavy", R"({"from": "Stations/Lane", "components": {"Lane": {"shots": 500}}})");
    // The file named is the one where the bad value stands, while the path to the object is the
    // one in the scene. Broken used through Outer is therefore blamed as Broken at A/Inner. A
    // scene that sets another field of the same component isn't blamed, but one that replaces the
    // bad value with a bad one of its own is.
    const std::pair<std::string, std::string> cases[] = {
        {R"("from": "Stations/Broken")", "Stations/Broken.jsonc: object 'A': Lane: field 'shots'"},
        {R"("from": "Stations/Outer")", "Stations/Broken.jsonc: object 'A/Inner': Lane: field 'shots'"},
        {R"("from": "Stations/Astray")", "Stations/Astray.jsonc: object 'A/Mat': unknown field 'postion'"},
        {R"("from": "Stations/Lane", "components": {"Lane": {"shots": "x"}})",
         "scenes/Bad.jsonc: object 'A': Lane: field 'shots'"},
        {R"("from": "Stations/Broken", "components": {"Lane": {"flag": "Far"}})",
         "Stations/Broken.jsonc: object 'A': Lane: field 'shots'"},
        {R"("from": "Stations/Lane", "overrides": {"Far/Board": {"components": {"Target": {"x": 1}}}})",
         "scenes/Bad.jsonc: object 'A/Far/Board': Target: unknown field 'x'"},
        {R"("from": "Stations/Outer", "overrides": {"Inner": {"components": {"Lane": {"shots": [1]}}}})",
         "scenes/Bad.jsonc: object 'A/Inner': Lane: field 'shots'"},
        {R"("from": "Stations/Lane", "overrides": {"Far": {"postion": [0, 0, 0]}})",
         "scenes/Bad.jsonc: object 'A/Far': unknown field 'postion'"},
        // A check once everything is read, of the field it names.
        {R"("from": "Stations/Heavy")", "Stations/Heavy.jsonc: object 'A': Lane: field 'shots': 500 are more"},
        {R"("from": "Stations/Heavy", "components": {"Lane": {"shots": 600}})",
         "scenes/Bad.jsonc: object 'A': Lane: field 'shots': 600 are more"},
    };
    for (const auto& [fields, message] : cases) {
        AddContent("scenes/Bad", R"({"objects": [{"name": "A", )" + fields + "}]}");
        // The piece of JSON is printed with a failure, as the line alone wouldn't tell which case
        // it was.
        EXPECT_THAT([] { GetScenes().Load("Bad"); }, ThrowsWith<Base::ContentError>(message)) << fields;
    }
    EXPECT_FALSE(GetScenes().Find("Bad"));
}

}  // namespace
}  // namespace Testing
