#include "render/ModelPictures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "platform/GameObject.h"
#include "platform/ModelPicture.h"
#include "platform/PortraitFrame.h"
#include "render/CameraView.h"
#include "render/MeshLibrary.h"
#include "render/OffscreenTarget.h"
#include "render/WorldPass.h"

namespace render {

namespace {

// Looking a little down on the model, as the board's camera looks on the units.
constexpr float kPitchDegrees = 12.0f;
// Room left around the model on every side, as a share of the picture.
constexpr float kMargin = 0.06f;
// Larger pictures gain nothing on a button.
constexpr int kLargestSide = 1024;

// The eight corners of a mesh's box where an instance places them, into the viewer's space.
void Extend(const platform::Bounds& box, const glm::mat4& toView, glm::vec3& low, glm::vec3& high) {
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
    const glm::vec3 seen(toView * glm::vec4(local, 1.0f));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
}

// An orthographic view of the box from low to high in the viewer's space (x right, y up, z away, as the scene's
// cameras see), the box's x and y filling the picture's aspect with the margin around.
glm::mat4 Framing(glm::vec3 low, glm::vec3 high, float aspect) {
  const glm::vec3 centre = (low + high) * 0.5f;
  glm::vec2 half = glm::vec2(high - low) * 0.5f / (1.0f - 2.0f * kMargin);
  if (half.x < half.y * aspect)
    half.x = half.y * aspect;
  else
    half.y = half.x / aspect;
  const float depth = std::max((high.z - low.z) * 0.5f, 0.01f) * 1.01f;
  glm::mat4 projection(1.0f);
  projection[0][0] = 1.0f / half.x;
  projection[1][1] = 1.0f / half.y;
  projection[2][2] = 1.0f / depth;
  projection[3] = glm::vec4(-centre.x / half.x, -centre.y / half.y, -centre.z / depth, 1.0f);
  return projection;
}

}  // namespace

ModelPictures::ModelPictures(const MeshLibrary& library, WorldPass& pass) : meshes(library), world(pass) {}

ModelPictures::~ModelPictures() = default;

unsigned ModelPictures::Texture(const platform::GameObject& model, const platform::ModelPicture& picture, int width,
                                int height) {
  auto found = std::find_if(kept.begin(), kept.end(),
                            [&](const Kept& entry) { return Fits(entry, model, picture, width, height); });
  if (found == kept.end()) {
    const float scale = std::min(static_cast<float>(SUPERSAMPLING),
                                 static_cast<float>(kLargestSide) / static_cast<float>(std::max(width, height)));
    const int textureWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int textureHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    kept.push_back({&model, model.weak_from_this(), picture.yaw, width, height,
                    std::make_unique<OffscreenTarget>(textureWidth, textureHeight, OffscreenTarget::Colour::SAMPLED),
                    frame});
    found = kept.end() - 1;
    Draw(model, picture, *found->target);
  }
  found->lastShown = frame;
  return found->target->Texture();
}

bool ModelPictures::Fits(const Kept& entry, const platform::GameObject& model, const platform::ModelPicture& wanted,
                         int width, int height) const {
  auto near = [](int have, int want) {
    return std::abs(static_cast<float>(have - want)) <= SIZE_TOLERANCE * static_cast<float>(want);
  };
  return entry.model == &model && entry.alive.lock().get() == &model && entry.yaw == wanted.yaw &&
         near(entry.width, width) && near(entry.height, height);
}

void ModelPictures::EndFrame() {
  ++frame;
  // A gone model's picture is kept as long as an unseen one: the afterimage of a panel that fades out may still
  // show it.
  kept.erase(std::remove_if(kept.begin(), kept.end(),
                            [&](const Kept& entry) { return frame - entry.lastShown > UNSEEN_FRAMES; }),
             kept.end());
}

void ModelPictures::Draw(const platform::GameObject& model, const platform::ModelPicture& picture,
                         const OffscreenTarget& target) {
  ++drawn;
  // The model faces the sun's side, where the board's camera starts, turned by the picture's yaw.
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::mat4 turn = glm::mat4_cast(glm::angleAxis(glm::radians(180.0f + picture.yaw), up));
  list.CollectModel(model, turn, meshes);
  const glm::mat4 toView =
      glm::mat4_cast(glm::inverse(glm::angleAxis(glm::radians(kPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f))));
  glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (std::size_t mesh = 0; mesh < list.instances.size(); ++mesh)
    for (const InstanceData& instance : list.instances[mesh])
      Extend(meshes.BoundsOf(static_cast<int>(mesh)), toView * instance.model, low, high);
  // The depth always takes in every mesh, so nothing in front of or behind the framed part is lost.
  if (const auto* frame = model.GetComponent<platform::PortraitFrame>()) {
    glm::vec3 framedLow(std::numeric_limits<float>::max()), framedHigh(std::numeric_limits<float>::lowest());
    Extend(frame->framed, toView * turn, framedLow, framedHigh);
    low = glm::vec3(framedLow.x, framedLow.y, low.z);
    high = glm::vec3(framedHigh.x, framedHigh.y, high.z);
  }

  GLint framebuffer = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  target.Bind();
  glViewport(0, 0, target.Width(), target.Height());
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (low.x <= high.x) {
    CameraView view;
    view.viewProjection =
        Framing(low, high, static_cast<float>(target.Width()) / static_cast<float>(target.Height())) * toView;
    world.DrawMeshes(list, meshes, view);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace render
