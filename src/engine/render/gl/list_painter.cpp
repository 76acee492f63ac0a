/*
 * Turns draw entries into blended triangles. Draw has the batcher build vertices, indices and
 * batches, uploads them afresh, then for each batch binds its textures, picks a shader variant and
 * draws its range of indices. Variants are compiled on first use and kept. The slot that a vertex
 * carries says which of the batch's textures the fragment shader reads.
 */
#include "engine/render/gl/list_painter.h"

#include <fmt/core.h>

namespace Engine::Gl {

namespace {

// The locations match the SetAttribute calls in the constructor. Positions pass through
// untransformed, so they must be in clip space before they are uploaded.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inSlotAndShading;
layout(location = 3) in vec3 inEdge;
layout(location = 4) in vec4 inClipDistances;
layout(location = 5) in vec4 inColor;
layout(location = 6) in vec4 inOutlineColor;

out vec2 uv;
out vec4 clipDistances;
out vec4 color;
flat out vec2 slotAndShading;
flat out vec3 edge;
flat out vec4 outlineColor;

void main() {
    gl_Position = position;
    uv = inUv;
    clipDistances = inClipDistances;
    color = inColor;
    slotAndShading = inSlotAndShading;
    edge = inEdge;
    outlineColor = vec4(inOutlineColor.rgb * inOutlineColor.a, inOutlineColor.a);
}
)";

// Colours are multiplied by their alpha, so under premultiplied blending Additive only has to zero
// the alpha to add to what lies behind. In Glyph a letter's edge is where the field is 0.5: with a
// blur of 0.1 and edge.y at 0, fill is 0 at 0.45, 0.5 at 0.5 and 1 at 0.55. An edge.x of 0 gives
// no outline, as sign(0) is 0. A negative clip distance turns the whole result to zero.
constexpr std::string_view FragmentShader = R"(
// The values of DrawShading.
const float Greyscale = 1.0, Additive = 2.0, DistanceField = 3.0;

uniform sampler2D texture1, texture2, texture3;

in vec2 uv;
in vec4 clipDistances;
in vec4 color;
flat in vec2 slotAndShading;
flat in vec3 edge;
flat in vec4 outlineColor;
out vec4 result;

// Every texture is read outside any branch, where its mipmap level is well defined.
vec4 Texel(float slot) {
    vec4 texel = vec4(1.0);
#if TEXTURES >= 1
    texel = mix(texel, texture(texture1, uv), bvec4(slot == 1.0));
#endif
#if TEXTURES >= 2
    texel = mix(texel, texture(texture2, uv), bvec4(slot == 2.0));
#endif
#if TEXTURES >= 3
    texel = mix(texel, texture(texture3, uv), bvec4(slot == 3.0));
#endif
    return texel;
}

vec4 Glyph(float field, vec4 tint) {
    float blur = max(length(vec2(dFdx(field), dFdy(field))), 0.001) + 2.0 * edge.z;
    float inside = field - 0.5 + edge.y;
    float fill = clamp(inside / blur + 0.5, 0.0, 1.0);
    float outline = clamp((inside + edge.x) / blur + 0.5, 0.0, 1.0) * sign(edge.x);
    // Where the field has run out there is nothing, however small the glyph is drawn.
    return (tint * fill + outlineColor * outline * (1.0 - fill)) * min(field * 32.0, 1.0);
}

void main() {
    float shading = slotAndShading.y;
    vec4 texel = Texel(slotAndShading.x);
    vec4 tint = vec4(color.rgb * color.a, color.a);
    result = texel * tint;
#if DISTANCE_FIELDS
    result = mix(result, Glyph(texel.a, tint), bvec4(shading == DistanceField));
#endif
    if (shading == Greyscale) result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
    if (shading == Additive) result.a = 0.0;
    result *= float(all(greaterThanEqual(clipDistances, vec4(0.0))));
}
)";

}  // namespace

ListPainter::ListPainter(TextureCache& textures, RenderStats& stats) : textures(textures), stats(stats) {
    using Vertex = ListBatcher::Vertex;
    // Bound first, because the vertex array records the index buffer and the attributes that
    // follow.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, slotAndShading));
    SetAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    SetAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clipDistances));
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(6, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, outlineColor));
}

void ListPainter::Draw(std::span<const DrawQueue::Entry> entries, const Base::Mat4& viewProjection,
                       Base::Vec2i pictureSize) {
    batcher.Build(entries, viewProjection, pictureSize);
    glBindVertexArray(vertexArray);
    // The vertex array does not remember this binding, so the upload needs it again; the index
    // buffer came back with the array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Upload(GL_ARRAY_BUFFER, batcher.GetVertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, batcher.GetIndices());

    glEnable(GL_BLEND);
    // Pictures blend over one another in batch order, so none may write depth and hide a later
    // one.
    glDepthMask(GL_FALSE);
    // A picture that lies on a wall or on the ground shows in front of it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    std::size_t firstIndex = 0;
    for (const ListBatcher::Batch& batch : batcher.GetBatches()) {
        // Unit 0 serves slot 1 of the shader: slot 0 means no texture, and Texel then stays white.
        for (int unit = 0; unit < batch.textureCount; ++unit) textures.Bind(unit, batch.textures.at(unit));
        UseProgram(batch);
        SetEnabled(GL_DEPTH_TEST, batch.depthTest);
        // Batches lie end to end: with ends at 6 and 18, the first draws indices 0 to 6 and the
        // second 6 to 18.
        DrawTriangles(std::exchange(firstIndex, batch.indexEnd), batch.indexEnd, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ListPainter::UseProgram(const ListBatcher::Batch& batch) {
    const std::pair variant(batch.textureCount, batch.hasDistanceFields);
    if (const auto found = programs.find(variant); found != programs.end()) return found->second.Use();

    // Two textures with distance fields give TEXTURES 2 and DISTANCE_FIELDS 1. The {:d} prints the
    // bool as a number, which #if needs.
    const std::string defines =
        fmt::format("#define TEXTURES {}\n#define DISTANCE_FIELDS {:d}", batch.textureCount, batch.hasDistanceFields);
    const Program& program = programs.try_emplace(variant, defines, VertexShader, FragmentShader).first->second;
    program.Use();
    // A program keeps its uniforms, so setting the samplers once, when it is built, is enough.
    program.Set("texture1", 0);
    program.Set("texture2", 1);
    program.Set("texture3", 2);
}

}  // namespace Engine::Gl
