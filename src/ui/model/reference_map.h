#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "ui/model/fwd.h"

namespace Quorbit::Ui {

/// The copies that one clone operation has made so far, by the nodes they were made from.
class ReferenceMap {
public:
    using Node = Engine::Handle<UiDataStorageNode>;

    /// Throws when that node already has a copy.
    void AddMapping(Node originalNode, Node remapNode) { map.Add(originalNode, remapNode); }
    /// In the order they were added.
    std::vector<Node> GetRemappedNodes() const { return map.GetValues(); }

    /// The node's copy, or the node itself when it has none. Throws InvalidCastError when the copy is not a T.
    template <class T>
    Engine::Handle<T> Remap(Engine::Handle<T> originalNode) const {
        TryRemap(originalNode);
        return originalNode;
    }

    template <class T>
    bool TryRemap(Engine::Handle<T>& node) const {
        const Node* copy = node ? map.Find(Node(node)) : nullptr;
        if (copy) node = copy->template Cast<T>();
        return copy != nullptr;
    }

private:
    Base::OrderedMap<Node, Node> map;
};

}  // namespace Quorbit::Ui
