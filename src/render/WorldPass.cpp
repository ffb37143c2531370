/*
 * Draws one view of the world in passes that share a depth buffer: opaque meshes, a background
 * grid on the far plane, dark discs on the ground, then see-through meshes. Both mesh passes go
 * through DrawLit, which packs all the copies into one instance buffer and draws a range of it for
 * each mesh. The order matters, because the later passes test against the depth the opaque meshes
 * leave. GL state carries over from pass to pass, so a pass that turns on blending or culling
 * turns it off again.
 */
#include "render/WorldPass.h"

#include <GLES3/gl3.h>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/DrawList.h"
#include "render/MeshLibrary.h"
#include "render/ShaderProgram.h"

namespace render {

namespace {

// Towards the sun: high, from the right and from the side the camera starts on.
const glm::vec3 kTowardsSun = glm::normalize(glm::vec3(0.45f, 1.0f, -0.35f));
// A white face turned straight up gets 0.52 of sky red plus 0.55 * 0.87 of sun, about 1.0; its
// blue reaches 1.04 and the shader cuts it to 1.
const glm::vec3 kSun(0.55f);
// The normal's height blends this with kGroundLight: a wall, with normal.y 0, gets the halfway
// (0.41, 0.405, 0.41).
const glm::vec3 kSkyLight(0.52f, 0.52f, 0.56f);
const glm::vec3 kGroundLight(0.30f, 0.29f, 0.26f);
constexpr float kBlobDarkness = 0.45f;
// In world units, added to the disc's height so that it does not lie in the same plane as the
// ground; the polygon offset in DrawBlobs helps at a distance.
constexpr float kBlobLift = 0.01f;

// The shader splits gl_VertexID by these counts, so the uniform and the vertex count in
// DrawBackground must both come from them.
constexpr int kBackgroundColumns = 8;
constexpr int kBackgroundRows = 32;

// A grid over the whole screen on the far plane, coloured at its corners by the direction that looks through
// them: the per-pixel work is a blend, which matters on a software rasterizer. Rows are fine enough that the
// horizon stays a thin haze.
const char* const kBackgroundVertex = R"(#version 300 es
uniform mat3 uRayBasis;
uniform ivec2 uCells;
out vec3 vColour;
void main() {
  const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
  int cell = gl_VertexID / 6;
  ivec2 corner = ivec2(cell % uCells.x, cell / uCells.x) + kCorners[gl_VertexID % 6];
  vec2 screen = vec2(corner) / vec2(uCells) * 2.0 - 1.0;
  float up = normalize(uRayBasis * vec3(screen, 1.0)).y;
  vec3 sky = mix(vec3(0.78, 0.86, 0.90), vec3(0.38, 0.58, 0.80), clamp(up * 2.5, 0.0, 1.0));
  vec3 ground = mix(vec3(0.42, 0.50, 0.38), vec3(0.24, 0.33, 0.22), clamp(-up * 3.0, 0.0, 1.0));
  vColour = up >= 0.0 ? sky : ground;
  gl_Position = vec4(screen, 1.0, 1.0);
}
)";

const char* const kBackgroundFragment = R"(#version 300 es
precision mediump float;
in vec3 vColour;
out vec4 oColour;
void main() { oColour = vec4(vColour, 1.0); }
)";

// Faces are flat, so each is lit once, at its corners, and filled with one colour. Normals turn with the model
// through its cofactor matrix, which keeps them square to the faces under uneven scale too.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aPaint;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
layout(location = 7) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
flat out vec4 vColour;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  mat3 turn = mat3(cross(aModel1.xyz, aModel2.xyz), cross(aModel2.xyz, aModel0.xyz), cross(aModel0.xyz, aModel1.xyz));
  vec3 normal = normalize(turn * aNormal);
  vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
  vec3 light = ambient + uSun * max(dot(normal, uTowardsSun), 0.0);
  vec3 paint = mix(aPaint.rgb, aPaint.rgb * aColour.rgb, aPaint.a);
  vColour = vec4(min(paint * light, vec3(1.0)), aColour.a);
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// The colour is flat on both sides, so a triangle takes it from a single corner and nothing is
// blended across the face.
const char* const kLitFragment = R"(#version 300 es
precision mediump float;
flat in vec4 vColour;
out vec4 oColour;
void main() { oColour = vColour; }
)";

// Bit 0 of the side chooses left or right and bit 1 chooses near or far: side 2 gives the disc
// coordinate (-1, 1).
const char* const kBlobVertex = R"(#version 300 es
layout(location = 0) in vec4 aCorner;  // world x, y, z and the corner's side: 0..3
uniform mat4 uViewProjection;
out vec2 vDisc;
void main() {
  int side = int(aCorner.w);
  vDisc = vec2(float(side & 1), float(side >> 1)) * 2.0 - 1.0;
  gl_Position = uViewProjection * vec4(aCorner.xyz, 1.0);
}
)";

// Full darkness up to 0.35 of the radius, none from the rim on, so the square's corners, at length
// 1.41, stay clear.
const char* const kBlobFragment = R"(#version 300 es
precision mediump float;
in vec2 vDisc;
uniform float uDarkness;
out vec4 oColour;
void main() {
  float fade = 1.0 - smoothstep(0.35, 1.0, length(vDisc));
  oColour = vec4(0.0, 0.0, 0.0, uDarkness * fade);
}
)";

}  // namespace

WorldPass::WorldPass()
    : background(std::make_unique<ShaderProgram>("the background", kBackgroundVertex, kBackgroundFragment)),
      lit(std::make_unique<ShaderProgram>("the lit meshes", kLitVertex, kLitFragment)),
      blob(std::make_unique<ShaderProgram>("the shadow blobs", kBlobVertex, kBlobFragment)) {
  // Holds no attributes: the background's shader works from gl_VertexID alone.
  glGenVertexArrays(1, &emptyArray);
  glGenBuffers(1, &instanceBuffer);
  glGenVertexArrays(1, &blobArray);
  glGenBuffers(1, &blobBuffer);
  glBindVertexArray(blobArray);
  // Must be bound before glVertexAttribPointer, which records the bound buffer in blobArray;
  // DrawBlobs can then refill the buffer without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

// The context must still be current here, for these calls and for the programs released after
// them.
WorldPass::~WorldPass() {
  glDeleteVertexArrays(1, &emptyArray);
  glDeleteBuffers(1, &instanceBuffer);
  glDeleteVertexArrays(1, &blobArray);
  glDeleteBuffers(1, &blobBuffer);
}

// The background goes before the blobs, which write no depth: drawn later, it would paint over any
// blob with no mesh behind it. Nothing is cleared here, so the caller brings a prepared
// framebuffer.
void WorldPass::Draw(const DrawList& list, const MeshLibrary& meshes, const CameraView& view) {
  DrawMeshes(list, meshes, view);
  DrawBackground(view);
  DrawBlobs(list, view);
  DrawSeeThrough(list, meshes, view);
}

// After the meshes, on the far plane: the depth test skips every pixel they cover.
void WorldPass::DrawBackground(const CameraView& view) {
  glEnable(GL_DEPTH_TEST);
  // The grid's depth is exactly 1, the usual cleared value, so GL_LESS would reject it even where
  // no mesh was drawn.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Still off on return; within Draw, DrawSeeThrough turns it on again even when its list is
  // empty, which matters because glClear obeys this mask too.
  glDepthMask(GL_FALSE);
  background->Use();
  glUniformMatrix3fv(background->Uniform("uRayBasis"), 1, GL_FALSE, glm::value_ptr(view.rayBasis));
  glUniform2i(background->Uniform("uCells"), kBackgroundColumns, kBackgroundRows);
  glBindVertexArray(emptyArray);
  // 6 * 8 * 32 = 1536 corners, with no buffer behind them.
  glDrawArrays(GL_TRIANGLES, 0, 6 * kBackgroundColumns * kBackgroundRows);
}

// Leaves blending untouched, so it counts on blending being off when called.
void WorldPass::DrawMeshes(const DrawList& list, const MeshLibrary& meshes, const CameraView& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  DrawLit(list.instances, meshes, view);
}

// The depth of the see-through meshes first, alone, so that each shows only its front faces once: a ghost's own
// limbs do not darken through its body.
void WorldPass::DrawSeeThrough(const DrawList& list, const MeshLibrary& meshes, const CameraView& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // Depth only in this first round; the colours follow once the nearest surfaces are known.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawLit(list.seeThrough, meshes, view);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The second round produces the same depths as the first, so GL_LESS would reject every pixel.
  // All see-through meshes share this depth, so one ghost hides another behind it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Colour mixes by the source's alpha, while the last two factors keep the framebuffer's own
  // alpha, so ghosts do not make the picture itself transparent.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  DrawLit(list.seeThrough, meshes, view);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// The outer index of `byMesh` is the mesh's number in the library, so empty entries must keep
// their place.
void WorldPass::DrawLit(const std::vector<std::vector<InstanceData>>& byMesh, const MeshLibrary& meshes,
                        const CameraView& view) {
  instances.clear();
  for (const auto& copies : byMesh) instances.insert(instances.end(), copies.begin(), copies.end());
  // Returns before any GL state is touched.
  if (instances.empty()) return;
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // outward faces turn clockwise on the screen in the scene's left-handed convention
  lit->Use();
  glUniformMatrix4fv(lit->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(lit->Uniform("uTowardsSun"), 1, glm::value_ptr(kTowardsSun));
  glUniform3fv(lit->Uniform("uSun"), 1, glm::value_ptr(kSun));
  glUniform3fv(lit->Uniform("uSkyLight"), 1, glm::value_ptr(kSkyLight));
  glUniform3fv(lit->Uniform("uGroundLight"), 1, glm::value_ptr(kGroundLight));
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Fresh storage on each call lets the driver keep the data of an earlier draw until it is done
  // with it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data(),
               GL_STREAM_DRAW);
  // Counts the copies in earlier meshes: with 3, 0 and 2 copies, mesh 2 starts at copy 3, passed
  // on as a byte offset.
  std::size_t first = 0;
  for (std::size_t mesh = 0; mesh < byMesh.size(); ++mesh) {
    const std::size_t count = byMesh[mesh].size();
    if (count > 0) meshes.DrawInstances(static_cast<int>(mesh), first * sizeof(InstanceData), static_cast<int>(count));
    first += count;
  }
  // The background and the blobs do not set culling themselves and their winding is not matched to
  // it.
  glDisable(GL_CULL_FACE);
}

// Each disc holds its centre in xyz and its radius in w.
void WorldPass::DrawBlobs(const DrawList& list, const CameraView& view) {
  if (list.blobs.empty()) return;
  blobCorners.clear();
  for (const glm::vec4& disc : list.blobs) {
    const glm::vec3 centre(disc.x, disc.y + kBlobLift, disc.z);
    const float r = disc.w;
    // Two triangles: corners 0 1 3 and 0 3 2 of the square around the centre.
    for (int side : {0, 1, 3, 0, 3, 2}) {
      // The same bits as in the shader: side 2 lies at (-r, +r) from the centre.
      const float dx = (side & 1) ? r : -r;
      const float dz = (side >> 1) ? r : -r;
      blobCorners.insert(blobCorners.end(), {centre.x + dx, centre.y, centre.z + dz, static_cast<float>(side)});
    }
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Blobs are tested against the meshes but leave no depth, so overlapping ones blend: two full
  // centres let through 0.55 * 0.55, about 0.30 of the ground's light.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the discs towards the viewer in depth, against flicker with the ground.
  glPolygonOffset(-1.0f, -1.0f);
  blob->Use();
  glUniformMatrix4fv(blob->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform1f(blob->Uniform("uDarkness"), kBlobDarkness);
  glBindVertexArray(blobArray);
  glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blobCorners.size() * sizeof(float)), blobCorners.data(),
               GL_STREAM_DRAW);
  // Four floats make a corner, so one disc is 24 floats and 6 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blobCorners.size() / 4));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace render
