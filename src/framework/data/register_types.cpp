/*
 * Enters classes in a type registry under text names, from files, caches, assets and audio to the
 * data sheets and their localisation rows. It then passes the same registry to the balance,
 * configuration and save steps, so one call covers them too. Nothing is kept here: the registry
 * that the caller hands in holds the whole result.
 */
#include "framework/data/register_types.h"

#include "base/type_registry.h"
#include "framework/data/assets/asset_cache.h"
#include "framework/data/audio/audio_clip_properties.h"
#include "framework/data/audio/audio_manager.h"
#include "framework/data/balance/register_types.h"
#include "framework/data/bundles/asset_bundle_manager.h"
#include "framework/data/bundles/asset_bundle_mapping.h"
#include "framework/data/bundles/asset_mapping.h"
#include "framework/data/bundles/virtual_prefab_child.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/data/configuration/register_types.h"
#include "framework/data/json/data_storage_export_asset.h"
#include "framework/data/localisation/localisation_data_storage.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/register_types.h"
#include "framework/data/sheets/google_sheets_data_storage_asset.h"
#include "framework/data/sheets/sheet_kinds.h"

namespace Quorbit::DataManagement {

void RegisterTypes(Base::TypeRegistry& types) {
    // Each name is the class name without its namespace, so two classes that differ only in
    // namespace would ask for the same one. The name is a separate literal, and renaming a class
    // does not change it.
    types.Add<Io::FileManager>("FileManager");
    types.Add<Cache::CacheManager>("CacheManager");
    types.Add<AssetManager>("AssetManager");
    types.Add<AssetManagement::AssetCache>("AssetCache");
    types.Add<AssetManagement::AssetBundleManager>("AssetBundleManager");
    types.Add<AssetManagement::AssetBundleMapping>("AssetBundleMapping");
    types.Add<Utilities::AssetManagement::AssetMappingStorage>("AssetMappingStorage");
    types.Add<VirtualPrefabManagement::VirtualPrefabChild>("VirtualPrefabChild");
    types.Add<AudioManagement::AudioClipProperties>("AudioClipProperties");
    types.Add<AudioManagement::MusicAudioClipProperties>("MusicAudioClipProperties");
    types.Add<AudioManagement::AudioManager>("AudioManager");
    types.Add<AudioManagement::AudioSourceHandle>("AudioSourceHandle");

    // The general storage, asset and node classes. The localisation classes further down derive
    // from them, and LocalisationDataStorage names DataStorage as its base in Describe.
    types.Add<DataStorage>("DataStorage");
    types.Add<DataStorageAsset>("DataStorageAsset");
    types.Add<DataStorageNode>("DataStorageNode");
    types.Add<Json::DataStorageExportAsset>("DataStorageExportAsset");
    types.Add<ApplicationDataStorage>("ApplicationDataStorage");
    types.Add<ApplicationDataStorageAsset>("ApplicationDataStorageAsset");
    types.Add<ConfigurationDataStorage>("ConfigurationDataStorage");
    types.Add<ConfigurationDataStorageAsset>("ConfigurationDataStorageAsset");
    types.Add<MetaDataStorage>("MetaDataStorage");
    types.Add<MetaDataStorageAsset>("MetaDataStorageAsset");
    types.Add<Google::GoogleSheetsDataStorageAsset>("GoogleSheetsDataStorageAsset");

    types.Add<Template::TemplateDataManager>("TemplateDataManager");
    types.Add<LocalisationDataStorage>("LocalisationDataStorage");
    types.Add<LocalisationDataStorageAsset>("LocalisationDataStorageAsset");
    // LocalisationDataStorageBaseNode, the parent of both row classes, is not entered. Its
    // constructor is protected, so it exists only as part of a derived row.
    types.Add<LocalisationDataStorageLanguage>("LocalisationDataStorageLanguage");
    types.Add<LocalisationDataStorageNode>("LocalisationDataStorageNode");
    // These tab classes add no fields to LocalisationDataStorageNode. Their own entries are what
    // gives each tab a name here, so a new tab class needs a line of its own as well.
    types.Add<LocalisationBuildings>("LocalisationBuildings");
    types.Add<LocalisationClasses>("LocalisationClasses");
    types.Add<LocalisationFTUE>("LocalisationFTUE");
    types.Add<LocalisationModifiers>("LocalisationModifiers");
    types.Add<LocalisationVideoRewards>("LocalisationVideoRewards");
    types.Add<LocalisationWorlds>("LocalisationWorlds");
    types.Add<LocalisationZones>("LocalisationZones");

    // These steps belong to the Template namespace and add to the same registry.
    Template::RegisterBalanceTypes(types);
    Template::RegisterConfigurationTypes(types);
    Template::RegisterSaveTypes(types);
}

}  // namespace Quorbit::DataManagement
