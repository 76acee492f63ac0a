/*
 * Checks the value slots of ui nodes: when they raise events, what they treat as a change, and
 * where they read from. A slot gives its written value first, then that of a usable shared node,
 * then its constant, and throws if none of them exists. The early tests use bare slots, while the
 * later ones load a panel from JSON and reach the slots through its sample nodes. Texts and
 * colours also depend on the ui manager's texts and language, which the tests alter in mid-run to
 * see which reads follow.
 */
#include <limits>

#include "engine/canvas/rect_transform.h"
#include "sample_node.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ThrowsWith;
using SlotTest = Testing::SampleNodeTest;

// NaN differs from itself under ==, so writing it twice reveals how a type is compared.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Counts how often onChanged fires for a run of writes. The slot begins without a value, so the
// first write is compared with the type's default.
template <class T>
int CountChanges(std::initializer_list<T> writes) {
    DataValue<T> slot;
    int changes = 0;
    const auto connection = slot.onChanged.Connect([&](const T&, const T&) { ++changes; });
    for (const T& value : writes) slot.SetValue(value);
    return changes;
}

TEST(DataValue, RaisesItsEventsInOrder) {
    // The 7 is what GetValue returns while nothing is assigned, hence "unset 7" at the end. The
    // events instead give 0 as the value before the first write and after Unset.
    DataValue<int> slot(7);
    std::vector<std::string> heard;
    slot.onAssigned.Connect([&](int from, int to) { heard.push_back(fmt::format("assigned {}>{}", from, to)); })
        .Detach();
    slot.onChanged.Connect([&](int from, int) { heard.push_back(fmt::format("changed {}>{}", from, slot.GetValue())); })
        .Detach();
    slot.onSet.Connect([&](int value) { heard.push_back(fmt::format("set {}", value)); }).Detach();
    slot.onUnset.Connect([&] { heard.push_back(fmt::format("unset {}", slot.GetValue())); }).Detach();

    // Unsetting a slot that holds nothing raises no event.
    slot.Unset();
    EXPECT_THAT(heard, IsEmpty());
    // The changed flag starts raised, without a write, and reading it lowers it.
    EXPECT_TRUE(slot.AcquireChanged());
    EXPECT_FALSE(slot.AcquireChanged());

    slot.SetValue(5);
    EXPECT_TRUE(slot.AcquireChanged());
    // Writing 5 over 5 raises onAssigned alone and leaves the changed flag down.
    slot.SetValue(5);
    EXPECT_FALSE(slot.AcquireChanged());
    slot.Unset();
    EXPECT_THAT(heard, ElementsAre("assigned 0>5", "changed 0>5", "set 5", "assigned 5>5", "assigned 5>0",
                                   "changed 5>0", "unset 7"));
}

TEST(DataValue, WhatCountsAsAChangeDependsOnTheType) {
    EXPECT_EQ(CountChanges({false}), 0);
    // Both zeros equal the default and the second NaN equals the first, which leaves one change.
    EXPECT_EQ(CountChanges({0.0f, -0.0f, nan, nan}), 1);
    EXPECT_EQ(CountChanges({Base::Color{0, 0, 0, 0}, Base::Color{nan, 0, 0, 1}, Base::Color{nan, 0, 0, 1}}), 1);
    // For vectors NaN is never equal to NaN, so the repeat counts too, unlike for floats and
    // colours.
    EXPECT_EQ(CountChanges({Base::Vec3(nan), Base::Vec3(nan)}), 2);
    EXPECT_EQ(CountChanges<std::string>({"", "", "a", "a"}), 2);
    // Pairs are compared by content: the first and third writes count, the repeat does not.
    EXPECT_EQ(CountChanges<StringIntPair>({{"a", 1}, {"a", 1}, {"a", 2}}), 2);
    // Lists are not compared by content, so writing an equal one is still a change.
    EXPECT_EQ(CountChanges<std::vector<int>>({{1}, {1}}), 2);
}

TEST_F(SlotTest, ReadsTheWrittenValueThenTheSharedOneThenTheConstant) {
    LoadPanel(R"({
        "shared": { "type": "UiDataStorageNodeIntegerValue", "value": 2 },
        "unused": { "type": "UiDataStorageNodeIntegerValue", "value": 9, "used": false },
        "both": { "type": "SampleNode", "count": { "shared": "#shared", "constant": 1 } },
        "fallback": { "type": "SampleNode", "count": { "shared": "#unused", "constant": 1 } },
        "neither": { "type": "SampleNode", "count": { "shared": "#unused" } } })");
    auto& count = Sample("both")->count;
    EXPECT_EQ(count.GetValue(), 2);
    count.SetValue(3);
    EXPECT_EQ(count.GetValue(), 3);
    count.Unset();
    EXPECT_EQ(count.GetValue(), 2);

    // A shared node marked as not used is passed over, so the constant 1 wins over its 9.
    EXPECT_EQ(Sample("fallback")->count.GetValue(), 1);
    EXPECT_THAT([&] { Sample("neither")->count.GetValue(); },
                ThrowsWith<Base::InvalidOperationError>("Value has not been set"));

    const auto unused = GetNode<UiDataStorageNodeIntegerValue>("unused");
    // An override makes even an unused node readable, and cancelling it leaves the slot without a
    // value again.
    unused->Override(4);
    EXPECT_EQ(Sample("neither")->count.GetValue(), 4);
    unused->CancelOverride();
    EXPECT_FALSE(Sample("neither")->count.IsAssigned());
}

TEST_F(SlotTest, IsAuthoredAsABareValueOrInFull) {
    LoadPanel(R"({ "a": { "type": "SampleNode", "count": 0, "colour": null,
        "parameter": { "key": "Speed", "value": 3 }, "glow": { "shaderName": "_Glow", "constant": 0.5 } } })");
    // An authored 0 counts as assigned although it equals the default, whereas null leaves the
    // slot unassigned.
    EXPECT_TRUE(Sample("a")->count.IsAssigned());
    EXPECT_FALSE(Sample("a")->colour.IsAssigned());
    EXPECT_EQ(Sample("a")->parameter.GetValue(), (StringIntPair{"Speed", 3}));
    EXPECT_EQ(Sample("a")->glow.GetShaderName(), "_Glow");
    EXPECT_EQ(Sample("a")->glow.GetValue(), 0.5f);

    // Both mistakes must be caught when the asset loads, not at the first read: a misspelt field,
    // and an integer slot that points to a float node.
    for (const auto& [name, slot, complaint] :
         {std::tuple{"typo", R"({ "constant": 1, "shard": "#f" })", "unknown field 'shard'"},
          std::tuple{"kind", R"({ "shared": "#f" })", "'#f' leads to no"}}) {
        // Doubled braces are literal ones to fmt; the single pair after "count" takes the slot.
        AddContent(name, fmt::format(R"({{ "type": "UiDataStorageAsset", "parts": {{
            "f": {{ "type": "UiDataStorageNodeFloatValue" }}, "a": {{ "type": "SampleNode", "count": {} }} }} }})",
                                     slot));
        EXPECT_THAT([path = name] { Engine::GetResources().Load<UiDataStorageAsset>(path); },
                    ThrowsWith<Base::ContentError>(complaint));
    }
}

TEST_F(SlotTest, ANewLocalisationKeyIsTranslatedButIsNoChange) {
    uiManager->texts = {{"hello", "Hello"}, {"bye", "Bye"}};
    LoadPanel(R"({ "a": { "type": "SampleNode", "label": "hello" } })");
    auto& label = Sample("a")->label;
    EXPECT_EQ(label.GetValue().GetValue(), "Hello");

    // Lowers the flag first, so that the later check can only see what the write of "bye" did.
    label.AcquireChanged();
    label.SetValue("bye");
    EXPECT_EQ(label.GetValue().GetValue(), "Bye");
    EXPECT_FALSE(label.AcquireChanged());

    uiManager->texts["bye"] = "Ciao";
    // Refresh looks up the same key again, so "bye" now reads "Ciao" without a new write.
    label.Refresh();
    EXPECT_EQ(label.GetValue().GetValue(), "Ciao");

    label.Unset();
    label.SetValue("hello");
    EXPECT_EQ(label.GetValue().GetValue(), "Hello");
}

TEST_F(SlotTest, SharedTextsFillPlaceholdersAndFollowTheLanguage) {
    uiManager->texts = {{"hello", "Hello"}};
    LoadPanel(R"({ "greeting": { "type": "UiDataStorageNodeLocalisationValue", "value": "hello" },
        "name": { "type": "UiDataStorageNodeConstantStringValue", "value": "ApplicationName" } })");
    const auto greeting = GetNode<IUiDataStorageTextSubstitution>("greeting");
    EXPECT_EQ(greeting->GetSubstitutionIdentifier(), "greeting");
    EXPECT_EQ(greeting->GetAssignedText(), "Hello");
    uiManager->texts["hello"] = "Hallo";
    // The new text is in place before the language change is announced, and the node then
    // translates its key again.
    uiManager->LanguageChanged();
    EXPECT_EQ(greeting->GetAssignedText(), "Hallo");

    const auto name = GetNode<UiDataStorageNodeConstantStringValue>("name");
    name->Override(ConstantStringKind::Version);
    EXPECT_EQ(name->GetAssignedText(), "Boot Camp");
}

TEST_F(SlotTest, ALocalisedColourTakesItsEntryThenItsReference) {
    LoadPanel(R"({ "blue": { "type": "UiDataStorageNodeColourValue", "value": "#0000ff" },
        "tint": { "type": "UiDataStorageNodeLocalisedColourValue", "reference": "#blue", "entryList": [
            { "language": "en", "value": "#00ff00" }, { "language": "EN", "value": "#ff0000" },
            { "language": "de", "used": false } ] },
        "a": { "type": "SampleNode", "colour": { "shared": "#tint" } } })");
    const auto& colour = Sample("a")->colour;
    // The result is red, from the "EN" entry, not the green of the "en" entry that stands before
    // it.
    EXPECT_EQ(colour.GetValue(), (Base::Color{1, 0, 0, 1}));
    uiManager->language = "fr";
    // French has no entry, so the reference supplies blue.
    EXPECT_EQ(colour.GetValue(), (Base::Color{0, 0, 1, 1}));
    uiManager->language = "de";
    // German has an entry marked as not used. That ends the search: the slot is unassigned and
    // does not fall back to blue.
    EXPECT_FALSE(colour.IsAssigned());

    uiManager->language = "en";
    // An override goes before the language entries, so yellow replaces the entry's colour.
    GetNode<UiDataStorageNodeColourValue>("tint")->Override({1, 1, 0, 1});
    EXPECT_EQ(colour.GetValue(), (Base::Color{1, 1, 0, 1}));
}

TEST_F(SlotTest, ARectTransformChildFallsBackToItsRoot) {
    const auto root = LoadObject(R"({ "name": "Root", "components": { "RectTransform": {} }, "children": [
        { "name": "Hidden", "active": false, "components": { "RectTransform": {} } }] })")
                          ->GetComponent<Engine::RectTransform>();
    // The child is found although it is inactive.
    EXPECT_EQ(RectTransformChild(root, "Hidden").GetRectTransform(), Find<Engine::RectTransform>("Hidden"));
    // Names are matched by case, so "hidden" finds no child and yields the root.
    EXPECT_EQ(RectTransformChild(root, "hidden").GetRectTransform(), root);
}

}  // namespace
}  // namespace Quorbit::Ui
