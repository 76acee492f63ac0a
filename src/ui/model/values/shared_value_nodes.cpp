/*
 * Works out the texts of application constants and the colour that a language-dependent node
 * gives. After loading, entryList is indexed by lower-case language in map. A read then asks
 * GetLanguage for the current language and looks for its entry, falling back to the node's shared
 * reference, its override and its own value, in that order.
 */
#include "ui/model/values/shared_value_nodes.h"

#include "base/text.h"
#include "engine/core/machine/application.h"
#include "framework/data/localisation/locale.h"
#include "framework/data/localisation/localisation_converter.h"
#include "framework/utilities/device/application_info.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

using LocalisedColour = UiDataStorageNodeLocalisedColourValue;

std::string UiDataStorageNodeConstantStringValue::GetAssignedText() {
    const auto& application = Engine::Service<Engine::Application>();
    switch (value) {
        case ConstantValue::ApplicationName: return application.GetProductName();
        case ConstantValue::Version: return application.GetVersion() + ApplicationInfo::GetBuildNumberSuffix();
    }
    // Reached just when value lies outside the two named kinds, as both cases above return.
    throw Base::NotImplementedError("{} is not yet supported", Base::NameOf(value));
}

void LocalisedColour::Entry::Describe(Base::TypeBuilder<Entry>& type) {
    type.Field("language", &Entry::language, Base::Required)
        .Field("value", &Entry::value)
        .Field("used", &Entry::used)
        .Field("reference", &Entry::reference);
}

const Base::Color& LocalisedColour::Entry::GetAssignedColour() const {
    // A linked colour beats the entry's own value, which serves while the link is missing or
    // unassigned.
    return reference && reference->IsAssigned() ? reference->GetAssignedValue() : value;
}

void LocalisedColour::Describe(Base::TypeBuilder<LocalisedColour>& type) {
    type.Extends<UiDataStorageNodeColourValue>()
        .Field("reference", &LocalisedColour::reference)
        .Field("entryList", &LocalisedColour::entryList);
}

void LocalisedColour::OnAfterDeserialise() {
    UiDataStorageNodeColourValue::OnAfterDeserialise();
    // Loading again starts from an empty index, so no place from an earlier entryList survives.
    map.Clear();
    for (std::size_t place = 0; place < entryList.size(); ++place)
        map.Set(Base::ToLower(entryList[place].language), place);
}

std::string LocalisedColour::GetLanguage() const {
    // The converter is asked for just when there is a manager; without either, the locale decides.
    const auto converter = GetManager() ? GetLocalisationConverter() : nullptr;
    return converter ? converter->GetLanguage() : Locale::GetLanguage();
}

const LocalisedColour::Entry* LocalisedColour::FindEntry() const {
    const std::size_t* place = map.Find(GetLanguage());
    return place ? &entryList.at(*place) : nullptr;
}

bool LocalisedColour::IsAssigned() const {
    // An entry for the language decides alone: with used false and no assigned reference, the node
    // is unassigned even if the fallback reference has a colour.
    if (const Entry* entry = FindEntry()) return entry->IsAssigned();
    return reference ? reference->IsAssigned() : UiDataStorageNodeColourValue::IsAssigned();
}

const Base::Color& LocalisedColour::GetValue() const {
    if (const Entry* entry = FindEntry(); entry && entry->IsAssigned()) return entry->GetAssignedColour();
    if (reference && reference->IsAssigned()) return reference->GetAssignedValue();
    return overrideValue ? *overrideValue : value;
}

}  // namespace Quorbit::Ui
