#pragma once

#include "engine/core/component.h"

namespace Quorbit {

/// Marks an object for an editing tool. It does nothing in the running game.
class DirectoryDuplicator : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<DirectoryDuplicator>& type) {
        type.Extends<Component>().Field("duplicateSelf", &DirectoryDuplicator::duplicateSelf);
    }

    bool duplicateSelf = false;
};

}  // namespace Quorbit
