/*
 * Declares data classes that give panel code typed handles to UI nodes, along with selectors
 * specialised on the template's enumerations. Each panel class derives from UiDataStorageNodePanel
 * and pairs its public members with a static Describe that takes a type builder for that same
 * class. The handles have no initialisers here, so they must be bound before panel code follows
 * them. None of these classes declares logic for loading, setting up or closing a panel.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/configuration/runtime_configuration.h"
#include "template/game_managers/game_manager_enums.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_canvas_group.h"
#include "ui/model/nodes/input/ui_data_storage_node_input.h"
#include "ui/model/nodes/input/ui_data_storage_node_slider.h"
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/model/nodes/layout/layout_nodes.h"
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"
#include "ui/model/values/shared_value_nodes.h"

// The nodes of the template's small panels, and the selectors over its enumerations.
namespace Template {

// Adds nothing to the enumeration selector it derives from. As a class of its own rather than an
// alias, it is a distinct type that a handle can name, as UiDataPanelInGame::bannerSelector does.
class UiDataStorageNodeSelectorBannerSetting
    : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<RuntimeConfiguration::BannerSetting> {};
class UiDataStorageNodeSelectorDebugMenuMode : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<DebugMenuMode> {
};
// The enumeration is part of the base's type, so this selector and the one for DebugMenuMode have
// different UiDataStorageNodeSelectorEnumeration bases and cannot stand in for each other.
class UiDataStorageNodeSelectorGdprMode : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<GdprMode> {};

/// A sprite that is looked up by its name.
class UiDataStorageNodeNamedSpriteValue : public Quorbit::Ui::UiDataStorageNodeSpriteValue {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& type);

    /// The base's name, then the sprite's name in brackets.
    std::string GetDisplayName(int index, const List& nodeList) const override;

    // Serves both as the lookup key and as the bracketed part of GetDisplayName, so a change to it
    // also changes the label. It is empty until it is set.
    std::string spriteName;
};

namespace PanelNodes {
// An alias and not a new type: Node<X> and Engine::Handle<X> are interchangeable, which is why
// UiDataPanelBusy and UiDataPanelOverlay can spell their handles out. A handle can turn null when
// its node goes, a property ElementValue relies on, so holding one does not prove that the node
// still exists.
template <class T>
using Node = Engine::Handle<T>;
using Button = Node<Quorbit::Ui::UiDataStorageNodeButton>;
using Canvas = Node<Quorbit::Ui::UiDataStorageNodeCanvas>;
using Text = Node<Quorbit::Ui::UiDataStorageNodeText>;
using RawText = Node<Quorbit::Ui::UiDataStorageNodeRawText>;
using NumberText = Node<Quorbit::Ui::UiDataStorageNodeNumberText>;
using Toggle = Node<Quorbit::Ui::UiDataStorageNodeSelectorToggle>;
using Switch = Node<Quorbit::Ui::UiDataStorageNodeSwitch>;
using Animate = Node<Quorbit::Ui::UiDataStorageNodeAnimate>;
using List = Node<Quorbit::Ui::UiDataStorageNodeList>;
using Cell = Node<Quorbit::Ui::UiDataStorageNodeCell>;
}  // namespace PanelNodes

class UiDataPanelBonus : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    // The builder is typed on this exact class. C++ does not list members by itself, so declaring
    // a new handle below does not describe it; UiDataPanelLoadingScreen::Describe shows the form,
    // with one Field call for each member.
    static void Describe(Base::TypeBuilder<UiDataPanelBonus>& type);

    PanelNodes::Canvas rootCanvas;
    PanelNodes::Animate bonusAnimate;
    PanelNodes::Button closeButton;
    PanelNodes::Button proceedButton;
};

class UiDataPanelBusy : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelBusy>& type);

    Engine::Handle<Quorbit::Ui::UiDataStorageNodeCanvas> rootCanvas;
    // Image nodes have no alias in PanelNodes; the canvas and text handles around this one have
    // the same types as PanelNodes::Canvas and PanelNodes::Text.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> backgroundImage;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> messageText;
};

class UiDataPanelOverlay : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelOverlay>& type);

    // Separate from debugBannerEnable and messageEnable, and nothing in this class links the
    // three, so changing one handle's node implies nothing about the others.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> bannerEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> bannerBackgroundImage;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> debugBannerEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> messageEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> messageTitleText;
    // The body is a RawText node while the title and the button label are Text nodes. The classes
    // differ, so code written for one handle type may not fit the other.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeRawText> messageBodyText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> messageButtonText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> messageButton;
};

class UiDataPanelDebugMenu : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelDebugMenu>& type);

    PanelNodes::Node<UiDataStorageNodeSelectorDebugMenuMode> modeSelector;
    PanelNodes::Cell debugButtonCell;
    PanelNodes::List debugButtonList;
    PanelNodes::Button debugButton;
    PanelNodes::RawText debugButtonText;
    PanelNodes::RawText debugFPSText;
    PanelNodes::RawText debugTestText;
    PanelNodes::RawText debugInfoText;
    PanelNodes::Button debugCloseButton;
    // The Toggle alias stands for UiDataStorageNodeSelectorToggle, not for
    // UiDataStorageNodeToggle.
    PanelNodes::Toggle debugInputToggle;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeInput> debugInput;
    PanelNodes::RawText debugInputText;
    PanelNodes::Button debugInputCancelButton;
    PanelNodes::Button debugInputAcceptButton;
    PanelNodes::Toggle debugSliderToggle;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeSlider> debugInputSlider;
    // The three number texts are nodes apart from the slider, and nothing in this class ties their
    // values to it.
    PanelNodes::NumberText debugSliderMin;
    PanelNodes::NumberText debugSliderMax;
    PanelNodes::NumberText debugSliderProgress;
    PanelNodes::Button debugSliderCancelButton;
    PanelNodes::Button debugSliderAcceptButton;
};

class UiDataPanelGdpr : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelGdpr>& type);

    // A single panel class covers the whole of GdprMode, so the members below are declared
    // together whatever the mode is. A handle's presence here says nothing about whether its node
    // is showing.
    PanelNodes::Node<UiDataStorageNodeSelectorGdprMode> modeSelector;
    PanelNodes::Animate fadeAnimate;
    PanelNodes::Button acceptButton;
    PanelNodes::Button rejectButton;
    PanelNodes::Button closeButton;
    PanelNodes::Button settingsButton;
    PanelNodes::Switch ageSwitch;
    PanelNodes::Switch analyticsSwitch;
    PanelNodes::Switch adsSwitch;
    PanelNodes::Button informationButton;
    PanelNodes::Button forgetButton;
    PanelNodes::Button accessButton;
    PanelNodes::Button backButton;
    PanelNodes::Text accessTitleText;
    PanelNodes::Button nameButton;
    PanelNodes::RawText nameText;
    PanelNodes::Button emailButton;
    PanelNodes::RawText emailText;
    PanelNodes::Button sendButton;
    PanelNodes::RawText idfaText;
    PanelNodes::Button policyButton;
    PanelNodes::Button partnerButton;
    // Both platforms' buttons are declared without a preprocessor condition, so the class has the
    // same members on iOS and Android.
    PanelNodes::Button iosResetButton;
    PanelNodes::Button androidResetButton;
    // Despite the different suffix, this and attSelector are Toggle handles; only modeSelector and
    // deviceSelector use other selector classes.
    PanelNodes::Toggle limitedSelector;
    PanelNodes::Toggle attSelector;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeSelectorDevice> deviceSelector;
    PanelNodes::Button deviceSettingsButton;
    PanelNodes::Switch ccpaAllowSaleSwitch;
    // These three are plain strings, not node handles, and each new instance starts with the
    // English defaults. Assigning one raises no event, unlike setting a DataValue slot.
    std::string webClose = "Close";
    // Both this and deleteTitle are kept, though accessTitleText is the only title handle in the
    // class.
    std::string accessTitle = "Access my data";
    std::string deleteTitle = "Delete my data";
};

// A sibling of UiDataPanelGdpr, not a subclass, so its closeButton and settingsButton are separate
// from the members of the same names there.
class UiDataPanelGdprBanner : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelGdprBanner>& type);

    PanelNodes::Canvas rootCanvas;
    PanelNodes::Button closeButton;
    PanelNodes::Button settingsButton;
};

class UiDataPanelInGame : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelInGame>& type);

    // The choice goes through one selector instead of a handle for each setting, so a new
    // BannerSetting value needs no new member here.
    PanelNodes::Node<UiDataStorageNodeSelectorBannerSetting> bannerSelector;
};

class UiDataPanelStreak : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelStreak>& type);

    PanelNodes::Button backButton;
    PanelNodes::Button streakButton;
    PanelNodes::Button uploadButton;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeTransform> gamesSectionTransform;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeAspectRatioFitter> aspectRatioFitter;
    PanelNodes::List pageList;
    PanelNodes::List gridList;
    PanelNodes::Cell gameCell;
    // The number and the wording are separate nodes, so one can change without the other being
    // rebuilt.
    PanelNodes::NumberText streakDayCount;
    PanelNodes::Text streakDaysText;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeImage> gameIcon;
    PanelNodes::NumberText gameHighScore;
    PanelNodes::Button gameButton;
    // Written out because PanelNodes::Toggle names the selector node; using the alias here would
    // change the handle's type.
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeToggle> gamePlayedToggle;
};

class UiDataPanelTips : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelTips>& type);

    PanelNodes::Canvas rootCanvas;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeCanvasGroup> rootCanvasGroup;
    PanelNodes::Button tapButton;
    PanelNodes::Text titleText;
    PanelNodes::Text bodyText;
    // This and pageCount share a type, as do titleSelector and pageSelector, so the compiler will
    // not notice if either pair is swapped.
    PanelNodes::NumberText pageNumber;
    PanelNodes::NumberText pageCount;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeSelectorIndex> titleSelector;
    PanelNodes::Node<Quorbit::Ui::UiDataStorageNodeSelectorIndex> pageSelector;
};

}  // namespace Template
