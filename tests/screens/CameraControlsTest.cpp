#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "screens/BoardFraming.h"
#include "screens/CameraMovement.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/LensFraming.h"

using platform::GameObject;
using platform::Rotations;
using platform::Scene;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The tolerance applies to each component separately; the index in the message tells which one is
// off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

TEST(CameraRotater, TurnsTheCameraOnACircleAroundThePivotAndLooksAtTheBasePoint) {
  Scene scene;
  GameObject& camera = scene.CreateObject("camera");
  camera.localPosition = {0, 0, 5};
  GameObject& pivot = scene.CreateObject("pivot");
  auto& rotater = pivot.AddComponent<CameraRotater>();
  rotater.cam = &camera;
  // The base point is checked after one frame: it lies 0.8 below the pivot, which stands at the
  // origin.
  scene.RunFrame(kFrame);
  ExpectNear(rotater.basePoint, {0, -0.8f, 0});

  rotater.ChangeCameraPosition(0.0f);
  ExpectNear(camera.Position(), {0, 0, 5});
  // The view runs from the camera to the base point, (0, -0.8, 0) - (0, 0, 5) = (0, -0.8, -5), so
  // the camera looks slightly down, not level at the pivot.
  ExpectNear(camera.Forward(), glm::normalize(glm::vec3(0, -0.8f, -5)));
  EXPECT_FLOAT_EQ(rotater.distance, 5.0f);

  rotater.ChangeCameraPosition(90.0f);
  ExpectNear(camera.Position(), {-5, 0, 0});
  ExpectNear(camera.Forward(), glm::normalize(glm::vec3(5, -0.8f, 0)));

  // The radius is measured anew in three dimensions: a camera above the pivot moves out to that distance.
  camera.localPosition = {0, 3, 4};
  // The distance from the pivot is sqrt(3² + 4²) = 5. Half a turn puts that whole radius on the
  // horizontal circle while the height of 3 is kept, which gives z = -5 and not -4.
  rotater.ChangeCameraPosition(180.0f);
  EXPECT_FLOAT_EQ(rotater.distance, 5.0f);
  ExpectNear(camera.Position(), {0, 3, -5});
}

TEST(CameraZoomer, SetsTheFieldOfViewAndResetsItTo60) {
  Scene scene;
  auto& lens = scene.CreateObject("camera").AddComponent<platform::Camera>();
  auto& zoomer = scene.CreateObject("zoomer").AddComponent<CameraZoomer>();
  zoomer.cam = &lens;
  // The default is restored after every value, one of them being the default itself; 95.5 shows
  // that fractions survive.
  for (float fieldOfView : {20.0f, 60.0f, 95.5f}) {
    zoomer.ChangeCameraZoom(fieldOfView);
    EXPECT_EQ(lens.fieldOfView, fieldOfView);
    zoomer.ChangeCameraZoomToDefault();
    EXPECT_EQ(lens.fieldOfView, 60.0f);
  }
}

// A camera and a full-screen drag area that carries the movement, fed through the pointer as a player would.
class CameraMovementTest : public testing::Test {
 protected:
  void Build(float yaw) {
    platform::Screen::Reset();
    camera = &scene.CreateObject("camera");
    camera->localPosition = {1, 10, 2};
    camera->localRotation = Rotations::Euler({40, yaw, 0});
    camera->AddComponent<platform::Camera>();
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    GameObject& area = scene.CreateObject("area", &canvas);
    auto& rect = area.AddComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    area.AddComponent<platform::Image>();
    area.SetActive(false);
    movement = &area.AddComponent<CameraMovement>();
    movement->cameraPos = camera;
    area.SetActive(true);
  }

  // A board of four tiles of 2 × 2 before the camera, framed on the whole screen; its middle is (1, 0.1, 14).
  void BuildBoard() {
    GameObject& tiles = scene.CreateObject("tiles");
    for (glm::vec3 at : {glm::vec3(0, 0, 13), glm::vec3(2, 0, 13), glm::vec3(0, 0, 15), glm::vec3(2, 0, 15)}) {
      GameObject& tile = scene.CreateObject("tile", &tiles);
      tile.localPosition = at;
      tile.AddComponent<platform::BoxCollider>().size = {2.0f, 0.2f, 2.0f};
    }
    auto& framing = camera->AddComponent<BoardFraming>();
    framing.lens = camera->GetComponent<platform::Camera>();
    framing.tiles = tiles;
    framing.restPosition = camera->Position();
    framing.restRotation = camera->Rotation();
    movement->framing = framing;
    // As in the game zone, the lens takes the board's framing every frame.
    auto& lens = camera->AddComponent<LensFraming>();
    lens.lens = framing.lens;
    lens.board = framing;
    scene.RunFrame(kFrame);
  }

  // Presses at `from`, moves in the given screen steps (one frame each), releases.
  glm::vec3 Drag(glm::vec2 from, std::initializer_list<glm::vec2> moves) {
    auto& input = scene.System<platform::Input>();
    const glm::vec3 before = camera->Position();
    input.QueuePointerDown(from);
    scene.RunFrame(kFrame);
    glm::vec2 at = from;
    for (glm::vec2 move : moves) {
      at += move;
      input.QueuePointerMove(at);
      scene.RunFrame(kFrame);
    }
    input.QueuePointerUp(at);
    scene.RunFrame(kFrame);
    return camera->Position() - before;
  }

  void Tap(glm::vec2 at) { Drag(at, {}); }

  // The point of the plane at `height` that the camera shows at the screen point.
  glm::vec3 Ground(glm::vec2 at, float height = 0.0f) const {
    const platform::Ray ray = camera->GetComponent<platform::Camera>()->ScreenPointToRay(at);
    return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
  }

  Scene scene;
  GameObject* camera = nullptr;
  CameraMovement* movement = nullptr;
  const glm::vec2 centre{platform::Screen::DEFAULT_WIDTH / 2.0f, platform::Screen::DEFAULT_HEIGHT / 2.0f};
};

struct PanCase {
  float yaw;
  glm::vec2 from;
  std::vector<glm::vec2> moves;
};

class CameraMovementPan : public CameraMovementTest, public testing::WithParamInterface<PanCase> {};

TEST_P(CameraMovementPan, TheGroundUnderTheFingerStaysUnderItWhileItDrags) {
  const PanCase& c = GetParam();
  Build(c.yaw);
  const glm::vec3 grabbed = Ground(c.from);
  auto& input = scene.System<platform::Input>();
  input.QueuePointerDown(c.from);
  scene.RunFrame(kFrame);
  glm::vec2 at = c.from;
  for (glm::vec2 move : c.moves) {
    at += move;
    input.QueuePointerMove(at);
    scene.RunFrame(kFrame);
    // Past the threshold the camera has caught up with the finger in the same frame.
    if (glm::distance(at, c.from) > platform::EventSystem::DRAG_THRESHOLD) ExpectNear(Ground(at), grabbed);
  }
  EXPECT_NE(camera->Position(), glm::vec3(1, 10, 2));
  EXPECT_NEAR(camera->Position().y, 10.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Drags, CameraMovementPan,
                         testing::Values(PanCase{0.0f, {540, 960}, {{40, 0}, {40, 0}, {40, 0}}},
                                         PanCase{90.0f, {540, 960}, {{0, 300}, {-200, -100}}},
                                         PanCase{35.0f, {200, 1500}, {{5, 5}, {400, -900}, {3, 3}}}));

TEST_F(CameraMovementTest, ThePanStopsWhereTheBoardsMiddleWouldLeaveTheFramedView) {
  Build(0.0f);
  BuildBoard();
  const platform::Rect& area = camera->GetComponent<BoardFraming>()->FramedArea();
  ASSERT_GT(area.width, 0.0f);
  const glm::vec3 middle(1.0f, 0.1f, 14.0f);
  const auto shown = [&] {
    const glm::vec3 at = camera->GetComponent<platform::Camera>()->WorldToScreenPoint(middle);
    return glm::vec2(at.x, at.y);
  };
  // Far to the left and up, ten times the screen: the middle ends on the view's border, never beyond it.
  Drag(centre, {{-2000, 0}, {-2000, 3000}, {-2000, 3000}});
  const glm::vec2 stopped = shown();
  EXPECT_GE(stopped.x, area.x - 0.5f);
  EXPECT_LE(stopped.y, area.y + area.height + 0.5f);
  EXPECT_LT(std::min(stopped.x - area.x, area.y + area.height - stopped.y), 1.0f);
  // Back the other way it follows the finger at once.
  const glm::vec3 grabbed = Ground(centre, middle.y);
  Drag(centre, {{300, -200}});
  ExpectNear(Ground(centre + glm::vec2(300, -200), middle.y), grabbed);
}

TEST_F(CameraMovementTest, ADoubleTapBringsTheFramedViewBackAndATapAfterAPanOrAPauseDoesNot) {
  Build(0.0f);
  const glm::vec3 framed = camera->Position();
  Drag(centre, {{100, 0}, {200, 50}});
  const glm::vec3 panned = camera->Position();
  ASSERT_NE(panned, framed);
  // The release of a pan is no tap: one more tap is one, not two.
  Tap(centre);
  ExpectNear(camera->Position(), panned);
  for (int frame = 0; frame < 30; ++frame) scene.RunFrame(kFrame);
  Tap(centre);
  ExpectNear(camera->Position(), panned);
  Tap(centre + glm::vec2(20, -20));
  ExpectNear(camera->Position(), framed);
  // Two taps far apart are not a double tap.
  Drag(centre, {{100, 0}});
  const glm::vec3 again = camera->Position();
  Tap({100, 100});
  Tap({900, 1700});
  ExpectNear(camera->Position(), again);
}

TEST_F(CameraMovementTest, ADragEventAtThePreviousPositionDoesNotMoveTheCamera) {
  Build(0.0f);
  const platform::PointerEvent at{{300, 300}, {0, 0}};
  movement->OnBeginDrag(at);
  const glm::vec3 before = camera->Position();
  movement->OnDrag(at);
  ExpectNear(camera->Position(), before);
  EXPECT_EQ(movement->lastMousePosition, glm::vec2(300, 300));
}

TEST_F(CameraMovementTest, CentringTakesBackOnlyThePansTheCameraStillCarries) {
  Build(0.0f);
  const glm::vec3 framed = camera->Position();
  movement->PanBy({2, 5, -3});
  ExpectNear(camera->Position(), framed + glm::vec3(2, 0, -3));
  ExpectNear(movement->CentreView(), {2, 0, -3});
  ExpectNear(camera->Position(), framed);
  // A flight lands the camera somewhere else: the pan before it is gone, and nothing is taken back.
  movement->PanBy({1, 0, 1});
  camera->SetPosition({-24, 3.2f, 6});
  ExpectNear(movement->CentreView(), {0, 0, 0});
  ExpectNear(camera->Position(), {-24, 3.2f, 6});
}

TEST_F(CameraMovementTest, TheHeightSliderSetsOnlyTheHeight) {
  Build(0.0f);
  movement->OnSliderValueChanged(25.0f);
  // X and Z are still the 1 and 2 the camera was built with.
  ExpectNear(camera->Position(), {1, 25, 2});
}

}  // namespace
