#pragma once

#include "framework/data/localisation/localisation_rows.h"

// A row class for each tab of the template's texts.
namespace Template {

class LocalisationChangelog : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationCustomItems : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationGdpr : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationIap : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationIdle : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationLoading : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationLocalNotifications : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationShared : public Quorbit::DataManagement::LocalisationDataStorageNode {};
class LocalisationTemplate : public Quorbit::DataManagement::LocalisationDataStorageNode {};

}  // namespace Template
