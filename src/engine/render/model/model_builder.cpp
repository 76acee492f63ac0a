/*
 * Builds a mesh from a JSON description of shapes, groups and included models. For each shape,
 * AddPart reads its look, places and body, then runs the body once for each place with a Context
 * that carries the matrix, colours and paint so far. Groups and models lead back into AddParts,
 * while primitives end in AddFaces, which appends to the mesh. Names, random numbers and limits
 * are shared over the whole build. A FormatError at any depth ends it, and gathers the path to the
 * shape on its way out.
 */
#include "engine/render/model/model_builder.h"

#include <algorithm>
#include <map>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/primitives.h"

namespace Engine {

namespace {

using Base::Json;
using Base::Mat4;
using Base::Vec3;

constexpr int MostRepeats = 1000;
constexpr std::size_t MostCopies = 200'000;
constexpr std::size_t MostVertices = 1'000'000;

/// A colour, and the name by which a material can replace it.
struct NamedColor {
    std::string name;
    Base::Color color = Base::Color::White;
};

/// What a part inherits from the groups and models around it.
struct Context {
    Mat4 matrix{1};
    std::map<std::string, NamedColor> colors;
    VertexPaint paint;
};

/// How far each copy of a part may differ from the part, either way.
struct Variation {
    Vec3 position;
    Vec3 rotation;
    float scale = 0.0f;
    float shade = 0.0f;
};

int IndexOf(std::vector<std::string>& names, const std::string& name) {
    auto found = std::ranges::find(names, name);
    // Names are only ever appended, so an index that a paint already holds stays right.
    if (found == names.end()) found = names.insert(found, name);
    return static_cast<int>(found - names.begin());
}

/// How much a matrix stretches each of its axes.
Vec3 AxisScales(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

/// Whether the faces fit in a box no larger than that in any direction.
bool IsWithin(const Shapes::Faces& faces, float size) {
    Vec3 min(Base::Infinity);
    Vec3 max(-Base::Infinity);
    for (const Shapes::Face& face : faces) {
        for (int corner = 0; corner < face.cornerCount; ++corner) {
            min = glm::min(min, face.corners[corner]);
            max = glm::max(max, face.corners[corner]);
        }
    }
    const Vec3 extent = max - min;
    return std::max({extent.x, extent.y, extent.z}) <= size;
}

/// One number is a turn about y.
Vec3 ReadRotation(const Json& value) {
    return value.IsNumber() ? Base::Up * PartReader::Number(value) : PartReader::Point<3>(value);
}

std::vector<Vec3> ReadPositions(const Json& value) {
    // The first element decides: [1, 0, 0] is one position, [[1, 0, 0], [2, 0, 0]] is two. An
    // empty array is read as a single point.
    const bool isList = !value.AsArray().empty() && value.AsArray().front().IsArray();
    return isList ? PartReader::Points<3, 1>(value) : std::vector{PartReader::Point<3>(value)};
}

Variation ReadVariation(const Json& value) {
    PartReader vary(value);
    Variation variation{vary.Get("position", PartReader::Point<3>).value_or(Base::Zero),
                        vary.Get("rotation", ReadRotation).value_or(Base::Zero), vary.GetNumber("scale", 0),
                        vary.GetNumber("shade", 0)};
    vary.RejectUnreadKeys();
    return variation;
}

/// Every one of `inner`, placed by every one of `outer`.
std::vector<Mat4> Multiply(const std::vector<Mat4>& outer, const std::vector<Mat4>& inner) {
    if (outer.size() * inner.size() > MostCopies) throw Base::FormatError("too many copies");
    std::vector<Mat4> products;
    for (const Mat4& first : outer)
        for (const Mat4& second : inner) products.push_back(first * second);
    return products;
}

/// A list of repeats multiplies out into a grid.
std::vector<Mat4> ReadRepeat(const Json& value) {
    std::vector<Mat4> copies{Mat4(1)};
    if (value.IsArray()) {
        // Each later repeat is placed around the result so far: a count of 3 and then one of 2
        // gives two rows of three.
        for (const Json& repeat : value.AsArray()) copies = Multiply(ReadRepeat(repeat), copies);
        return copies;
    }
    PartReader repeat(value);
    const int count = repeat.GetCount("count", 2, 1, MostRepeats);
    const Vec3 step = repeat.Get("step", PartReader::Point<3>).value_or(Base::Zero);
    const Vec3 turn = repeat.Get("turn", ReadRotation).value_or(Base::Zero);
    repeat.RejectUnreadKeys();
    // The count includes the part itself, for which the identity stands: a count of 3 with a step
    // of (2, 0, 0) puts copies at x = 0, 2 and 4.
    for (int index = 1; index < count; ++index) {
        const auto times = static_cast<float>(index);
        copies.push_back(Base::ComposeMatrix(step * times, Base::FromEuler(turn * times), Base::One));
    }
    return copies;
}

std::vector<Mat4> ReadMirror(const Json& value) {
    std::vector<Mat4> copies{Mat4(1)};
    for (const char axis : value.AsString()) {
        if (axis < 'x' || axis > 'z') throw Base::FormatError("expected axes, such as \"x\" or \"xz\"");
        Vec3 scale = Base::One;
        scale[axis - 'x'] = -1.0f;
        // Every axis doubles the copies, so "xz" gives four: the part, its mirror image in x, and
        // both of those mirrored in z.
        copies = Multiply({Mat4(1), glm::scale(Mat4(1), scale)}, copies);
    }
    return copies;
}

/// Where the copies of a part stand in the group around it.
std::vector<Mat4> ReadPlaces(PartReader& part) {
    std::vector<Mat4> places;
    for (const Vec3& position : part.Get("position", ReadPositions).value_or(std::vector{Base::Zero}))
        places.push_back(glm::translate(Mat4(1), position));
    // The order matters. Repeats act on parts that already have their position, so a turn carries
    // them around the group's origin in a ring, and mirrors then reflect the whole set. Two
    // positions, a count of 3 and the mirror "x" make 2 * 3 * 2 = 12 places.
    if (const auto repeats = part.Get("repeat", ReadRepeat)) places = Multiply(*repeats, places);
    if (const auto mirrors = part.Get("mirror", ReadMirror)) places = Multiply(*mirrors, places);
    return places;
}

class ModelBuilder {
public:
    ModelBuilder(const ModelLibrary& library, float tolerance) : library(library), tolerance(tolerance) {}

    MeshData Build(const Json& model) {
        AddModel(model, {});
        return std::move(mesh);
    }

private:
    /// A model's own colours are defaults, which whoever includes it may have replaced.
    void AddModel(const Json& model, Context context) {
        PartReader file(model);
        // `merge` keeps the entries that are there already, so the includer's colours win over the
        // model's own. ReadLook merges the other way round, so that a part's colours win over
        // those around it.
        context.colors.merge(ReadColors(file, context));
        const Json* parts = file.Take("shapes");
        file.RejectUnreadKeys();
        if (!parts) throw Base::FormatError("\"shapes\" is missing");
        AddParts(*parts, context);
    }

    void AddParts(const Json& parts, const Context& context) {
        int number = 0;
        for (const Json& part : parts.AsArray()) {
            try {
                ++number;
                AddPart(PartReader(part), context);
            } catch (const Base::FormatError& error) {
                throw Base::FormatError("shape {}: {}", number, error.what());
            }
        }
    }

    void AddPart(PartReader part, Context context) {
        // This comes first because a bone resets the matrix, on which both the scale for ReadBody
        // and `parent` rely.
        ReadLook(part, context);
        const std::vector<Mat4> places = ReadPlaces(part);
        const Vec3 rotation = part.Get("rotation", ReadRotation).value_or(Base::Zero);
        const Vec3 scale = part.Get("scale", PartReader::Factors<3>).value_or(Base::One);
        const Variation vary = part.Get("vary", ReadVariation).value_or(Variation{});
        const std::function<void(const Context&)> addCopy =
            ReadBody(part, AxisScales(context.matrix) * glm::abs(scale));
        part.RejectUnreadKeys();

        const Mat4 parent = context.matrix;
        const float shade = context.paint.shade;
        for (const Mat4& place : places) {
            // This count also covers copies within copies: a group repeated 1000 times around a
            // part repeated 1000 times passes each ReadRepeat, yet stops here after 200,000.
            if (++copyCount > MostCopies || mesh.positions.size() > MostVertices)
                throw Base::FormatError("too many copies");
            const Vec3 shift = Scatter(vary.position);
            const Vec3 turn = Scatter(vary.rotation);
            context.matrix =
                parent * place *
                Base::ComposeMatrix(shift, Base::FromEuler(rotation + turn), scale * (1 + Scatter(vary.scale)));
            context.paint.shade = shade * (1 + Scatter(vary.shade));
            addCopy(context);
        }
    }

    /// `scale` is how much larger the part stands in the model than in its own units, along each axis.
    std::function<void(const Context&)> ReadBody(PartReader& part, Vec3 scale) {
        if (const Json* group = part.Take("group")) return [this, group](const Context& at) { AddParts(*group, at); };
        if (const auto path = part.Get("model", PartReader::Text))
            return [this, path](const Context& at) { Include(*path, at); };
        // The tolerance is in the units of the finished mesh, but the primitive is read in its
        // own: at a scale of 4, a tolerance of 0.08 becomes 0.02. A scale of zero gives 0 instead
        // of a division by zero.
        const float largest = std::max({scale.x, scale.y, scale.z});
        return [this, faces = ReadPrimitive(part, largest > 0.0f ? tolerance / largest : 0.0f)](const Context& at) {
            AddFaces(faces, at);
        };
    }

    void ReadLook(PartReader& part, Context& context) {
        std::map<std::string, NamedColor> replacements = ReadColors(part, context);
        replacements.merge(context.colors);
        context.colors = std::move(replacements);

        VertexPaint& paint = context.paint;
        if (const auto name = part.Get("color", PartReader::Text)) {
            const NamedColor named = Resolve(*name, *name, context);
            paint.color = named.color;
            paint.colorName = IndexOf(mesh.colorNames, named.name);
        }
        if (const auto bone = part.Get("bone", PartReader::Text)) {
            paint.bone = IndexOf(mesh.bones, *bone);
            // A bone's vertices are stored in its own space, so the placement of the groups around
            // it is dropped. The part's own position, rotation and scale still apply.
            context.matrix = Mat4(1);
        }
        paint.shade *= part.GetNumber("shade", 1.0f);
        paint.glows |= part.GetFlag("glow");
    }

    std::map<std::string, NamedColor> ReadColors(PartReader& part, const Context& context) const {
        const auto read = [&](const Json& value) {
            std::map<std::string, NamedColor> colors;
            for (const auto& [name, color] : value.AsObject())
                colors.emplace(name, Resolve(color.AsString(), name, context));
            return colors;
        };
        return part.Get("colors", read).value_or(std::map<std::string, NamedColor>());
    }

    /// A colour that the context has named keeps that name; one from the palette takes `name`.
    NamedColor Resolve(const std::string& text, const std::string& name, const Context& context) const {
        // If a shape includes a model with "body" set to "trim", and "trim" is a name known around
        // it, the model's "body" parts get the name "trim", and a material recolours them by that.
        if (const auto found = context.colors.find(text); found != context.colors.end()) return found->second;
        if (const std::optional<Base::Color> color = library.findColor(text)) return {name, *color};
        throw Base::FormatError("unknown colour \"{}\"", text);
    }

    void Include(const std::string& path, const Context& context) {
        if (std::ranges::find(including, path) != including.end())
            throw Base::FormatError("model \"{}\" includes itself", path);
        // Each path is looked up once in a build. The shapes being added point into its Json,
        // which must stay put while nested includes add more; a std::map never moves its entries.
        const auto [entry, isNew] = models.try_emplace(path);
        if (isNew) entry->second = library.findModel(path);
        if (!entry->second) throw Base::FormatError("unknown model \"{}\"", path);

        including.push_back(path);
        try {
            AddModel(*entry->second, context);
        } catch (const Base::FormatError& error) {
            throw Base::FormatError("in \"{}\": {}", path, error.what());
        }
        // Taken off again so that a model may be included many times side by side, though not
        // within itself.
        including.pop_back();
    }

    // Takes the faces by value, because the transform changes them and the part's other copies
    // need the originals.
    void AddFaces(Shapes::Faces faces, const Context& context) {
        Shapes::Transform(faces, context.matrix);
        // Tested only after Scatter has drawn for this copy, so the far level leaves out small
        // parts without shifting the random numbers of the rest.
        if (tolerance > 0.0f && IsWithin(faces, tolerance)) return;
        for (const Shapes::Face& face : faces) {
            const int first = static_cast<int>(mesh.positions.size());
            mesh.positions.insert(mesh.positions.end(), face.corners.begin(), face.corners.begin() + face.cornerCount);
            // `resize` fills only the new corners. Faces share no vertices, so each keeps a flat
            // normal of its own.
            mesh.normals.resize(mesh.positions.size(), face.GetNormal());
            mesh.paints.resize(mesh.positions.size(), context.paint);
            // A fan around the first corner: four corners from vertex 8 on give (8, 9, 10) and (8,
            // 10, 11).
            for (int corner = 2; corner < face.cornerCount; ++corner)
                mesh.triangles.insert(mesh.triangles.end(), {first, first + corner - 1, first + corner});
        }
    }

    /// From -range to range, and the same each time that the model is built.
    float Scatter(float range) {
        if (range == 0.0f) return 0.0f;
        return range * (2.0f * static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) - 1.0f);
    }
    // Braces fix the order of the three draws as x, y, z; function arguments in parentheses would
    // leave it open.
    Vec3 Scatter(Vec3 range) { return Vec3{Scatter(range.x), Scatter(range.y), Scatter(range.z)}; }

    const ModelLibrary& library;
    const float tolerance;
    std::map<std::string, std::optional<Json>> models;
    std::vector<std::string> including;
    std::mt19937 random;
    std::size_t copyCount = 0;
    MeshData mesh;
};

}  // namespace

// A new builder starts its random numbers from the same default seed, so a full mesh and its far
// level scatter alike.
MeshData BuildModel(const Json& model, const ModelLibrary& library, float tolerance) {
    return ModelBuilder(library, tolerance).Build(model);
}

}  // namespace Engine
