/*
 * Gives each tab of the template's texts a type of its own, so code can tell by type which tab a
 * row belongs to. The classes have empty bodies: what they hold and do comes from SheetRowOf,
 * which is given the storage node, the row class itself and the tab's name.
 */
#pragma once

#include "framework/data/localisation/localisation_rows.h"
#include "framework/data/sheets/sheet_attributes.h"

// A row class for each tab of the template's texts.
namespace Template {

// The class passes itself to its base, which makes each base a distinct type. It is still
// incomplete at that point, so the base can name it but cannot need its size while being
// instantiated.
class LocalisationChangelog
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                 LocalisationChangelog, "Changelog"> {};
class LocalisationCustomItems
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                 LocalisationCustomItems, "CustomItems"> {};
// The tab's name is a template argument, so GDPR and Gdpr would make two different base types.
class LocalisationGdpr
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode, LocalisationGdpr,
                                                 "GDPR"> {};
class LocalisationIap : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                                   LocalisationIap, "IAP"> {};
class LocalisationIdle
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode, LocalisationIdle,
                                                 "Idle"> {};
class LocalisationLoading
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                 LocalisationLoading, "Loading"> {};
// The tab is called Notifications, which cannot be worked out from the class name; a renamed tab
// has to be changed in this argument.
class LocalisationLocalNotifications
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                 LocalisationLocalNotifications, "Notifications"> {};
class LocalisationShared
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                 LocalisationShared, "Shared"> {};
class LocalisationTemplate
    : public Quorbit::DataManagement::SheetRowOf<Quorbit::DataManagement::LocalisationDataStorageNode,
                                                 LocalisationTemplate, "Template"> {};

}  // namespace Template
