// The pictures of models that interface elements show (platform::ModelPicture): each model drawn alone into a
// texture of about the size it shows at, lit as the world is and framed on its meshes, then kept and reused until
// the wanted size changes much or the picture goes unseen for a while.
#pragma once

#include <memory>
#include <vector>

#include "render/DrawList.h"

namespace platform {
class GameObject;
class ModelPicture;
class Object;
}  // namespace platform

namespace render {

class MeshLibrary;
class OffscreenTarget;
class WorldPass;

class ModelPictures {
 public:
  // Pictures are drawn this many times finer than they show, so their edges come out smooth.
  static constexpr int SUPERSAMPLING = 2;
  // Beyond this share of difference in width or height a picture is drawn anew at the new size.
  static constexpr float SIZE_TOLERANCE = 0.2f;
  // A picture not shown for this many frames lets go of its texture.
  static constexpr int UNSEEN_FRAMES = 600;

  ModelPictures(const MeshLibrary& meshes, WorldPass& world);
  ~ModelPictures();
  ModelPictures(const ModelPictures&) = delete;
  ModelPictures& operator=(const ModelPictures&) = delete;

  // The texture of the picture of `model` as it shows at `width` × `height` pixels, drawn first when none fits.
  // The bound framebuffer and the viewport are as they were after.
  unsigned Texture(const platform::GameObject& model, const platform::ModelPicture& picture, int width, int height);
  // Lets go of the pictures unseen for long, those of models that are gone among them.
  void EndFrame();
  // How many pictures are drawn and kept.
  std::size_t Count() const { return kept.size(); }
  // How many times a picture was drawn since the start.
  std::size_t Drawn() const { return drawn; }

 private:
  struct Kept {
    const platform::GameObject* model;
    std::weak_ptr<const platform::Object> alive;  // tells a gone model from a new one at the same address
    float yaw;
    int width;
    int height;
    std::unique_ptr<OffscreenTarget> target;
    long lastShown;
  };

  bool Fits(const Kept& picture, const platform::GameObject& model, const platform::ModelPicture& wanted, int width,
            int height) const;
  void Draw(const platform::GameObject& model, const platform::ModelPicture& picture, const OffscreenTarget& target);

  const MeshLibrary& meshes;
  WorldPass& world;
  DrawList list;
  std::vector<Kept> kept;
  long frame = 0;
  std::size_t drawn = 0;
};

}  // namespace render
