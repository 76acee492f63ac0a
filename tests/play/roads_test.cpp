#include <gmock/gmock.h>

#include "base/json.h"
#include "base/maths.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

const Base::Json& Field(const Base::Json& value, std::string_view name) {
    const Base::Json* found = value.Find(name);
    if (!found) throw std::runtime_error("no " + std::string(name));
    return *found;
}

/// The child of that name, or of that path of names from one of the scene's roots.
const Base::Json* FindObject(const Base::Json::Array& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const Base::Json& object : objects) {
        if (Field(object, "name").AsString() != name) continue;
        if (slash == std::string_view::npos) return &object;
        const Base::Json* children = object.Find("children");
        return children ? FindObject(children->AsArray(), path.substr(slash + 1)) : nullptr;
    }
    return nullptr;
}

Base::Vec3 ReadVector(const Base::Json* value) {
    if (!value) return Base::Vec3(0.0f);
    const auto& items = value->AsArray();
    return {static_cast<float>(items[0].AsReal()), static_cast<float>(items[1].AsReal()),
            static_cast<float>(items[2].AsReal())};
}

/// Where the object at that path stands in the world. The roads are laid without turns, which the test insists on.
Base::Vec3 WorldPosition(const Base::Json::Array& roots, std::string_view path) {
    Base::Vec3 position(0.0f);
    for (std::size_t end = path.find('/');; end = path.find('/', end + 1)) {
        const Base::Json* object = FindObject(roots, path.substr(0, end));
        if (!object) throw std::runtime_error("no object " + std::string(path));
        EXPECT_EQ(object->Find("rotation"), nullptr) << path;
        position += ReadVector(object->Find("position"));
        if (end == std::string_view::npos) return position;
    }
}

/// A car that the car park calls appears at its spawn point and then drives the road in from its start: the two are
/// one place, or the car shows for a frame wherever the spawn point happens to be.
/// The camp as it is loaded: with the buildings and scenery that it takes from other files worked in.
class Roads : public EngineTest {
protected:
    const Base::Json& LoadWorld() {
        Engine::GetContentFiles().AddFolder(GetSourceFolder() / "content");
        return Engine::GetContentFiles().GetJson(*Engine::GetContentFiles().Find("scenes/World"));
    }
};

TEST_F(Roads, CarsAppearWhereTheRoadInBegins) {
    const Base::Json& world = LoadWorld();
    const Base::Json::Array& roots = Field(world, "objects").AsArray();
    const Base::Json* carPark = FindObject(roots, "Camp/Car Park");
    ASSERT_NE(carPark, nullptr);
    const Base::Json& components = Field(*carPark, "components");
    const std::string road = Field(Field(components, "CarPark"), "roadEntryPath").AsString();
    const Base::Json* roadObject = FindObject(roots, road);
    ASSERT_NE(roadObject, nullptr) << road;
    const Base::Json& waypoints = Field(Field(Field(*roadObject, "components"), "SplinePath"), "waypoints");
    const Base::Vec3 start = WorldPosition(roots, road) + ReadVector(&waypoints.AsArray().front());

    const Base::Json& spawnPoints = Field(Field(components, "VehicleSpawner"), "spawnTransforms");
    ASSERT_FALSE(spawnPoints.AsArray().empty());
    for (const Base::Json& point : spawnPoints.AsArray()) {
        const Base::Vec3 spawn = WorldPosition(roots, point.AsString());
        EXPECT_LT(glm::distance(spawn, start), 0.5f) << point.AsString() << " lies away from the start of " << road;
    }
}

}  // namespace
}  // namespace Testing
