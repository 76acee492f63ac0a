/*
 * Builds models from short JSON shapes and checks the resulting meshes by measuring them: signed
 * volume, normals, bounds, colours and bones. Each build goes through the content files and the
 * resource loader, so errors pass the same way as for a real file. The volume and winding helpers
 * serve both solids and flat shapes, and the winding check also covers the coarser far level. The
 * last test sets up a mesh by hand to check what its setters refuse.
 */
#include "engine/render/model/model.h"

#include <numbers>

#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Color;
using Base::Vec3;

class ModelTest : public Testing::EngineTest {
protected:
    // Shapes name their colours from this palette, so "grass" is green and "sea" is blue.
    ModelTest() {
        AddContent("palette", R"({ "type": "Palette", "colors": { "grass": "#00ff00", "sea": "#0000ff" } })");
    }

    Handle<Model> Build(const std::string& shapes) {
        // The counter gives each model a path of its own, so that no build is answered with an
        // earlier one. The prefix also matters: the test of mistakes looks for "Models/model" in
        // the message.
        const std::string path = fmt::format("Models/model{}", ++modelCount);
        AddContent(path, R"({ "type": "Model", "shapes": [)" + shapes + "] }");
        return GetResources().Load<Model>(path);
    }

private:
    int modelCount = 0;
};

/// True only of a closed surface whose triangles all face outwards; the apex lies off every face, so none can be
/// missed.
float VolumeOf(const MeshData& mesh) {
    const auto corner = [&](std::size_t i) {
        return mesh.positions.at(mesh.triangles.at(i)) - Vec3(0.7f, -1.3f, 0.4f);
    };
    // Sums the tetrahedra between the apex and each triangle. A triangle that faces away from the
    // apex adds volume and one that faces it takes volume away, so the parts outside a closed
    // solid cancel out.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

void ExpectNormalsMatchWinding(const MeshData& mesh) {
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.positions.at(mesh.triangles.at(i + offset)); };
        // The order of the corners gives the side that a triangle faces. The stored normal may
        // lean up to about 25 degrees from it, as smooth shading needs. A triangle without area
        // has no direction and fails as well.
        const Vec3 front = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        ASSERT_GT(glm::dot(front, mesh.normals.at(mesh.triangles[i])), 0.9f);
    }
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // The volumes follow from plain geometry. Four sides make a square section of 2 * r * r: the
    // cylinder has 2 * 2 = 4, the rod 0.5 * (2 + 3) = 2.5, the torus 0.5 * 4 Pi = 2 Pi. A taper of
    // 0 makes a pyramid, 27 / 3 = 9, and leaning does not change that. The bevel cuts 0.12 from 8.
    // Mirroring on two axes makes four wedges of 0.5, and a negative scale must still give a
    // positive volume.
    const std::pair<const char*, float> cases[] = {
        {R"({ "box": [1, 2, 3] })", 6},
        {R"({ "box": 2, "bevel": 0.1 })", 7.88f},
        {R"({ "box": 3, "taper": 0, "lean": [1, 1] })", 9},
        {R"({ "roof": [2, 1, 3] })", 3},
        {R"({ "wedge": [2, 1, 3] })", 3},
        {R"({ "cylinder": [1, 2], "sides": 4 })", 4},
        {R"({ "cone": [1, 3], "sides": 64 })", Pi},
        {R"({ "sphere": [1, 2, 3], "sides": 64 })", 8 * Pi},
        {R"({ "dome": 3, "sides": 64 })", 18 * Pi},
        {R"({ "lathe": [[0, 3], [1, 0]], "sides": 4 })", 2},
        {R"({ "torus": [2, 0.5], "sides": 4, "segments": 64 })", 2 * Pi},
        {R"({ "torus": [2, 0.5], "sides": 4, "segments": 64, "arc": 180 })", Pi},
        {R"({ "rod": [[0, 0, 0], [0, -2, 0], [3, -2, 0]], "radius": 0.5, "sides": 4 })", 2.5f},
        {R"({ "polygon": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "height": 2 })", 6},
        {R"({ "side": [[0, 0], [2, 0], [0, 1]], "width": 3 })", 3},
        {R"({ "front": [[0, 0], [2, 0], [2, 2], [0, 2]], "round": 1, "depth": 1 })", 3.09f},
        {R"({ "wedge": 1, "position": [2, 0, 2], "mirror": "xz" })", 2},
        {R"({ "box": 1, "scale": [-2, 1, 1] })", 2},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        const MeshData& mesh = Build(shape)->GetData();
        // One percent leaves room for round shapes made of flat sides: a circle of 64 sides has
        // about 0.2 percent less area than a true one.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.01f);
        ExpectNormalsMatchWinding(mesh);
    }
}

TEST_F(ModelTest, FlatShapesFaceUpAndCoverTheirAreaOnce) {
    // The paths cover the length of their middle line times their width, with each corner counted
    // once: 7 * 2 = 14, and 16 * 1 for the closed one.
    const std::pair<const char*, float> cases[] = {
        {R"({ "plane": [2, 3] })", 6},
        {R"({ "disc": [1, 2], "sides": 4 })", 4},
        {R"({ "polygon": [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]] })", 5},
        {R"({ "path": [[0, 0], [4, 0], [4, 3]], "width": 2 })", 14},
        {R"({ "path": [[0, 0], [0, 4], [4, 4], [4, 0]], "closed": true })", 16},
    };
    for (const auto& [shape, area] : cases) {
        const MeshData& mesh = Build(shape)->GetData();
        // A flat shape lies at y = 0, 1.3 above the apex, so the helper returns area * 1.3 / 3.
        // Overlapping triangles would make the result too large, and triangles facing down too
        // small.
        EXPECT_NEAR(VolumeOf(mesh) * 3 / 1.3f, area, 0.01f) << shape;
        EXPECT_THAT(mesh.normals, testing::Each(Base::Up)) << shape;
    }
}

TEST_F(ModelTest, CopiesArePlacedInTheirGroup) {
    // A box stands on the ground unless it is centered, so its y runs from 0 to 2. Two repeats
    // multiply: 3 steps of 2 along x and 2 of 5 along y end at 5 and 7. A turn swings the placed
    // copy around the origin, from z = 4 to x = 4. The group scales first and then turns, taking z
    // = 3 to 6 and on to x = 6, and is moved up by 1 last.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"({ "box": 2, "centered": true })", Vec3(-1), Vec3(1)},
        {R"({ "box": 2, "position": [[0, 0, 0], [0, 0, 5]] })", {-1, 0, -1}, {1, 2, 6}},
        {R"({ "box": 2, "repeat": [{ "count": 3, "step": [2, 0, 0] }, { "count": 2, "step": [0, 5, 0] }] })",
         {-1, 0, -1},
         {5, 7, 1}},
        {R"({ "box": 2, "position": [0, 0, 4], "repeat": { "count": 2, "turn": 90 } })", {-1, 0, -1}, {5, 2, 5}},
        {R"({ "rotation": 90, "scale": 2, "position": [0, 1, 0], "group": [{ "box": 1, "position": [0, 0, 3] }] })",
         {5, 1, -1},
         {7, 3, 1}},
    };
    for (const auto& [shape, min, max] : cases) {
        const Base::Bounds bounds = Build(shape)->GetBounds();
        EXPECT_LT(Base::Distance(bounds.GetMin(), min) + Base::Distance(bounds.GetMax(), max), 1e-3f) << shape;
    }
}

TEST_F(ModelTest, AnIncludedModelsColoursAreDefaults) {
    AddContent("Models/flag",
               R"({ "type": "Model", "colors": { "cloth": "grass" }, "shapes": [{ "plane": 1, "color": "cloth" }] })");
    // The flag is included as it is, then with another colour for its cloth, then with its cloth
    // tied to a colour that only the surrounding group defines.
    const MeshData& mesh = Build(R"(
        { "model": "Models/flag" },
        { "model": "Models/flag", "colors": { "cloth": "sea" } },
        { "colors": { "team": "#ff0000" }, "group": [{ "model": "Models/flag", "colors": { "cloth": "team" } }] })")
                               ->GetData();

    const auto paintOf = [&](std::size_t flag) {
        // The three flags have equally many vertices, so this index is the first vertex of the
        // given flag.
        const VertexPaint& paint = mesh.paints.at(flag * mesh.paints.size() / 3);
        return std::pair(mesh.colorNames.at(paint.colorName), paint.color);
    };
    EXPECT_THAT(paintOf(0), testing::Pair("cloth", Color::Green));
    EXPECT_THAT(paintOf(1), testing::Pair("cloth", Color::Blue));
    // Tied to another name, the cloth takes over that name along with its colour.
    EXPECT_THAT(paintOf(2), testing::Pair("team", Color::Red));
}

TEST_F(ModelTest, MistakesNameTheFileTheShapeAndTheKey) {
    // A model that includes itself has to end in an error instead of loading without end.
    AddContent("Models/loop", R"({ "type": "Model", "shapes": [{ "model": "Models/loop" }] })");
    // Shapes are counted from 1, and each group on the way adds its own "shape" to the message.
    // The two repeats of 1000 would multiply to a million copies.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "box": 1 }, { "box": 1, "colour": "sea" })", R"(shape 2: unknown key "colour")"},
        {R"({ "cube": 1 })", R"(unknown key "cube")"},
        {R"({ "box": 1, "sphere": 1 })", R"(unknown key "sphere")"},
        {R"({ "group": [{ "box": [1, 2] }] })", R"(shape 1: shape 1: "box": expected 3 numbers)"},
        {R"({ "box": [1, 0, 1] })", "above 0"},
        {R"({ "box": 1, "color": "mauve" })", R"(unknown colour "mauve")"},
        {R"({ "sphere": 1, "sides": 2 })", R"("sides": must be from 3)"},
        {R"({ "rod": [[0, 0, 0]] })", "at least 2 points"},
        {R"({ "model": "Models/none" })", R"(unknown model "Models/none")"},
        {R"({ "model": "Models/loop" })", "includes itself"},
        {R"({ "box": 1, "repeat": [{ "count": 1000 }, { "count": 1000 }] })", "too many copies"},
    };
    for (const auto& [shapes, message] : cases) {
        // Each check below runs this anew, and so builds under a new path.
        const auto build = [this, text = shapes] { Build(text); };
        EXPECT_THAT(build, Testing::ThrowsWith<Base::ContentError>(message));
        EXPECT_THAT(build, Testing::ThrowsWith<Base::ContentError>("Models/model"));
    }
}

/// The far level strays from the full mesh by its tolerance at most: round shapes keep only the sides that they need
/// at their size, narrow bevels and tiny shapes go, and a model that is already coarse is its own far level.
TEST_F(ModelTest, AFarLevelIsCoarserButStaysWithinItsTolerance) {
    const struct {
        const char* shape;
        bool isCoarser;
    } cases[] = {
        {R"({ "sphere": 1, "sides": 64 })", true},
        {R"({ "cylinder": [0.5, 2], "sides": 32, "scale": 2 })", true},
        {R"({ "torus": [2, 0.3], "segments": 48, "sides": 12 })", true},
        {R"({ "box": 1, "bevel": 0.05 }, { "box": 0.05, "position": [0, 1, 0] })", true},
        {R"({ "plane": 2, "round": 0.1 })", true},
        {R"({ "box": 1, "bevel": 0.3 })", false},
        {R"({ "cylinder": [10, 1], "sides": 12 })", false},
        {R"({ "sphere": 0.1, "sides": 4 })", false},
    };
    for (const auto& [shape, isCoarser] : cases) {
        SCOPED_TRACE(shape);
        const Handle<Model> model = Build(shape);
        const MeshData& full = model->GetData();
        const MeshData& far = model->GetData(MeshDetail::Far);
        const float tolerance = model->GetFarTolerance();
        // Holds also for a model that is its own far level; only a changed mesh reports 0.
        EXPECT_GT(tolerance, 0.0f);
        if (isCoarser) {
            EXPECT_LT(far.triangles.size(), full.triangles.size());
        } else {
            // Compares addresses: a model that is coarse enough hands out the same mesh rather
            // than a copy.
            EXPECT_EQ(&far, &full);
        }
        ExpectNormalsMatchWinding(far);

        Base::Bounds bounds{far.positions.front()};
        for (const Vec3& position : far.positions) bounds.Encapsulate(position);
        const Base::Bounds fullBounds = model->GetBounds();
        // A corner that is off by the tolerance on all three axes lies 1.73 times as far away,
        // which the factor 2 allows for.
        EXPECT_LE(glm::length(bounds.GetMin() - fullBounds.GetMin()), tolerance * 2);
        EXPECT_LE(glm::length(bounds.GetMax() - fullBounds.GetMax()), tolerance * 2);
    }

    // Each face of a far sphere lies within the tolerance of the true surface.
    const Handle<Model> sphere = Build(R"({ "sphere": 1, "sides": 64 })");
    const MeshData& far = sphere->GetData(MeshDetail::Far);
    for (std::size_t i = 0; i < far.triangles.size(); i += 3) {
        // The corners of a face lie on the sphere and its middle sinks below it, so the middle is
        // where straying shows. The sphere has radius 1 around the origin, so the length of the
        // position is the distance to compare.
        const Vec3 middle = (far.positions[far.triangles[i]] + far.positions[far.triangles[i + 1]] +
                             far.positions[far.triangles[i + 2]]) /
                            3.0f;
        ASSERT_GT(glm::length(middle), 1.0f - sphere->GetFarTolerance());
    }
}

/// Code that draws its own meshes may lean on the bones and colour names of a model, which the far level shares;
/// once the mesh is changed, the far level no longer matches it and is dropped.
TEST_F(ModelTest, TheFarLevelKeepsBonesAndColourNamesAndGoesWithAnyChange) {
    // The tiny sphere comes first on purpose: the far level drops it, and with it the first use of
    // both "Head" and "grass".
    const Handle<Model> model = Build(R"(
        { "sphere": 0.02, "bone": "Head", "color": "grass" },
        { "box": 1, "bone": "Hips", "color": "sea", "bevel": 0.05 },
        { "sphere": 0.5, "sides": 32, "bone": "Head", "color": "grass" })");
    const MeshData& far = model->GetData(MeshDetail::Far);
    EXPECT_THAT(far.bones, testing::ElementsAre("Head", "Hips"));
    EXPECT_THAT(far.colorNames, testing::ElementsAre("grass", "sea"));
    // The first vertex left belongs to the box, and its bone must still be number 1 as in the full
    // mesh. Lists rebuilt from the remaining shapes would have put "Hips" at 0.
    EXPECT_EQ(far.GetBone(0), 1);
    EXPECT_LT(far.triangles.size(), model->GetData().triangles.size());

    // Even a change that moves no vertex drops the far level; asking for it then returns the full
    // mesh.
    model->SetUvs({});
    EXPECT_EQ(model->GetFarTolerance(), 0.0f);
    EXPECT_EQ(&model->GetData(MeshDetail::Far), &model->GetData());
}

TEST_F(ModelTest, AMeshNeverHoldsTrianglesWithoutVertices) {
    const Handle<Mesh> mesh = Asset::Create<Mesh>();
    // Vertices have to come first, since triangles are checked against them: with three vertices,
    // index 3 is out of range, and two indices make no whole triangle.
    mesh->SetVertices({Base::Zero, Base::Up, Base::Right});
    EXPECT_THROW(mesh->SetTriangles({0, 1, 3}), Base::ArgumentError);
    EXPECT_THROW(mesh->SetTriangles({0, 1}), Base::ArgumentError);
    mesh->SetTriangles({0, 1, 2});
    // The check works the other way round too: one vertex is too few for the triangle already set.
    EXPECT_THROW(mesh->SetVertices({Base::Zero}), Base::ArgumentError);
}

}  // namespace
}  // namespace Engine
