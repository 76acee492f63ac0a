#pragma once

#include <string>
#include <vector>

#include "base/type_builder.h"
#include "game/world/fwd.h"

namespace Game {

/// Something to mount on a bone, or on a child of that bone.
struct Equipment {
    static void Describe(Base::TypeBuilder<Equipment>& type);

    Engine::Handle<Engine::GameObject> itemPrefab;
    std::string parentTransform;
    std::string childTransformName;
};

/// The equipment that an activity has handed out for one run.
class Kit {
public:
    void AddKit(const Character& character, const std::vector<Equipment>& equipment);
    void Clear();

private:
    std::vector<Engine::Handle<Engine::GameObject>> addedKit;
};

}  // namespace Game
