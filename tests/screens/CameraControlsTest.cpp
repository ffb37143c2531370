/*
 * Checks the three camera controls of the game zone: turning around a pivot, setting the field of
 * view and dragging over the ground. The first two are called directly on bare components. The
 * drag tests share a fixture that builds a camera and a stretched canvas area, then queues pointer
 * events and runs a frame after each, so that input travels through the scene to the movement
 * component. Expected positions are worked out by hand for simple angles, and one drag event is
 * worth a fixed step however far the pointer went.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "screens/CameraMovement.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"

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

TEST(CameraMovement, RotateTurnsCounterClockwise) {
  struct Case {
    glm::vec2 v;
    float degrees;
    glm::vec2 expected;
  };
  // The last case turns clockwise: (1, 1) has length sqrt(2), about 1.414, and at -45 degrees it
  // falls onto the X axis.
  const Case cases[] = {
      {{1, 0}, 90, {0, 1}}, {{0, 1}, 90, {-1, 0}}, {{1, 0}, 0, {1, 0}}, {{1, 1}, -45, {1.4142135f, 0}}};
  for (const Case& c : cases) {
    const glm::vec2 r = CameraMovement::Rotate(c.v, c.degrees);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
  }
}

// A camera and a full-screen drag area that carries the movement, fed through the pointer as a player would.
class CameraMovementTest : public testing::Test {
 protected:
  // Must run before a test uses the camera or the movement. The yaw decides which world direction
  // a drag on the screen turns into.
  void Build(float yaw) {
    platform::Screen::Reset();
    camera = &scene.CreateObject("camera");
    camera->localPosition = {1, 10, 2};
    camera->localRotation = Rotations::Euler({40, yaw, 0});
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    GameObject& area = scene.CreateObject("area", &canvas);
    auto& rect = area.AddComponent<platform::RectTransform>();
    // Anchors from (0, 0) to (1, 1) stretch the area over its parent canvas.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    area.AddComponent<platform::Image>();
    // Kept inactive until the camera is assigned, so that the movement has it when it is
    // activated.
    area.SetActive(false);
    movement = &area.AddComponent<CameraMovement>();
    movement->cameraPos = camera;
    area.SetActive(true);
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

  Scene scene;
  // Both pointers refer to objects that live in the scene, and are null until Build has run.
  GameObject* camera = nullptr;
  CameraMovement* movement = nullptr;
};

TEST_F(CameraMovementTest, WithAYawOf90DraggingRightMovesTowardsPlusZOneFixedStepPerDragEvent) {
  Build(90.0f);
  EXPECT_NEAR(movement->camAngle, 0.0f, 1e-3f);
  const float step = movement->movementSpeed * kFrame;
  // The event that starts the drag stands where the drag began, so it moves nothing; each later one moves a step.
  ExpectNear(Drag({100, 100}, {{20, 0}, {20, 0}, {20, 0}}), {0, 0, 2 * step});
  // Same directions as before but far longer moves: the result is still two steps, because just
  // the direction of a move counts.
  ExpectNear(Drag({100, 100}, {{20, 0}, {300, 0}, {900, 0}}), {0, 0, 2 * step});
  // The 30 upwards starts the drag and moves nothing; the single pixel downwards is worth a full
  // step, along +X at this yaw.
  ExpectNear(Drag({500, 500}, {{0, 30}, {0, -1}}), {step, 0, 0});
  EXPECT_NEAR(movement->deltaNormalized.y, -1.0f, 1e-5f);
}

TEST_F(CameraMovementTest, ADragEventAtThePreviousPositionDoesNotMoveTheCamera) {
  Build(0.0f);
  // The handlers are called directly with one unchanged position. The difference is zero and has
  // no direction, and normalising it would divide by zero, so the camera and the stored direction
  // must stay free of NaN.
  const platform::PointerEvent at{{300, 300}, {0, 0}};
  movement->OnBeginDrag(at);
  const glm::vec3 before = camera->Position();
  movement->OnDrag(at);
  ExpectNear(camera->Position(), before);
  EXPECT_EQ(movement->deltaNormalized, glm::vec2(0.0f));
  EXPECT_EQ(movement->lastMousePosition, glm::vec2(300, 300));
}

TEST_F(CameraMovementTest, TheHeightSliderSetsOnlyTheHeight) {
  Build(0.0f);
  movement->OnSliderValueChanged(25.0f);
  // X and Z are still the 1 and 2 the camera was built with.
  ExpectNear(camera->Position(), {1, 25, 2});
}

}  // namespace
