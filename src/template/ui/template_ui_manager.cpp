/*
 * Supplies the parts of the template's UI manager that need no template parameters. Closing a
 * template panel hides it but leaves it loaded, so a later Load can find it by name and set it up
 * again as recycled.
 */
#include "template/ui/template_ui_manager.h"

#include <cstdlib>

#include <cxxabi.h>

#include "framework/data/localisation/template_data_manager.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Template {
namespace {

/// Panels are plain objects that content never names, so the registry does not know them.
std::string GetFullName(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and the mangled name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Engine::Handle<Quorbit::Ui::UiSoundManager> TemplateUiManager::GetSoundManager() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>()->GetUiSoundManager();
}

void TemplateUiManager::SetDataMananger(Engine::Handle<TemplateDataManager> dataManager) {
    SetLocalisationConverter(dataManager);
}

void TemplateUiManager::Close(UiManager::Panel& panel) {
    auto* const reusable = dynamic_cast<Panel*>(&panel);
    if (!reusable) return UiManager::Close(panel);
    // Runs before hiding, so handlers of HasClosed, which the default OnClose raises, still find
    // the panel active.
    reusable->OnClose(true);
    reusable->SceneSetActive(false);
}

void TemplateUiManager::ThrowOtherPanelType(const std::type_info& loaded, const std::type_info& wanted) {
    throw Base::InvalidOperationError("Panel was previously loaded as a: {}: but is now being loaded as a: {}",
                                      GetFullName(loaded), GetFullName(wanted));
}

}  // namespace Template
