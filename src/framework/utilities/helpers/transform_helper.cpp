/*
 * Builds an object's path by recursing up to the root, which puts the scene's name in front; each
 * return then appends one name. Siblings with the same name get the same path.
 */
#include "framework/utilities/helpers/transform_helper.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace Quorbit::Helper::TransformHelper {

std::string GetPathOfNames(const Engine::Transform& transform) {
    const Engine::GameObject& object = transform.GetGameObject();
    if (const auto parent = object.GetParent()) return GetPathOfNames(parent->GetTransform()) + "/" + object.GetName();
    return object.GetScene()->GetName() + ":" + object.GetName();
}

}  // namespace Quorbit::Helper::TransformHelper
