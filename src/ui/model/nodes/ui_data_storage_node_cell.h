#pragma once

#include <vector>

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeButton;
class UiDataStorageNodeImage;
class UiDataStorageNodeText;

/// The nodes of one list row, which are cloned and removed with it.
class UiDataStorageNodeCell : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeCell>& type);

    /// This row's copy of one of the template's components, or none.
    template <class T>
    Engine::Handle<T> FindNode(Engine::Handle<T> matching) const {
        return matching ? FindFirst<T>(matching) : nullptr;
    }

    /// Every component that is a T and, when a node is given, matches it.
    template <class T>
    std::vector<Engine::Handle<T>> FindNodes(Engine::Handle<UiDataStorageNode> matching = {}) const {
        std::vector<Engine::Handle<T>> found;
        for (const auto& component : components) {
            if (const auto node = Select<T>(component, matching)) found.push_back(node);
        }
        return found;
    }

    template <class T>
    Engine::Handle<T> FirstComponent() const {
        return FindFirst<T>(nullptr);
    }
    Engine::Handle<UiDataStorageNodeButton> GetFirstButton() const;
    Engine::Handle<UiDataStorageNodeText> GetFirstText() const;
    Engine::Handle<UiDataStorageNodeImage> GetFirstImage() const;

    void OnAddNode(ReferenceMap& referenceMap) override;
    void OnRemoveNode() override;

    std::vector<Engine::Handle<UiDataStorageNode>> components;

private:
    template <class T>
    static Engine::Handle<T> Select(Engine::Handle<UiDataStorageNode> component,
                                    Engine::Handle<UiDataStorageNode> matching) {
        return component && (!matching || component->Matches(matching)) ? component.As<T>() : nullptr;
    }

    template <class T>
    Engine::Handle<T> FindFirst(Engine::Handle<UiDataStorageNode> matching) const {
        for (const auto& component : components) {
            if (const auto node = Select<T>(component, matching)) return node;
        }
        return nullptr;
    }
};

}  // namespace Quorbit::Ui
