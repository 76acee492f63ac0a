#pragma once

#include <utility>
#include <vector>

#include "base/type_info.h"

/// What authoring tools may ask about nodes and populators. The game itself reads none of it.
namespace Quorbit::Ui {

class ISerialisationControl {
public:
    virtual ~ISerialisationControl() = default;

    virtual bool GetAllowPrefabReferences() const = 0;
};

/// The kinds of node that a field accepts.
struct UiDataStorageNodeFilterAttribute : Base::Marker {
    explicit UiDataStorageNodeFilterAttribute(std::vector<const Base::TypeInfo*> types) : typeList(std::move(types)) {}
    std::vector<const Base::TypeInfo*> typeList;
};

// How a populator's field is treated when its object is saved as a template.
struct ExtendedAttribute : Base::Marker {};
struct IgnorePrefabSerialisationAttribute : ExtendedAttribute {};
struct NullPrefabSerialisationAttribute : ExtendedAttribute {};

}  // namespace Quorbit::Ui
