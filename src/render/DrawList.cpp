/*
 * Flattens a tree of game objects into per-mesh instance lists, blobs and canvases. Both entry
 * points empty the lists first, then walk depth first, passing each object's world matrix down to
 * its children. The scene walk gathers visuals, shadows and canvases, while the model walk gathers
 * visuals only. Canvases are kept as raw pointers, so the lists hold good only while those
 * components live.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/BlobShadow.h"
#include "platform/Canvas.h"
#include "platform/Visual.h"
#include "render/MeshLibrary.h"

namespace render {

namespace {

// The same placement as GameObject::LocalToWorld, a parent at a time instead of once per object.
glm::mat4 Placement(const glm::mat4& parentWorld, const platform::GameObject& object) {
  // Translation, rotation, then scale, so a parent's scale also stretches its children's offsets.
  const glm::mat4 world = glm::translate(parentWorld, object.localPosition) * glm::mat4_cast(object.localRotation);
  return glm::scale(world, object.localScale);
}

}  // namespace

void DrawList::Clear(const MeshLibrary& meshes) {
  // Every inner list exists after this, so AddVisual can index by mesh number unchecked; clearing
  // the inner lists keeps their capacity for the next walk.
  for (auto* lists : {&instances, &seeThrough}) {
    lists->resize(meshes.Count());
    for (auto& list : *lists) list.clear();
  }
  blobs.clear();
  screenCanvases.clear();
  worldCanvases.clear();
}

void DrawList::Collect(const platform::Scene& scene, const MeshLibrary& meshes) {
  Clear(meshes);
  for (const auto& root : scene.Roots()) Visit(*root, glm::mat4(1.0f), meshes);
  // Higher sorting orders lie on top; among equals the hierarchy order stands.
  std::stable_sort(screenCanvases.begin(), screenCanvases.end(), [](const CanvasDraw& a, const CanvasDraw& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
}

void DrawList::Visit(const platform::GameObject& object, const glm::mat4& parentWorld, const MeshLibrary& meshes) {
  // An inactive object hides its whole subtree, since its children are never reached.
  if (!object.ActiveSelf()) return;
  const glm::mat4 world = Placement(parentWorld, object);
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    const platform::Component* raw = component.get();
    if (const auto* visual = dynamic_cast<const platform::Visual*>(raw)) {
      AddVisual(*visual, world, meshes);
    } else if (const auto* shadow = dynamic_cast<const platform::BlobShadow*>(raw)) {
      // The fourth column of the matrix is the object's world position; the radius is taken as it
      // stands, unaffected by the object's scale.
      blobs.emplace_back(glm::vec3(world[3]), shadow->radius);
    } else if (const auto* canvas = dynamic_cast<const platform::Canvas*>(raw)) {
      (canvas->renderMode == platform::CanvasRenderMode::SCREEN_SPACE ? screenCanvases : worldCanvases)
          .push_back({canvas, world});
    }
  }
  for (const auto& child : object.Children()) Visit(*child, world, meshes);
}

void DrawList::CollectModel(const platform::GameObject& root, const glm::mat4& rootPlacement,
                            const MeshLibrary& meshes) {
  Clear(meshes);
  // The root's own active flag and local placement are not consulted, which lets an inactive
  // template be drawn.
  VisitModel(root, rootPlacement, meshes);
}

// A template's components are never active in the scene: their enabled flags and the children's own active flags
// decide.
void DrawList::VisitModel(const platform::GameObject& object, const glm::mat4& world, const MeshLibrary& meshes) {
  for (const auto& component : object.Components())
    if (const auto* visual = dynamic_cast<const platform::Visual*>(component.get()); visual && visual->IsEnabled())
      AddVisual(*visual, world, meshes);
  for (const auto& child : object.Children())
    if (child->ActiveSelf()) VisitModel(*child, Placement(world, *child), meshes);
}

void DrawList::AddVisual(const platform::Visual& visual, const glm::mat4& world, const MeshLibrary& meshes) {
  const int mesh = meshes.Find(visual.mesh);
  if (mesh < 0) return;
  // An alpha of exactly 1 counts as opaque; 0.99 already goes to the see-through list.
  auto& lists = visual.colour.w < 1.0f ? seeThrough : instances;
  lists[static_cast<std::size_t>(mesh)].push_back({world, visual.colour});
}

}  // namespace render
