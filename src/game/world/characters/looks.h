#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Engine {
class Material;
}

/// The data that dresses characters.
namespace Game {

enum class CharacterType { Male_01, Male_02, Male_03, Male_04, Female_01, Female_02, Female_03, Female_04 };
DESCRIBE_ENUM(CharacterType, Male_01, Male_02, Male_03, Male_04, Female_01, Female_02, Female_03, Female_04)

enum class OutfitType { Default, Secondary, Third, Fourth };
DESCRIBE_ENUM(OutfitType, Default, Secondary, Third, Fourth)

enum class AccessoryLocation { Head, Left_Hand, Left_Arm, Right_Hand, Right_Arm, Left_Foot, Right_Foot, Hip };
DESCRIBE_ENUM(AccessoryLocation, Head, Left_Hand, Left_Arm, Right_Hand, Right_Arm, Left_Foot, Right_Foot, Hip)

struct Accessory {
    static void Describe(Base::TypeBuilder<Accessory>& type);

    AccessoryLocation location = AccessoryLocation::Head;
    Engine::Handle<Engine::GameObject> accessory;
};

struct CharacterSkin : Engine::Asset {
    static void Describe(Base::TypeBuilder<CharacterSkin>& type);

    /// A template with a skinned mesh in it.
    Engine::Handle<Engine::GameObject> model;
    Engine::Handle<Engine::Material> material;
};

struct Outfit : Engine::Asset {
    static void Describe(Base::TypeBuilder<Outfit>& type);

    OutfitType outfitType = OutfitType::Default;
    Engine::Handle<CharacterSkin> skin;
    std::vector<Accessory> accesories;
};

/// One person's wardrobe.
struct CharacterOutfits : Engine::Asset {
    static void Describe(Base::TypeBuilder<CharacterOutfits>& type);

    /// The last of that type, or none.
    Engine::Handle<Outfit> GetOutfit(OutfitType outfitType) const;

    bool isMale = false;
    Engine::Handle<Outfit> defaultOutfit;
    std::vector<Engine::Handle<Outfit>> otherOutfits;
};

struct CharacterData {
    static void Describe(Base::TypeBuilder<CharacterData>& type);

    CharacterType type = CharacterType::Male_01;
    Engine::Handle<CharacterOutfits> outfits;
};

/// The people that a spawner chooses from. Asking for one it lacks gives the error character.
class CharacterAppearanceData : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<CharacterAppearanceData>& type);

    int GetCharacterCount() const { return static_cast<int>(characters.size()); }
    CharacterData GetCharacter(int index, bool clampIndex) const;
    Engine::Handle<CharacterOutfits> GetCharacter(CharacterType characterType) const;
    Engine::Handle<CharacterOutfits> GetRandomCharacter() const;
    /// None without an error character.
    Engine::Handle<Outfit> GetErrorOutfit() const { return errorCharacter ? errorCharacter->defaultOutfit : nullptr; }

private:
    Engine::Handle<CharacterOutfits> errorCharacter;
    std::vector<CharacterData> characters;
};

struct Accessories : Engine::Asset {
    static void Describe(Base::TypeBuilder<Accessories>& type);

    std::vector<Accessory> accessories;
};

struct Prop {
    static void Describe(Base::TypeBuilder<Prop>& type);

    std::string propType;
    Engine::Handle<Accessories> accessories;
};

/// What graphs can hand to a character, by name.
class Props : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<Props>& type);

    /// Null for an unknown name.
    const Prop* GetProp(std::string_view propType) const;

private:
    std::vector<Prop> props;
};

/// Remembers the template that a weapon was made from.
class Weapon : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Weapon>& type);

    void SetParentPrefab(Engine::Handle<Engine::GameObject> value) { parentPrefab = value; }

private:
    Engine::Handle<Engine::GameObject> parentPrefab;
};

}  // namespace Game
