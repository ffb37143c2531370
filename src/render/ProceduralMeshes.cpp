#include "render/ProceduralMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "render/MeshBuilder.h"

namespace render {

namespace {

// Colours of their own, whatever the object's colour.
const glm::vec3 kLeather(0.28f, 0.20f, 0.14f);
const glm::vec3 kBelt(0.36f, 0.25f, 0.14f);
const glm::vec3 kDark(0.07f, 0.07f, 0.09f);
const glm::vec3 kSteel(0.76f, 0.78f, 0.82f);
const glm::vec3 kWood(0.50f, 0.34f, 0.18f);
const glm::vec3 kString(0.92f, 0.90f, 0.84f);
const glm::vec3 kIvory(0.93f, 0.89f, 0.76f);
const glm::vec3 kMane(0.14f, 0.10f, 0.08f);
const glm::vec3 kSame(1.0f);

constexpr float kDegree = 0.017453292519943295f;

glm::mat4 TurnedAboutY(float degrees) {
  return glm::rotate(glm::mat4(1.0f), degrees * kDegree, glm::vec3(0.0f, 1.0f, 0.0f));
}

// A top face a little inside a darker slab, so neighbouring tiles read as separate.
void Slab(MeshBuilder& mesh) {
  mesh.Paint(glm::vec3(0.78f));
  mesh.Box({-0.5f, -0.2f, -0.5f}, {0.5f, -0.05f, 0.5f});
  mesh.Paint(kSame);
  mesh.Box({-0.47f, -0.05f, -0.47f}, {0.47f, 0.0f, 0.47f});
}

void Tile(MeshBuilder& mesh) { Slab(mesh); }

void Obstacle(MeshBuilder& mesh) {
  Slab(mesh);
  mesh.Paint(glm::vec3(1.1f));
  mesh.Ball({0.0f, 0.3f, 0.02f}, {0.40f, 0.50f, 0.38f}, 7, 4, 0.12f, 3u);
  mesh.Paint(glm::vec3(0.9f));
  mesh.Ball({0.27f, 0.08f, -0.26f}, {0.17f, 0.14f, 0.16f}, 6, 3, 0.15f, 5u);
}

void Body(MeshBuilder& mesh) {
  mesh.Paint(kLeather, false);
  mesh.Box({-0.14f, 0.0f, -0.06f}, {-0.04f, 0.42f, 0.06f});
  mesh.Box({0.04f, 0.0f, -0.06f}, {0.14f, 0.42f, 0.06f});
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.30f, 0.0f}, {0.0f, 0.58f, 0.0f}, 0.26f, 0.20f, 6);
  mesh.Frustum({0.0f, 0.60f, 0.0f}, {0.0f, 0.93f, 0.0f}, 0.20f, 0.15f, 6);
  mesh.Paint(kBelt, false);
  mesh.Frustum({0.0f, 0.56f, 0.0f}, {0.0f, 0.62f, 0.0f}, 0.207f, 0.203f, 6);
  mesh.Paint(glm::vec3(0.85f));
  for (float side : {-1.0f, 1.0f})
    mesh.Frustum({0.19f * side, 0.88f, 0.0f}, {0.29f * side, 0.60f, 0.13f}, 0.055f, 0.045f, 4);
}

void Head(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, -0.05f, 0.0f}, {0.0f, 0.04f, 0.0f}, 0.06f, 0.06f, 5);
  mesh.Ball({0.0f, 0.14f, 0.0f}, {0.14f, 0.16f, 0.145f}, 7, 4);
  // Long pointed ears.
  for (float side : {-1.0f, 1.0f})
    mesh.Frustum({0.11f * side, 0.15f, -0.01f}, {0.28f * side, 0.27f, -0.06f}, 0.035f, 0.0f, 3);
  mesh.Paint(kDark, false);
  for (float side : {-1.0f, 1.0f}) mesh.Box({0.03f * side, 0.14f, 0.115f}, {0.07f * side, 0.175f, 0.148f});
}

// Drawn over the head: a pointed hood falling back.
void Hood(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.12f, -0.06f}, {0.0f, 0.55f, -0.2f}, 0.175f, 0.0f, 7);
}

void Skull(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, -0.06f, 0.0f}, {0.0f, 0.03f, 0.0f}, 0.045f, 0.045f, 5);
  mesh.Ball({0.0f, 0.15f, 0.0f}, {0.135f, 0.15f, 0.14f}, 7, 4);
  mesh.Paint(glm::vec3(0.85f));
  mesh.Box({-0.08f, -0.02f, 0.0f}, {0.08f, 0.05f, 0.13f});
  mesh.Paint(kDark, false);
  for (float side : {-1.0f, 1.0f}) mesh.Box({0.025f * side, 0.13f, 0.105f}, {0.075f * side, 0.185f, 0.142f});
}

// Drawn over the skull: a dome with two curved horns.
void Helmet(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Ball({0.0f, 0.21f, 0.0f}, {0.16f, 0.1f, 0.165f}, 7, 3);
  mesh.Paint(kIvory, false);
  for (float side : {-1.0f, 1.0f}) {
    mesh.Frustum({0.12f * side, 0.22f, 0.0f}, {0.26f * side, 0.30f, 0.0f}, 0.045f, 0.03f, 4);
    mesh.Frustum({0.26f * side, 0.30f, 0.0f}, {0.32f * side, 0.50f, 0.0f}, 0.03f, 0.0f, 4);
  }
}

// Held upright in the hand, bending forward.
void Bow(MeshBuilder& mesh) {
  const float radius = 0.45f;
  const glm::vec3 centre(0.0f, 0.0f, -0.3f);
  auto on = [&](float degrees) {
    return centre + glm::vec3(0.0f, std::sin(degrees * kDegree), std::cos(degrees * kDegree)) * radius;
  };
  mesh.Paint(kSame);
  constexpr int kSegments = 6;
  for (int i = 0; i < kSegments; ++i) {
    const float a = -65.0f + 130.0f * static_cast<float>(i) / kSegments;
    const float b = -65.0f + 130.0f * static_cast<float>(i + 1) / kSegments;
    mesh.Frustum(on(a), on(b), 0.024f, 0.024f, 4);
  }
  mesh.Paint(kString, false);
  mesh.Frustum(on(-65.0f), on(65.0f), 0.007f, 0.007f, 3);
}

void Sword(MeshBuilder& mesh) {
  mesh.Paint(kLeather, false);
  mesh.Frustum({0.0f, -0.1f, 0.0f}, {0.0f, 0.05f, 0.0f}, 0.024f, 0.024f, 5);
  mesh.Paint(kSame);
  mesh.Ball({0.0f, -0.11f, 0.0f}, glm::vec3(0.035f), 5, 3);
  mesh.Box({-0.1f, 0.05f, -0.025f}, {0.1f, 0.085f, 0.025f});
  mesh.Paint(glm::vec3(1.08f));
  mesh.Box({-0.032f, 0.085f, -0.01f}, {0.032f, 0.62f, 0.01f});
  mesh.Place(glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, 0.25f}));
  mesh.Frustum({0.0f, 0.62f, 0.0f}, {0.0f, 0.72f, 0.0f}, 0.045f, 0.0f, 4);
  mesh.Place(glm::mat4(1.0f));
}

// A round shield on the left arm, turned half outwards.
void Shield(MeshBuilder& mesh) {
  mesh.Place(TurnedAboutY(-50.0f) * glm::scale(glm::mat4(1.0f), {1.0f, 1.25f, 1.0f}));
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.0f, -0.02f}, {0.0f, 0.0f, 0.03f}, 0.24f, 0.24f, 8);
  mesh.Paint(kSteel, false);
  mesh.Frustum({0.0f, 0.0f, 0.03f}, {0.0f, 0.0f, 0.07f}, 0.07f, 0.035f, 6);
  mesh.Place(glm::mat4(1.0f));
}

// Much taller than its bearer.
void Pike(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, -0.55f, 0.0f}, {0.0f, 1.55f, 0.0f}, 0.026f, 0.022f, 5);
  mesh.Paint(kSteel, false);
  mesh.Frustum({0.0f, 1.5f, 0.0f}, {0.0f, 1.62f, 0.0f}, 0.04f, 0.045f, 4);
  mesh.Place(glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, 0.35f}));
  mesh.Frustum({0.0f, 1.62f, 0.0f}, {0.0f, 1.9f, 0.0f}, 0.07f, 0.0f, 4);
  mesh.Place(glm::mat4(1.0f));
}

// Couched under the arm, pointing forward and a little up.
void Lance(MeshBuilder& mesh) {
  const glm::vec3 start(0.0f, -0.15f, -0.45f);
  const glm::vec3 end(0.0f, 0.55f, 1.35f);
  const glm::vec3 along = glm::normalize(end - start);
  mesh.Paint(kWood, false);
  mesh.Frustum(start, end - along * 0.25f, 0.03f, 0.02f, 5);
  mesh.Paint(kSame);
  const glm::vec3 guard = start + along * 0.35f;
  mesh.Frustum(guard, guard + along * 0.2f, 0.1f, 0.03f, 6);
  mesh.Frustum(end - along * 0.25f, end, 0.03f, 0.0f, 5);
}

void Horse(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Ball({0.0f, 0.78f, 0.0f}, {0.2f, 0.22f, 0.48f}, 7, 4);
  mesh.Frustum({0.0f, 0.85f, 0.33f}, {0.0f, 1.2f, 0.55f}, 0.13f, 0.09f, 5);
  mesh.Frustum({0.0f, 1.22f, 0.5f}, {0.0f, 1.0f, 0.82f}, 0.1f, 0.06f, 5);
  for (float side : {-1.0f, 1.0f})
    mesh.Frustum({0.05f * side, 1.25f, 0.5f}, {0.06f * side, 1.37f, 0.47f}, 0.03f, 0.0f, 3);
  mesh.Paint(glm::vec3(0.9f));
  for (float x : {-0.12f, 0.12f})
    for (float z : {-0.32f, 0.32f}) mesh.Frustum({x, 0.7f, z}, {x, 0.0f, z}, 0.055f, 0.04f, 4);
  mesh.Paint(kMane, false);
  mesh.Frustum({0.0f, 0.9f, 0.25f}, {0.0f, 1.27f, 0.47f}, 0.05f, 0.03f, 4);
  mesh.Frustum({0.0f, 0.9f, -0.45f}, {0.0f, 0.45f, -0.62f}, 0.06f, 0.025f, 4);
}

// Flies along +z.
void Arrow(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.0f, -0.3f}, {0.0f, 0.0f, 0.25f}, 0.014f, 0.014f, 4);
  mesh.Paint(kSteel, false);
  mesh.Frustum({0.0f, 0.0f, 0.25f}, {0.0f, 0.0f, 0.34f}, 0.032f, 0.0f, 4);
  mesh.Paint(kString, false);
  mesh.Box({-0.003f, -0.045f, -0.3f}, {0.003f, 0.045f, -0.17f});
  mesh.Box({-0.045f, -0.003f, -0.3f}, {0.045f, 0.003f, -0.17f});
}

using Recipe = void (*)(MeshBuilder&);
const std::pair<const char*, Recipe> kRecipes[] = {
    {"tile", Tile},   {"obstacle", Obstacle}, {"body", Body},   {"head", Head},   {"hood", Hood},
    {"skull", Skull}, {"helmet", Helmet},     {"bow", Bow},     {"sword", Sword}, {"shield", Shield},
    {"pike", Pike},   {"lance", Lance},       {"horse", Horse}, {"arrow", Arrow},
};

}  // namespace

const std::vector<std::string>& ProceduralMeshes::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, recipe] : kRecipes) all.emplace_back(name);
    return all;
  }();
  return names;
}

std::vector<MeshVertex> ProceduralMeshes::Build(std::string_view name) {
  for (const auto& [known, recipe] : kRecipes)
    if (name == known) {
      MeshBuilder mesh;
      recipe(mesh);
      return mesh.Vertices();
    }
  return {};
}

}  // namespace render
