#pragma once

#include "framework/runtime/fwd.h"

/// For headers that only refer to the UI model's classes.
namespace Quorbit::Ui {

class InputBlocker;
class ReferenceMap;
class UiDataStorage;
class UiDataStorageAsset;
class UiDataStorageNode;
class UiDataStorageNodeAnimate;
class UiDataStorageNodeList;
class UiManager;
class UiManagerPanel;
class UiPanel;
class UiPopulator;

}  // namespace Quorbit::Ui
