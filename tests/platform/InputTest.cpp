/*
 * Drives the pointer side of the input service frame by frame and checks what a game would read
 * back. One group queues raw events on an otherwise empty scene and compares a snapshot after each
 * frame, which shows how a burst of events is spread over frames. The other puts a camera and box
 * colliders in the scene and follows which object a press belongs to, from the press to its
 * release or the loss of its collider.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiElements.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Layers.h"

using platform::GameObject;
using platform::Input;
using platform::Scene;
using testing_support::kUiFrame;

namespace {

// What one frame reports about the pointer, compared as a whole so that an unexpected flag fails
// together with a wrong position. Only x is kept, since the queued events all have y = 0.
struct PointerState {
  bool down, held, up;
  float x;
  friend bool operator==(const PointerState& a, const PointerState& b) {
    return a.down == b.down && a.held == b.held && a.up == b.up && a.x == b.x;
  }
  // GoogleTest uses this to print both sides of a failed comparison; without it the values would
  // show as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const PointerState& s) {
    return out << "{down " << s.down << ", held " << s.held << ", up " << s.up << ", x " << s.x << "}";
  }
};

// Runs a frame before reading, so each call moves the queue on; two calls in a row show two
// successive frames.
PointerState Frame(Scene& scene) {
  scene.RunFrame(kUiFrame);
  const Input& input = scene.System<Input>();
  return {input.PointerWentDown(), input.PointerHeld(), input.PointerWentUp(), input.PointerPosition().x};
}

TEST(Input, APressOrAReleaseIsAFrameOfItsOwnAtItsOwnPosition) {
  Scene scene;
  Input& input = scene.System<Input>();
  EXPECT_EQ(Frame(scene), (PointerState{false, false, false, 0}));

  // A flick that all arrives before one frame: a move, the press, two moves, the release and a move.
  input.QueuePointerMove({5, 0});
  input.QueuePointerDown({10, 0});
  input.QueuePointerMove({20, 0});
  input.QueuePointerMove({25, 0});
  input.QueuePointerUp({30, 0});
  input.QueuePointerMove({40, 0});
  // The six events take five frames: the move before the press, the press alone, the two moves
  // merged into the later one, the release alone, then the last move.
  EXPECT_EQ(Frame(scene), (PointerState{false, false, false, 5}));
  EXPECT_EQ(Frame(scene), (PointerState{true, true, false, 10}));
  EXPECT_EQ(Frame(scene), (PointerState{false, true, false, 25}));
  // Measured from the position of the frame before, 25 - 10 = 15, not from the last event, which
  // would give 5.
  EXPECT_EQ(input.PointerDelta(), glm::vec2(15, 0));
  EXPECT_EQ(Frame(scene), (PointerState{false, false, true, 30}));
  EXPECT_EQ(Frame(scene), (PointerState{false, false, false, 40}));
  EXPECT_FALSE(input.HasQueuedEvents());

  // A tap whose press and release arrive together: both are seen, one frame each.
  input.QueuePointerDown({45, 0});
  input.QueuePointerUp({45, 0});
  EXPECT_EQ(Frame(scene), (PointerState{true, true, false, 45}));
  EXPECT_EQ(Frame(scene), (PointerState{false, false, true, 45}));

  // A second press while pressed, or a release while released, only moves the pointer.
  input.QueuePointerUp({50, 0});
  EXPECT_EQ(Frame(scene), (PointerState{false, false, false, 50}));
  input.QueuePointerDown({60, 0});
  input.QueuePointerDown({70, 0});
  EXPECT_EQ(Frame(scene), (PointerState{true, true, false, 60}));
  EXPECT_EQ(Frame(scene), (PointerState{false, true, false, 70}));
  EXPECT_EQ(input.PointerDelta(), glm::vec2(10, 0));
}

class PressOnColliders : public testing::Test {
 protected:
  // The screen is reached through static calls, so a change left by an earlier test could carry
  // over, while centre counts on the default size.
  void SetUp() override {
    platform::Screen::Reset();
    GameObject& camera = scene.CreateObject("camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>();
  }

  GameObject& Box(const char* name, glm::vec3 at, int layer = platform::Layers::DEFAULT) {
    GameObject& object = scene.CreateObject(name);
    object.localPosition = at;
    object.SetLayer(layer);
    object.AddComponent<platform::BoxCollider>();
    return object;
  }

  Scene scene;
  const glm::vec2 centre{platform::Screen::DEFAULT_WIDTH / 2.0f, platform::Screen::DEFAULT_HEIGHT / 2.0f};
};

TEST_F(PressOnColliders, APressHeldOnACollidersObjectIsReportedUntilItsReleaseWhereverThePointerGoes) {
  GameObject& tile = Box("tile", {0, 0, 10});
  Box("unit", {0, 0, 5}, platform::Layers::IGNORE_RAYCAST);  // nearer, but on the layer the press looks through
  GameObject& other = Box("other", {0, 5, 10});
  // User-interface elements do not stop a press from reaching the scene.
  testing_support::Panel(scene, "panel", testing_support::ScreenCanvas(scene), 0, 0, 2000, 2000);
  testing_support::Pointer pointer(scene);
  const Input& input = scene.System<Input>();

  pointer.Down(centre.x, centre.y);
  EXPECT_EQ(input.PressedCollider(), tile.GetComponent<platform::Collider>());
  EXPECT_TRUE(input.IsPressHeldOn(tile));
  EXPECT_FALSE(input.IsPressHeldOn(other));
  // The corner is off the tile, yet the press stays with the object it began on.
  pointer.Move(0, 0);
  EXPECT_TRUE(input.IsPressHeldOn(tile));
  EXPECT_FALSE(input.IsPressReleasedOn(tile));
  pointer.Up(5, 5);
  EXPECT_FALSE(input.IsPressHeldOn(tile));
  EXPECT_TRUE(input.IsPressReleasedOn(tile));
  // A release is reported for a single frame; the next one also forgets the collider.
  scene.RunFrame(kUiFrame);
  EXPECT_FALSE(input.IsPressReleasedOn(tile));
  EXPECT_EQ(input.PressedCollider(), nullptr);
}

TEST_F(PressOnColliders, APressOverNothingOrOnAColliderThatGoesReportsNoObject) {
  GameObject& tile = Box("tile", {0, 0, 10});
  testing_support::Pointer pointer(scene);
  const Input& input = scene.System<Input>();

  // The corner looks past the tile, so this press has no collider at all.
  pointer.Down(0, 0);
  EXPECT_EQ(input.PressedCollider(), nullptr);
  pointer.Up(0, 0);
  pointer.Down(centre.x, centre.y);
  ASSERT_TRUE(input.IsPressHeldOn(tile));
  // Only the collider goes and the tile lives on, so the tile can still be asked about; the
  // answers change at once, without a frame in between.
  scene.DestroyImmediate(*tile.GetComponent<platform::Collider>());
  EXPECT_EQ(input.PressedCollider(), nullptr);
  EXPECT_FALSE(input.IsPressHeldOn(tile));
}

}  // namespace
