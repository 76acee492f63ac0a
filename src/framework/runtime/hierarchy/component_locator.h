#pragma once

#include "base/type_info.h"
#include "engine/core/component.h"

namespace Quorbit::Hierarchy {

/// A place that supplies components to whatever plays or attaches there.
class IComponentLocator {
public:
    virtual ~IComponentLocator() = default;

    template <class T>
    Engine::Handle<T> AcquireComponent() {
        return AcquireComponent(Base::TypeOf<T>()).template Cast<T>();
    }

protected:
    virtual Engine::Handle<Engine::Component> AcquireComponent(const Base::TypeInfo& componentType) = 0;
};

}  // namespace Quorbit::Hierarchy
