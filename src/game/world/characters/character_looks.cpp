/*
 * Dresses a character, drives its animator and runs the emoji bubble. Outfits and props both end
 * in EquipAccessory, which hangs copies on the mount points and records them in
 * currentAccessories, so that a later item for the same mount can replace them. Animator calls do
 * nothing on a character without an animator. A follower subscribes to its leader's event and
 * copies the leader's state each time it fires. The random emojis run on a timer that is advanced
 * by frame time.
 */
#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/animation_helpers.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

/// Emoji 0 is none; the bubble's animator shows the numbers below this.
constexpr int emojiEnd = 5;
/// Seconds between random emojis, drawn anew each time so that a crowd does not emote in step.
constexpr float shortestEmojiWait = 1.0f;
constexpr float longestEmojiWait = 20.0f;
/// An emoji shows for the first third of the wait before the next, then the bubble empties.
constexpr float emojiShownDivisor = 3;

/// The order in which mount points are emptied.
constexpr std::array<AccessoryLocation, 8> clearingOrder = {AccessoryLocation::Head,       AccessoryLocation::Left_Hand,
                                                            AccessoryLocation::Left_Arm,   AccessoryLocation::Left_Foot,
                                                            AccessoryLocation::Right_Hand, AccessoryLocation::Right_Arm,
                                                            AccessoryLocation::Right_Foot, AccessoryLocation::Hip};

// Divides part by part. A part whose divisor is 0 is kept as it is, so a mount flattened along one
// axis does not give an infinite scale.
Base::Vec3 Divide(Base::Vec3 scale, Base::Vec3 by) {
    const auto part = [](float value, float divisor) { return divisor != 0 ? value / divisor : value; };
    return {part(scale.x, by.x), part(scale.y, by.y), part(scale.z, by.z)};
}

}  // namespace

// Accessories are equipped in list order, so of two for the same mount the last one stays. Items
// on mounts that the outfit does not mention are left on. An outfit that cannot be found changes
// nothing.
void Character::SetOutfit(OutfitType outfitType) {
    if (!outfits) return;
    const Engine::Handle<Outfit> outfit = outfits->GetOutfit(outfitType);
    if (!outfit) return;
    if (outfit->skin) SetSkin(*outfit->skin);
    for (const Accessory& accessory : outfit->accesories) EquipAccessory(accessory);
}

// A skin without a model is replaced as a whole by the error outfit's skin, so mesh and material
// come from the same source. If that has no model either, the character keeps its present look.
// The model is only read for its mesh and is not instantiated.
void Character::SetSkin(const CharacterSkin& skin) const {
    const auto renderer = GetComponentInChildren<Engine::SkinnedMeshRenderer>(Engine::Inactive::Include);
    if (!renderer) return;
    const CharacterSkin* shown = &skin;
    if (!skin.model) {
        if (!errorOutfit || !errorOutfit->skin) return;
        shown = errorOutfit->skin.Get();
        if (!shown->model) return;
    }
    const auto source = shown->model->GetComponentInChildren<Engine::SkinnedMeshRenderer>(Engine::Inactive::Include);
    if (source) renderer->SetSharedMesh(source->GetSharedMesh());
    renderer->SetSharedMaterial(shown->material);
}

// The location's number is the index into the mounts. A value past the end gives none, as does a
// mount that was not assigned.
Engine::Handle<Engine::GameObject> Character::GetMountPoint(AccessoryLocation location) const {
    const auto index = static_cast<std::size_t>(location);
    return index < mounts.size() ? mounts[index] : nullptr;
}

void Character::EquipAccessory(const Accessory& accessory) {
    if (!accessory.accessory) return;
    const Engine::Handle<Engine::GameObject> mount = GetMountPoint(accessory.location);
    if (!mount) return;
    // Walks backwards so that erasing an entry does not shift those still to be looked at. Entries
    // whose object has already gone are dropped on the way, whatever mount they were on.
    for (auto worn = currentAccessories.size(); worn-- > 0;) {
        const auto item = currentAccessories[worn];
        if (item && item->GetParent() != mount) continue;
        Engine::Destroy(item);
        currentAccessories.erase(currentAccessories.begin() + static_cast<std::ptrdiff_t>(worn));
    }
    const auto copy = Engine::Instantiate(accessory.accessory, mount);
    Engine::Transform& transform = copy->GetTransform();
    // Cancels the mount's own scale, so that the copy appears at the size of its source. A source
    // of scale 1 on a mount of scale 0.5 gets a local scale of 2.
    transform.SetLocalScale(
        Divide(accessory.accessory->GetTransform().GetLossyScale(), mount->GetTransform().GetLossyScale()));
    transform.SetLocalPosition(Base::Zero);
    transform.SetLocalRotation(Base::IdentityRotation);
    copy->SetName(accessory.accessory->GetName());
    TovikExtensions::SetLayer(*copy, Engine::Layers::Default, true);
    currentAccessories.push_back(copy);
}

void Character::EquipProp(std::string_view propType) {
    if (!buildingsController || !buildingsController->GetPropData()) return;
    const Prop* prop = buildingsController->GetPropData()->GetProp(propType);
    if (!prop || !prop->accessories) return;
    // A copy, as equipping changes nothing in the catalogue but content may share the list.
    const std::vector<Accessory> accessories = prop->accessories->accessories;
    // Each item replaces only what is worn at its own location, so a prop for one hand leaves the
    // other hand alone.
    for (const Accessory& accessory : accessories) EquipAccessory(accessory);
}

void Character::ClearAccessories() {
    for (const auto& item : currentAccessories) Engine::Destroy(item);
    currentAccessories.clear();
}

// Goes by the children of the mounts and not by currentAccessories, which is how it also reaches
// objects that were attached without EquipAccessory. The list is emptied afterwards, as its
// entries hung on those mounts.
void Character::ClearEquipment() {
    for (const AccessoryLocation location : clearingOrder) {
        const auto mount = GetMountPoint(location);
        if (!mount) continue;
        for (const auto& child : mount->GetChildren()) Engine::Destroy(child);
    }
    currentAccessories.clear();
}

void Character::SetTrigger(std::string_view name) const {
    if (controller) controller->SetTrigger(name);
}

void Character::ResetTrigger(std::string_view name) const {
    if (controller) controller->ResetTrigger(name);
}

void Character::SetBool(std::string_view name, bool value) const {
    if (controller) controller->SetBool(name, value);
}

void Character::SetInteger(std::string_view name, int value) const {
    if (controller) controller->SetInteger(name, value);
}

void Character::SetFloat(std::string_view name, float value) const {
    if (controller) controller->SetFloat(name, value);
}

void Character::SetActivityOverrideAnimator(Engine::Handle<Engine::AnimatorController> overrideController) const {
    if (controller) controller->SetController(overrideController ? overrideController : defaultAnimator);
}

void Character::FollowLeader(Engine::Handle<AnimationLeader> leader) {
    if (!leader) return;
    // Must come before the new leader is stored, because it unsubscribes from whichever leader
    // currentAnimationLeader names. Otherwise the old leader would go on triggering this
    // character.
    StopFollowingLeader();
    currentAnimationLeader = leader;
    leader->newAnimToFollow.Add(this, &Character::PlayLeaderAnimation);
    // Joins in at once and does not wait for the leader's next change.
    PlayLeaderAnimation();
}

void Character::PlayLeaderAnimation() {
    if (!controller || !currentAnimationLeader) return;
    const auto leaderAnimator = currentAnimationLeader->GetAnimator();
    if (!leaderAnimator) return;
    const Engine::Animator::StateInfo state = leaderAnimator->GetCurrentState(0);
    // Passing the normalized time starts the clip where the leader is, so a leader halfway through
    // has the follower begin at 0.5. Only layer 0 is copied.
    controller->Play(std::string(state.name), state.normalizedTime);
}

void Character::StopFollowingLeader() {
    if (currentAnimationLeader) currentAnimationLeader->newAnimToFollow.Remove(this, &Character::PlayLeaderAnimation);
}

void Character::ShowEmoji(int emoji, float seconds) {
    if (!emojiAnimator) return;
    emojiAnimator->SetBool("Visible", emoji > 0);
    // The number is left alone when hiding, so the bubble does not switch to another picture as it
    // closes.
    if (emoji > 0) emojiAnimator->SetInteger("emoji", emoji);
    if (seconds > 0) CallAfter(seconds, [this] { HideEmoji(); });
}

void Character::HideEmoji() const {
    if (emojiAnimator) emojiAnimator->SetBool("Visible", false);
}

void Character::ShowRandomEmoji(bool allowNone) {
    ShowEmoji(TovikExtensions::GetGenerator().Range(allowNone ? 0 : 1, emojiEnd), 0);
}

void Character::SetNewEmojiTimeOut() {
    emojiTimeout = TovikExtensions::GetGenerator().Range(shortestEmojiWait, longestEmojiWait);
}

void Character::UpdateRandomEmoji() {
    if (!queueEmoji) return;
    emojiTimer += Engine::Time::GetDeltaTime();
    // The longer wait is tested first, since a timer past it is also past the third. With a
    // timeout of 9 s, the bubble is told to empty on each frame after 3 s, and a new emoji and a
    // new timeout are drawn after 9 s.
    if (emojiTimer > emojiTimeout) {
        emojiTimer = 0;
        SetNewEmojiTimeOut();
        ShowRandomEmoji(true);
    } else if (emojiTimer > emojiTimeout / emojiShownDivisor) {
        ShowEmoji(0, 0);
    }
}

}  // namespace Game
