#include <functional>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Base::Json;

const fs::path& Content() {
    static const fs::path content = GetSourceFolder() / "content";
    return content;
}

const Json& Read(const std::string& file) {
    static std::map<std::string, Json> read;
    auto found = read.find(file);
    if (found == read.end()) {
        found = read.emplace(file, Json::ParseWithComments(Base::ReadFile(Content() / (file + ".jsonc")))).first;
    }
    return found->second;
}

/// An object of a scene as it is made: one placed from a prefab has the prefab's name, keys, components and children
/// too.
struct Object {
    const Json* own = nullptr;
    const Json* prefab = nullptr;

    std::vector<Object> Children() const {
        std::vector<Object> children;
        for (const Json* source : {prefab, own}) {
            const Json* list = source ? source->Find("children") : nullptr;
            if (!list) continue;
            for (const Json& child : list->AsArray()) children.push_back(Make(child));
        }
        return children;
    }

    /// One of the object's own keys, such as "layer": as it is placed, or else as its prefab has it.
    const Json* Key(std::string_view key) const {
        const Json* found = own->Find(key);
        return found || !prefab ? found : prefab->Find(key);
    }

    std::string Name() const { return Key("name")->AsString(); }

    const Json* Component(std::string_view type) const {
        for (const Json* source : {own, prefab}) {
            const Json* components = source ? source->Find("components") : nullptr;
            const Json* found = components ? components->Find(type) : nullptr;
            if (found && !found->IsNull()) return found;
        }
        return nullptr;
    }

    bool HasComponent(const std::function<bool(const std::string&)>& match) const {
        for (const Json* source : {own, prefab}) {
            const Json* components = source ? source->Find("components") : nullptr;
            if (!components) continue;
            for (const auto& [type, value] : components->AsObject()) {
                if (!value.IsNull() && match(type)) return true;
            }
        }
        return false;
    }

    /// This object and every object below it.
    void Visit(const std::function<void(const Object&)>& visit) const {
        visit(*this);
        for (const Object& child : Children()) child.Visit(visit);
    }

    std::optional<Object> Find(std::string_view path) const {
        if (path == "." || path.empty()) return *this;
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        for (const Object& child : Children()) {
            if (child.Name() != name) continue;
            return slash == std::string_view::npos ? std::optional(child) : child.Find(path.substr(slash + 1));
        }
        return std::nullopt;
    }

    static Object Make(const Json& value) {
        const Json* from = value.Find("from");
        return {&value, from ? &Read(from->AsString()) : nullptr};
    }
};

Object Root(const std::string& scene, std::string_view name) {
    for (const Json& object : Read("scenes/" + scene).Find("objects")->AsArray()) {
        if (Object::Make(object).Name() == name) return Object::Make(object);
    }
    throw std::runtime_error("the scene has no " + std::string(name));
}

const char* const BuildingTypes[] = {"Building", "CarPark", "RecruitEntrance", "RecruitGraduationBuilding"};

const Json& BuildingOf(const Object& object) {
    for (const char* type : BuildingTypes) {
        if (const Json* found = object.Component(type)) return *found;
    }
    throw std::runtime_error(object.Name() + " is no building");
}

bool IsStation(const std::string& type) {
    return type == "Queue" || type.ends_with("Activity");
}
bool IsSpawner(const std::string& type) {
    return type.ends_with("Spawner");
}

/// Every building that the controller lists can be tapped, shows a popup that can buy and close whether it is locked
/// or not, and turns the view to its own close-up, which lies outside both trees so that it outlives the swap. No
/// level switches off a station or queue, nor switches a spawner at all, and every object that a level names exists.
TEST(Wiring, EveryBuildingCanBeTappedOpensAPopupWithAWayOutAndNamesWhatItHas) {
    const Object camp = Root("World", "Camp");
    const Json& controller = *camp.Component("BuildingsController");
    std::set<std::string> areas;
    for (const Json& path : controller.Find("buildings")->AsArray()) {
        SCOPED_TRACE(path.AsString());
        const std::optional<Object> found = camp.Find(path.AsString());
        ASSERT_TRUE(found);
        const Object& building = *found;
        const Json& settings = BuildingOf(building);
        areas.insert(settings.Find("areaId")->AsString());

        const Json* layer = building.Key("layer");
        EXPECT_TRUE(layer && layer->IsInteger() && layer->AsInteger() == 14);
        EXPECT_NE(building.Component("BoxCollider"), nullptr);
        const Json* entrance = settings.Find("entrance");
        EXPECT_TRUE(entrance && building.Find(entrance->AsString()));

        for (const char* tree : {"lockedParent", "unlockedParent"}) {
            SCOPED_TRACE(tree);
            const std::optional<Object> parent = building.Find(settings.Find(tree)->AsString());
            ASSERT_TRUE(parent);
            int menus = 0;
            int cameras = 0;
            parent->Visit([&](const Object& object) {
                if (object.Component("VirtualCamera")) ++cameras;
                if (!object.Component("BuildingMenu")) return;
                ++menus;
                EXPECT_TRUE(object.Find("Canvas/Panel/Buy")) << object.Name();
                EXPECT_TRUE(object.Find("Canvas/Panel/Close")) << object.Name();
            });
            EXPECT_EQ(menus, 1);
            EXPECT_EQ(cameras, 0);
        }
        int closeUps = 0;
        for (const Object& child : building.Children()) closeUps += child.Component("VirtualCamera") != nullptr;
        EXPECT_EQ(closeUps, 1);

        const Json* upgrade = settings.Find("upgrade");
        const Json* levels = upgrade ? upgrade->Find("upgradeLevels") : nullptr;
        for (const Json& level : levels ? levels->AsArray() : Json::Array{}) {
            for (const char* list : {"enableList", "disableList"}) {
                const Json* named = level.Find(list);
                for (const Json& item : named ? named->AsArray() : Json::Array{}) {
                    SCOPED_TRACE(fmt::format("{} {}", list, item.AsString()));
                    const std::optional<Object> target = building.Find(item.AsString());
                    ASSERT_TRUE(target);
                    target->Visit([&](const Object& object) {
                        EXPECT_FALSE(object.HasComponent(IsSpawner)) << object.Name();
                        if (std::string_view(list) == "disableList") {
                            EXPECT_FALSE(object.HasComponent(IsStation)) << object.Name();
                        }
                    });
                }
            }
        }
    }
    // Every area of the balance sheet is a building of the camp.
    std::set<std::string> rows;
    const Json& sheet = *Read("Data/balance").Find("components")->Find("MetaDataStorageIdle")->Find("asset");
    for (const Json& row : sheet.Find("rows")->Find("MetaDataStorageIdleAreasList")->AsArray()) {
        rows.insert(row.Find("areaId")->AsString());
    }
    EXPECT_EQ(areas, rows);
    EXPECT_EQ(areas.size(), 15u);
}

/// The arrow points at the cheapest building still locked, so the controller lists them by rising price; the
/// headquarters, the way in and out, the car park and the first training are there from the start.
TEST(Wiring, BuildingsAreListedByRisingPriceAndTheFirstOnesStartUnlocked) {
    const Object camp = Root("World", "Camp");
    double previous = 0;
    std::set<std::string> unlocked;
    for (const Json& path : camp.Component("BuildingsController")->Find("buildings")->AsArray()) {
        const Json& settings = BuildingOf(*camp.Find(path.AsString()));
        const Json* atStart = settings.Find("overrideUnlockedAtStart");
        if (atStart && atStart->AsBool()) {
            unlocked.insert(settings.Find("areaId")->AsString());
            EXPECT_EQ(previous, 0) << path.AsString() << " comes after a building with a price";
            continue;
        }
        const double price = settings.Find("overrideUnlockCost")->AsReal();
        EXPECT_GT(price, previous) << path.AsString();
        previous = price;
    }
    EXPECT_EQ(unlocked, (std::set<std::string>{"Area_CarPark_01", "Entrance", "Area_Master", "Area_Worker_Exit",
                                               "Area_Recruit_01"}));
}

/// Money comes only from characters at work, so every level that can be bought switches on a place to work: a
/// station, or a space that lets one more car bring its workers. Looks alone come with a level that pays, or with
/// the building itself.
TEST(Wiring, EveryLevelBoughtSwitchesOnSomewhereToWork) {
    const auto isWorkplace = [](const std::string& type) {
        return type.ends_with("Activity") || type == "CarParkSpace";
    };
    const Object camp = Root("World", "Camp");
    int bought = 0;
    for (const Json& path : camp.Component("BuildingsController")->Find("buildings")->AsArray()) {
        const Object building = *camp.Find(path.AsString());
        const Json* upgrade = BuildingOf(building).Find("upgrade");
        const Json* levels = upgrade ? upgrade->Find("upgradeLevels") : nullptr;
        const Json::Array& list = levels ? levels->AsArray() : Json::Array{};
        for (std::size_t level = 1; level < list.size(); ++level) {
            ++bought;
            bool works = false;
            const Json* enabled = list[level].Find("enableList");
            for (const Json& item : enabled ? enabled->AsArray() : Json::Array{}) {
                if (const std::optional<Object> target = building.Find(item.AsString())) {
                    target->Visit([&](const Object& object) { works = works || object.HasComponent(isWorkplace); });
                }
            }
            EXPECT_TRUE(works) << path.AsString() << " level " << level;
        }
    }
    EXPECT_GE(bought, 30);
}

/// A queue that leads nowhere on one side holds its character for good, so both ways out of every queue of every
/// graph lead on to a node.
TEST(Wiring, BothWaysOutOfEveryQueueOfEveryGraphLeadOn) {
    int queues = 0;
    for (const auto& entry : fs::directory_iterator(Content() / "Graphs")) {
        SCOPED_TRACE(entry.path().filename().string());
        const Json& graph = Read("Graphs/" + entry.path().stem().string());
        const Json::Array& nodes = graph.Find("nodes")->AsArray();
        std::set<std::string> names;
        for (const Json& node : nodes) {
            if (const Json* name = node.IsObject() ? node.Find("name") : nullptr) names.insert(name->AsString());
        }
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const Json* kind = nodes[index].IsString() ? &nodes[index] : nodes[index].Find("do");
            if (kind->AsString() != "JoinQueue") continue;
            ++queues;
            for (const char* port : {"True", "False"}) {
                const Json* named = nodes[index].IsObject() ? nodes[index].Find(port) : nullptr;
                if (named) {
                    EXPECT_TRUE(named->IsString() && names.contains(named->AsString())) << port;
                } else {
                    EXPECT_LT(index + 1, nodes.size()) << port;
                }
            }
        }
    }
    EXPECT_GE(queues, 2);
}

}  // namespace
}  // namespace Testing
