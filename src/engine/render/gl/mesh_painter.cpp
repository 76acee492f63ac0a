/*
 * Draws the world's meshes from a vertex buffer that is kept and an index buffer that is refilled
 * by each Prepare. Prepare must run before Draw: it uploads the geometry and, if there are shadow
 * indices, renders depth as the sun sees it into the shadow map, which the lit shader then
 * compares against. The index buffer holds the shadow's range first and the batches after it. The
 * vertex shader splits the light into what remains in shade and what the sun adds, so the fragment
 * shader only scales the second part.
 */
#include "engine/render/gl/mesh_painter.h"

#include <fmt/core.h>

namespace Engine::Gl {

namespace {

// Meshes bind their picture to unit 0 and lists use units 0 to 2, so the shadow map can stay bound
// here from frame to frame.
constexpr int ShadowUnit = 3;
/// The share of a surface's colour that a sun of intensity 1 adds to the ambient light.
constexpr float SunShare = 0.5f;

constexpr std::string_view ShadowVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";

constexpr std::string_view ShadowFragmentShader = "void main() {}";

// Faces are flat, so all lighting but the shadow itself is worked out for each vertex.
constexpr std::string_view LitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection;
uniform mat4 shadowViewProjection;
uniform vec3 towardsSun, sunColor, skyColor, groundColor;
uniform float shadowStrength, shadowTexelSize;

out vec4 shaded;
out vec3 sunlight;
out vec3 shadowPoint;
out vec2 texturePoint;

void main() {
    vec3 normal = normalize(normalAndGlow.xyz);
    float facing = dot(normal, towardsSun);

    // Walls darken towards their feet, and a little of the sun wraps round to tell unlit sides apart.
    float contact = (1.0 - abs(normal.y)) * (1.0 - smoothstep(0.0, 1.2, position.y));
    vec3 ambient = mix(groundColor, skyColor, normal.y * 0.5 + 0.5) * (1.0 - 0.13 * contact + 0.12 * min(facing, 0.0));
    vec3 sun = sunColor * max(facing, 0.0);

    // In the shade, light that has bounced off the surface's own colour keeps it rich instead of grey.
    vec3 hue = color.rgb / max(max(color.r, color.g), max(color.b, 0.01));
    vec3 inShade = ambient * mix(vec3(1.0), hue * 1.35, 0.3);
    vec3 inSun = mix(inShade, ambient, smoothstep(0.0, 0.7, facing)) + sun;
    inShade = mix(inSun, inShade, shadowStrength);

    vec3 surface = color.rgb * color.a;
    shaded = vec4(surface * mix(inShade, vec3(1.0), normalAndGlow.w), color.a);
    sunlight = surface * (inSun - inShade) * (1.0 - normalAndGlow.w);

    // Looking the shadow up just off the surface keeps the surface from shadowing itself.
    vec3 lifted = position + normal * shadowTexelSize * (0.4 + 1.8 * sqrt(max(1.0 - facing * facing, 0.0)));
    shadowPoint = (shadowViewProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    texturePoint = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Each tap gives the filtered share of light that gets through, and the four are averaged: two lit
// and two dark give 0.5. A point outside the map counts as lit: at x = 1.1 it is 0.6 from the
// centre, so step gives 1. The vertex colour is already multiplied by its alpha, which suits the
// premultiplied picture.
constexpr std::string_view LitFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
uniform float shadowStep;

in vec4 shaded;
in vec3 sunlight;
in vec3 shadowPoint;
in vec2 texturePoint;
out vec4 result;

float SunShare() {
#if SHADOWS
    // Filtered taps on a rotated grid, three texels apart: a wide, even fade, where closer ones left steps along
    // slanting edges.
    vec3 along = vec3(1.5, -0.5, 0.0) * shadowStep;
    vec3 across = vec3(0.5, 1.5, 0.0) * shadowStep;
    float lit = texture(shadowMap, shadowPoint + along) + texture(shadowMap, shadowPoint - along) +
                texture(shadowMap, shadowPoint + across) + texture(shadowMap, shadowPoint - across);
    vec3 fromCentre = abs(shadowPoint - 0.5);
    return max(lit * 0.25, step(0.5, max(fromCentre.x, max(fromCentre.y, fromCentre.z))));
#else
    return 1.0;
#endif
}

void main() {
    result = shaded + vec4(sunlight * SunShare(), 0.0);
#if TEXTURED
    result *= texture(picture, texturePoint);
#endif
}
)";

Base::Vec3 Rgb(Base::Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

MeshPainter::MeshPainter(TextureCache& textures, RenderStats& stats)
    : textures(textures), stats(stats), shadowProgram("", ShadowVertexShader, ShadowFragmentShader) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(WorldVertex), offsetof(WorldVertex, position));
    // Reads four bytes from the normal on. The fourth reaches the shader as the glow, so it must
    // directly follow the normal's three; at 127 it arrives as 1, and the surface shows its own
    // colour unlit.
    SetAttribute(1, 4, GL_BYTE, sizeof(WorldVertex), offsetof(WorldVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(WorldVertex), offsetof(WorldVertex, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(WorldVertex), offsetof(WorldVertex, uv));
}

void MeshPainter::Prepare(const WorldBatches& world, VertexPool& pool) {
    glBindVertexArray(vertexArray);
    UploadVertices(pool);
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(world.indices));
    // UseLitProgram tests the same count, so without shadow indices a map from an earlier frame is
    // not read.
    if (world.shadowIndexCount > 0) DrawShadowMap(world);
}

void MeshPainter::Draw(const WorldBatches& world) {
    glBindVertexArray(vertexArray);
    glEnable(GL_DEPTH_TEST);
    // With 300 shadow indices, the first batch starts at index 300.
    std::size_t firstIndex = world.shadowIndexCount;
    for (const WorldBatches::Batch& batch : world.batches) {
        if (batch.texture) textures.Bind(0, batch.texture);
        UseLitProgram(world, batch.texture != nullptr);
        SetEnabled(GL_BLEND, batch.blended);
        // Blended surfaces are still hidden by nearer ones, but must not hide what is drawn after
        // them.
        glDepthMask(!batch.blended);
        DrawTriangles(std::exchange(firstIndex, batch.indexEnd), batch.indexEnd, stats);
    }
}

void MeshPainter::UploadVertices(VertexPool& pool) {
    const std::span<const WorldVertex> vertices = pool.GetVertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // With an equal count the buffer's storage still fits, and only the edited ranges go up. Any
    // other count allocates it anew, and that full upload already includes the edits.
    if (vertices.size() != uploadedVertexCount) {
        Upload(GL_ARRAY_BUFFER, vertices, GL_DYNAMIC_DRAW);
        uploadedVertexCount = vertices.size();
    } else {
        for (const VertexPool::Range& edit : pool.GetEdits())
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(edit.first * sizeof(WorldVertex)),
                            static_cast<GLsizeiptr>(edit.count * sizeof(WorldVertex)), &vertices[edit.first]);
    }
    pool.ClearEdits();
}

void MeshPainter::DrawShadowMap(const WorldBatches& world) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    // The size starts at 0, so the first shadow map also allocates the texture.
    if (shadowMapSize != world.shadowMapSize) {
        shadowMapSize = world.shadowMapSize;
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Lookups through a sampler2DShadow need this mode. With linear filtering they blend the
        // results of comparisons, not the depths themselves.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    }

    // The viewport stays at this size afterwards, so whatever draws next has to set its own.
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, which a blended batch or ListPainter leaves off; without this
    // line the old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    shadowProgram.Use();
    shadowProgram.Set("viewProjection", world.shadowViewProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the sun, so that lit faces do not shadow
    // themselves.
    glPolygonOffset(0.5f, 2.0f);
    DrawTriangles(0, world.shadowIndexCount, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::UseLitProgram(const WorldBatches& world, bool textured) {
    const bool shadows = world.shadowIndexCount > 0;
    const std::pair variant(textured, shadows);
    if (!litPrograms.contains(variant))
        litPrograms.try_emplace(variant, fmt::format("#define TEXTURED {:d}\n#define SHADOWS {:d}", textured, shadows),
                                LitVertexShader, LitFragmentShader);

    const Lighting& lighting = world.lighting;
    const Program& program = litPrograms.at(variant);
    program.Use();
    program.Set("viewProjection", world.viewProjection);
    // Negated to point at the sun, so that its dot product with the normal is positive on faces
    // that meet the light.
    program.Set("towardsSun", -lighting.direction);
    program.Set("sunColor", Rgb(lighting.sunColor) * lighting.intensity * SunShare);
    program.Set("skyColor", Rgb(lighting.skyColor));
    program.Set("groundColor", Rgb(lighting.groundColor));
    // At 0 the shader's shaded and sunlit colours become equal, so the sun's separate part is zero
    // and the map has no effect.
    program.Set("shadowStrength", lighting.shadowStrength);
    if (!shadows) return;
    // Left at its initial 0, this sampler would share a unit with the picture, and GL refuses to
    // draw with two sampler types on one unit. The picture itself relies on that 0.
    program.Set("shadowMap", ShadowUnit);
    program.Set("shadowViewProjection", world.shadowViewProjection);
    // Scales how far a lookup is lifted off the surface: 0.4 texels where the sun hits squarely,
    // 0.4 + 1.8 = 2.2 where it grazes.
    program.Set("shadowTexelSize", world.shadowTexelSize);
    // One texel in texture coordinates, 1/1024 for a map 1024 wide. DrawShadowMap has set the size
    // by now, provided Prepare ran first.
    program.Set("shadowStep", 1.0f / static_cast<float>(shadowMapSize));
}

}  // namespace Engine::Gl
