#pragma once

#include "engine/core/component.h"

namespace Engine {

/// Gives every blended renderer on and below its object one sorting order, in place of their own.
class SortingGroup : public Component {
public:
    static void Describe(Base::TypeBuilder<SortingGroup>& type) {
        type.Extends<Component>().Field("sortingOrder", &SortingGroup::sortingOrder);
    }

    /// The order in which something on that object is drawn.
    static int Resolve(const GameObject& object, int ownOrder) {
        const Handle<SortingGroup> group = object.GetComponentInParent<SortingGroup>();
        return group && group->IsEnabled() ? group->sortingOrder : ownOrder;
    }

    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    int sortingOrder = 0;
};

}  // namespace Engine
