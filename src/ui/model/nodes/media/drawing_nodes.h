/*
 * Declares four sibling nodes that hold values and a static Describe, with no logic of their own.
 */
#pragma once

#include "ui/model/ui_data_storage_node.h"

// Nodes that only carry settings to the component they are named after.

namespace Quorbit::Ui {

class UiDataStorageNodeCanvas : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeCanvas>& type);

    BooleanValue disabled;
    BooleanValue enableSorting;
    // Independent of enableSorting, so an order can be kept while sorting is off.
    IntegerValue sortOrder;
};

class UiDataStorageNodeSortingGroup : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeSortingGroup>& type);

    IntegerValue sortingOrder;
};

class UiDataStorageNodeOutline : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeOutline>& type);

    ColourValue colour;
};

// Has the same shape as the outline node but is an unrelated type, so neither can stand in for the
// other.
class UiDataStorageNodeParticles : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeParticles>& type);

    ColourValue colour;
};

}  // namespace Quorbit::Ui
