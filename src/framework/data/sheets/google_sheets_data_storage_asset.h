#pragma once

#include <string>

#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::Google {

/// Marks a field as a spreadsheet's id, or as the id of one of its tabs.
struct GoogleSheetsUrlAttribute : Base::Marker {
    explicit GoogleSheetsUrlAttribute(bool isGid) : gid(isGid) {}
    bool gid;
};

/// Names the online spreadsheet that a sheet is imported from. Fetching it is up to whichever tool listens.
class GoogleSheetsDataStorageAsset : public VantleScriptableObject {
public:
    static void Describe(Base::TypeBuilder<GoogleSheetsDataStorageAsset>& type) {
        using Self = GoogleSheetsDataStorageAsset;
        type.Extends<VantleScriptableObject>()
            .Field("sheetId", &Self::sheetId, GoogleSheetsUrlAttribute(false))
            .Field("masterSheetGid", &Self::masterSheetGid, GoogleSheetsUrlAttribute(true))
            .Field("allowFetch", &Self::allowFetch);
    }

    void FetchSheet(Engine::Handle<Engine::Object> editor) const { FetchSheetCalled.Raise(editor); }

    std::string sheetId;
    std::string masterSheetGid;
    bool busy = false;
    bool allowFetch = false;
    Base::Event<Engine::Handle<Engine::Object>> FetchSheetCalled;
};

}  // namespace Quorbit::Google
