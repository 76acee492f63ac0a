/*
 * Enters the selector base, its concrete kinds and SelectorAnimator in the type registry, each
 * under a string that repeats its C++ class name. It is one function with one chained expression
 * and keeps no state of its own; the registry passed in receives all the entries.
 */
#include "ui/populators/selectors/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/selectors/animation_selector.h"
#include "ui/populators/selectors/animator_selectors.h"
#include "ui/populators/selectors/prefab_selector.h"
#include "ui/populators/selectors/simple_selectors.h"
#include "ui/populators/selectors/text_selectors.h"
#include "ui/populators/selectors/ui_selector_populator_scroll_view.h"

namespace Quorbit::Ui {

void RegisterSelectorPopulatorTypes(Base::TypeRegistry& types) {
    // The names are plain strings, so renaming a class does not rename its entry; the two have to
    // be changed together. Text selectors are entered as the four concrete classes, not as the
    // templates they derive from. A new kind needs its header included above and one more Add in
    // this chain.
    types.Add<UiSelectorPopulator>("UiSelectorPopulator")
        .Add<UiSelectorPopulatorEnable>("UiSelectorPopulatorEnable")
        .Add<UiSelectorPopulatorAlpha>("UiSelectorPopulatorAlpha")
        .Add<UiSelectorPopulatorImage>("UiSelectorPopulatorImage")
        .Add<UiSelectorPopulatorImageColour>("UiSelectorPopulatorImageColour")
        .Add<UiSelectorPopulatorSlide>("UiSelectorPopulatorSlide")
        .Add<UiParticleSelectorActivatePopulator>("UiParticleSelectorActivatePopulator")
        .Add<UiSelectorPopulatorAnimation>("UiSelectorPopulatorAnimation")
        .Add<UiSelectorPopulatorAnimator>("UiSelectorPopulatorAnimator")
        .Add<UiSelectorPopulatorBoolAnimator>("UiSelectorPopulatorBoolAnimator")
        .Add<SelectorAnimator>("SelectorAnimator")
        .Add<UiSelectorPopulatorScrollView>("UiSelectorPopulatorScrollView")
        .Add<UiSelectorPopulatorText>("UiSelectorPopulatorText")
        .Add<UiSelectorPopulatorRawText>("UiSelectorPopulatorRawText")
        .Add<UiSelectorPopulatorLettrix>("UiSelectorPopulatorLettrix")
        .Add<UiSelectorPopulatorRawLettrix>("UiSelectorPopulatorRawLettrix")
        .Add<UiSelectorPopulatorPrefab>("UiSelectorPopulatorPrefab");
}

}  // namespace Quorbit::Ui
