#pragma once

#include <string>

#include "support/game/game_test.h"

namespace Testing {

/// The whole game on a camp of three grounds, where recruits and workers walk, queue and pay: a drill ground whose only
/// building, the gym, is still locked; a staff ground with an open workshop for workers; and a training ground with
/// one open range for anyone.
class SmallCampTest : public GameTest {
protected:
    SmallCampTest() {
        AddContentFolder("world");
        SetRows("Data/balance", R"("MetaDataStorageIdleAreasList": [
            { "areaId": "Area_Recruit_01", "defaultUnlock": true },
            { "areaId": "Area_Recruit_02", "defaultUnlock": false },
            { "areaId": "Area_Worker_01", "defaultUnlock": true } ])");
        SetCamp();
    }

    /// The field and the camp, and after them these root objects, each led by a comma.
    void SetCamp(const std::string& moreObjectsJson = "") {
        SetWorld(R"([
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": {} }, "children": [
              { "name": "Drill", "components": { "BuildingGroup": { "characterType": "Both" } }, "children": [
                { "name": "Gym", "components": { "Building": { "areaId": "Area_Recruit_02",
                                                               "characterTypeTarget": "Recruit" } } } ] },
              { "name": "Staff", "components": { "BuildingGroup": { "characterType": "Worker" } }, "children": [
                { "name": "Workshop", "components": { "Building": { "areaId": "Area_Worker_01",
                                                                    "characterTypeTarget": "Worker" } } } ] },
              { "name": "Training", "components": { "BuildingGroup": { "characterType": "Both" } }, "children": [
                { "name": "Range", "components": { "Building": { "areaId": "Area_Recruit_01",
                                                                 "characterTypeTarget": "Both" } } } ] } ] })" +
                 moreObjectsJson + "]");
    }
};

}  // namespace Testing
