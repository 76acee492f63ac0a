/*
 * Enters the template's classes in a type registry, each under a string name. The work is split
 * into two independent functions, so that the caller decides when each group is added. Neither
 * keeps any state: all they touch is the registry passed in.
 */
#include "template/register_types.h"

#include "base/type_registry.h"
#include "framework/data/balance/meta_data_storage_template.h"
#include "template/experiments/game_experiment_manager.h"
#include "template/experiments/idle_template_experiment_manager.h"
#include "template/game_managers/standalone_game_manager.h"
#include "template/initialisers/idle_template_initialiser.h"
#include "template/initialisers/logo_splash.h"
#include "template/initialisers/platform_splash_selector.h"
#include "template/initialisers/restart_initialiser.h"
#include "template/initialisers/standalone_template_initialiser.h"
#include "template/initialisers/tracking_request.h"
#include "template/monetisation/power_ups/ad_power_up_button.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/power_ups/rv_game_object.h"
#include "template/monetisation/power_ups/rv_vehicle.h"
#include "template/monetisation/power_ups/ui_timer_border.h"
#include "template/monetisation/template_piggy_bank_manager.h"
#include "template/ui/template_ui_manager.h"

namespace Template {

// The names leave out the namespace: Game::GameExperimentManager is entered as
// "GameExperimentManager". A class with the same short name in another namespace would therefore
// ask for the same entry. The strings are also separate from the C++ names, so renaming a class
// does not rename its entry.
void RegisterTemplateTypes(Base::TypeRegistry& types) {
    types.Add<IdleTemplateInitialiserData>("IdleTemplateInitialiserData")
        .Add<RestartInitialiser>("RestartInitialiser")
        .Add<StandaloneTemplateInitialiser>("StandaloneTemplateInitialiser")
        .Add<LogoSplash>("LogoSplash")
        .Add<PlatformSplashSelector>("PlatformSplashSelector")
        .Add<TrackingRequest>("TrackingRequest")
        .Add<IdleTemplateExperimentManager>("IdleTemplateExperimentManager")
        .Add<StandaloneExperimentManager>("StandaloneExperimentManager")
        .Add<Game::GameExperimentManager>("GameExperimentManager")
        .Add<Game::StandaloneGameManager>("StandaloneGameManager")
        .Add<TemplateUiManager>("TemplateUiManager");
}

// RVVehicle is abstract, because Arrived and Left are pure virtual, while RVCrate implements both
// and can be created. RVVehicle is entered first, and RVCrate's Describe names it as its base.
void RegisterMonetisationTypes(Base::TypeRegistry& types) {
    types.Add<Game::AdsController>("AdsController")
        .Add<Game::AdPowerUpButton>("AdPowerUpButton")
        .Add<Game::RVGameObject>("RVGameObject")
        .Add<Game::RVVehicle>("RVVehicle")
        .Add<Game::RVCrate>("RVCrate")
        .Add<Game::UiTimerBorder>("UiTimerBorder")
        .Add<TemplatePiggyBankManager>("TemplatePiggyBankManager");
}

}  // namespace Template
