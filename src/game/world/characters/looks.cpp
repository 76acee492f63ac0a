/*
 * Registers the fields of the wardrobe assets with the type system and answers lookups on them.
 * The data forms a chain: a character entry leads to its CharacterOutfits, that to an Outfit, and
 * that to a skin and accessories. The lookups differ in how they miss: those for characters fall
 * back to errorCharacter, while those for outfits and props give null, so callers of the latter
 * have to check.
 */
#include "game/world/characters/looks.h"

#include <algorithm>

#include "engine/render/material.h"
#include "framework/utilities/extensions/tovik_extensions.h"

namespace Game {

void Accessory::Describe(Base::TypeBuilder<Accessory>& type) {
    type.Field("location", &Accessory::location).Field("accessory", &Accessory::accessory);
}

void CharacterSkin::Describe(Base::TypeBuilder<CharacterSkin>& type) {
    type.Extends<Engine::Asset>().Field("model", &CharacterSkin::model).Field("material", &CharacterSkin::material);
}

void Outfit::Describe(Base::TypeBuilder<Outfit>& type) {
    type.Extends<Engine::Asset>()
        .Field("outfitType", &Outfit::outfitType)
        .Field("skin", &Outfit::skin)
        .Field("accesories", &Outfit::accesories);
}

void CharacterOutfits::Describe(Base::TypeBuilder<CharacterOutfits>& type) {
    type.Extends<Engine::Asset>()
        .Field("isMale", &CharacterOutfits::isMale)
        .Field("defaultOutfit", &CharacterOutfits::defaultOutfit)
        .Field("otherOutfits", &CharacterOutfits::otherOutfits);
}

// Default is answered from its own field, so an entry of that type in otherOutfits is not reached
// from here. The rest are searched from the back: with Secondary at 0 and 2, the one at 2 is
// returned. Empty handles are skipped before their type is read.
Engine::Handle<Outfit> CharacterOutfits::GetOutfit(OutfitType outfitType) const {
    if (outfitType == OutfitType::Default) return defaultOutfit;
    const auto found = std::ranges::find_if(otherOutfits.rbegin(), otherOutfits.rend(), [&](const auto& outfit) {
        return outfit && outfit->outfitType == outfitType;
    });
    return found == otherOutfits.rend() ? nullptr : *found;
}

void CharacterData::Describe(Base::TypeBuilder<CharacterData>& type) {
    // The key and the member differ in name here: "characterType" is bound to type.
    type.Field("characterType", &CharacterData::type).Field("outfits", &CharacterData::outfits);
}

void CharacterAppearanceData::Describe(Base::TypeBuilder<CharacterAppearanceData>& type) {
    type.Extends<Engine::Asset>()
        .Field("errorCharacter", &CharacterAppearanceData::errorCharacter)
        .Field("characters", &CharacterAppearanceData::characters);
}

CharacterData CharacterAppearanceData::GetCharacter(int index, bool clampIndex) const {
    // With four characters, 9 becomes 3 and -2 becomes 0. The inner max keeps the upper bound from
    // being -1 on an empty list, since std::clamp needs bounds in order; index 0 then still fails
    // the range check below.
    if (clampIndex) index = std::clamp(index, 0, std::max(GetCharacterCount() - 1, 0));
    if (index >= 0 && index < GetCharacterCount()) return characters[static_cast<std::size_t>(index)];
    // Only the outfits are filled in. The type keeps its initial Male_01, so it does not tell a
    // caller that the lookup missed.
    CharacterData error;
    error.outfits = errorCharacter;
    return error;
}

// The first entry of that type wins. Its outfits are returned as they are, even if that handle is
// empty; errorCharacter stands in only for a missing entry.
Engine::Handle<CharacterOutfits> CharacterAppearanceData::GetCharacter(CharacterType characterType) const {
    const auto found = std::ranges::find(characters, characterType, &CharacterData::type);
    return found == characters.end() ? errorCharacter : found->outfits;
}

Engine::Handle<CharacterOutfits> CharacterAppearanceData::GetRandomCharacter() const {
    if (characters.empty()) return errorCharacter;
    return TovikExtensions::GetGenerator().Pick(characters).outfits;
}

void Accessories::Describe(Base::TypeBuilder<Accessories>& type) {
    type.Extends<Engine::Asset>().Field("accessories", &Accessories::accessories);
}

void Prop::Describe(Base::TypeBuilder<Prop>& type) {
    type.Field("propType", &Prop::propType).Field("accessories", &Prop::accessories);
}

void Props::Describe(Base::TypeBuilder<Props>& type) {
    type.Extends<Engine::Asset>().Field("props", &Props::props);
}

// The name has to match exactly, and the first match wins. The result points into the props
// vector, so it holds only as long as that vector is left unchanged.
const Prop* Props::GetProp(std::string_view propType) const {
    const auto found = std::ranges::find(props, propType, &Prop::propType);
    return found == props.end() ? nullptr : &*found;
}

void Weapon::Describe(Base::TypeBuilder<Weapon>& type) {
    type.Extends<Engine::Component>().Field("parentPrefab", &Weapon::parentPrefab);
}

}  // namespace Game
