/*
 * Uploads each named mesh once, into a vertex array and buffer of its own, and draws many copies
 * of it per call. The constructor records the per-vertex layout, which stays fixed, while
 * DrawInstances points the per-instance attributes anew for each draw. Find turns a name into the
 * index that the other methods take.
 */
#include "render/MeshLibrary.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/common.hpp>

#include "render/InstanceData.h"
#include "render/MeshVertex.h"
#include "render/ProceduralMeshes.h"

namespace render {

namespace {

// Attribute locations shared with the mesh shader.
constexpr GLuint kPosition = 0;
constexpr GLuint kPaint = 1;
constexpr GLuint kModel = 2;  // four columns: 2..5
constexpr GLuint kColour = 6;
constexpr GLuint kNormal = 7;

// While a buffer is bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

MeshLibrary::MeshLibrary() {
  for (const std::string& name : ProceduralMeshes::Names()) {
    const std::vector<MeshVertex> vertices = ProceduralMeshes::Build(name);
    GpuMesh mesh;
    mesh.vertexCount = static_cast<int>(vertices.size());
    // Starting from a real corner keeps the origin out of the box of a mesh that lies away from
    // it.
    if (!vertices.empty()) mesh.bounds = {vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
      mesh.bounds.min = glm::min(mesh.bounds.min, vertex.position);
      mesh.bounds.max = glm::max(mesh.bounds.max, vertex.position);
    }
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.buffer);
    // Must be bound before the attribute pointers are set, as each pointer remembers the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kPaint);
    glVertexAttribPointer(kPaint, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, paint)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(kModel + column);
      // A divisor of 1 moves the attribute on once per instance instead of once per vertex. The
      // vertex array keeps this, so drawing only has to set the pointers.
      glVertexAttribDivisor(kModel + column, 1);
    }
    glEnableVertexAttribArray(kColour);
    glVertexAttribDivisor(kColour, 1);
    // The size before the push is the index the mesh is about to get, so this has to come first.
    byName.emplace(name, static_cast<int>(meshes.size()));
    meshes.push_back(mesh);
  }
  glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
  for (const GpuMesh& mesh : meshes) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.buffer);
  }
}

int MeshLibrary::Find(std::string_view name) const {
  const auto found = byName.find(std::string(name));
  return found == byName.end() ? -1 : found->second;
}

// The index is used unchecked, so the -1 that Find returns must be sorted out before. The mesh's
// vertex array stays bound afterwards.
void MeshLibrary::DrawInstances(int index, std::size_t offset, int count) const {
  const GpuMesh& mesh = meshes[static_cast<std::size_t>(index)];
  glBindVertexArray(mesh.vertexArray);
  // ES 3.0 has no base instance: the per-instance attributes are pointed at this mesh's run of the buffer.
  constexpr GLsizei kStride = sizeof(InstanceData);
  // An instance takes 80 bytes, 64 of matrix and 16 of colour. For a run starting at byte 160,
  // column 2 begins at 192 and the colour at 224.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(offset + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offset + offsetof(InstanceData, colour)));
  glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, count);
}

}  // namespace render
