/*
 * Checks camera zoom, panning and unit selection through the click manager. The Battlefield
 * fixture wires it to a camera, a zoom slider and a grid placement manager over a flat board, and
 * its Pointer plays the presses and moves. A press fixes a grabbed point on the board, later
 * pointer positions give a second point, and the camera moves by a share of the difference in each
 * frame, while its height comes from the slider. Presses that begin on the UI layer or miss the
 * board must leave the camera where it is.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "AllocationCounter.h"
#include "battle/ClickManager.h"
#include "battle/GridPlacementManager.h"
#include "battle/UnitManager.h"
#include "core/GameLayers.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/NavigationAgent.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Slider.h"
#include "platform/UiElements.h"

using platform::GameObject;
using testing_support::Pointer;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The centre of a screen of 1080 by 1920, from where the camera's ray meets the board.
const glm::vec2 kMiddle{540, 960};

// A board of 40 by 40 whose top is the plane y = 0, a camera above it looking down at 50 degrees (the top of the
// screen sees beyond the board), a zoom slider from 0 to 100 and the player's units under a grid placement
// manager, all wired to a click manager.
struct Battlefield {
  // First, because the members below create their objects in this scene as they are initialised.
  platform::Scene scene;
  GameObject& camera = scene.CreateObject("camera");
  platform::Camera& lens = camera.AddComponent<platform::Camera>();
  platform::Slider& zoom = scene.CreateObject("sliderZoom").AddComponent<platform::Slider>();
  GameObject& allies = scene.CreateObject("AllyUnits");
  GridPlacementManager& grid = allies.AddComponent<GridPlacementManager>();
  ClickManager* click = nullptr;
  Pointer pointer{scene};

  explicit Battlefield(float cameraHeight = 12.0f) {
    // Screen settings are static, so they are put back here in case another test has changed them.
    platform::Screen::Reset();
    GameObject& board = scene.CreateObject("board");
    auto& box = board.AddComponent<platform::BoxCollider>();
    // Half of the 0.2 thickness above a centre at -0.1 puts the top at y = 0, the height that
    // grabbed points are expected to have.
    box.center = {0, -0.1f, 0};
    box.size = {40, 0.2f, 40};
    camera.localPosition = {1, cameraHeight, -10};
    camera.localRotation = platform::Rotations::Euler({50, 0, 0});
    // The range is wider than the heights allowed, so a test can set 80 and see the click manager
    // hold it to 50.
    zoom.SetMaxValue(100);
    GameObject& object = scene.CreateObject("ClickManager");
    // Inactive until camera, slider and grid are assigned, because the click manager takes over
    // the camera's height when it comes to life.
    object.SetActive(false);
    click = &object.AddComponent<ClickManager>();
    click->cam = lens;
    click->zoomSlider = zoom;
    click->gridPlacementManager = grid;
    object.SetActive(true);
  }

  // An element of a screen canvas over the bottom of the screen.
  GameObject& BottomPanel(int layer) {
    // The panel covers y from 0 to 400 over the full width: a press at 200 is on it, a pointer at
    // 600 is off it.
    GameObject& panel = testing_support::Panel(scene, "panel", testing_support::ScreenCanvas(scene), 0, 0, 1080, 400);
    panel.SetLayer(layer);
    return panel;
  }

  // Inert, as bought units are until the battle starts.
  UnitManager& Unit(UnitTypes kind) {
    GameObject& object = scene.CreateObject("unit", &allies);
    object.SetActive(false);
    object.AddComponent<platform::NavigationAgent>();
    auto& unit = object.AddComponent<UnitManager>();
    unit.unitType = kind;
    // Disabled before the object is activated, so the unit does not start acting when it becomes
    // active.
    unit.SetEnabled(false);
    object.SetActive(true);
    return unit;
  }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(ClickManager, TakesTheCameraHeightAndHoldsTheZoomSliderValueWithin5And50) {
  struct Case {
    float slider, height;
  };
  // 3 is raised to 5, 80 is lowered to 50, and 20 lies inside the range and passes unchanged.
  const Case cases[] = {{3, 5}, {80, 50}, {20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    Battlefield field;
    // At the start the value flows from camera to slider; afterwards the slider drives the camera.
    EXPECT_EQ(field.click->camHeight, 12.0f);
    EXPECT_EQ(field.zoom.Value(), 12.0f);
    {
      SCOPED_TRACE("taking over the height moves nothing");
      ExpectNear(field.camera.Position(), {1, 12, -10});
    }

    // No frame is run afterwards: the new value must reach the camera as soon as the slider
    // changes.
    field.zoom.SetValue(c.slider);
    EXPECT_EQ(field.click->camHeight, c.height);
    ExpectNear(field.camera.Position(), {1, c.height, -10});
  }
}

TEST(ClickManager, PansTheGrabbedBoardPointBackUnderThePointerAShareOfTheWayEachFrame) {
  Battlefield field;
  // A unit's body where the press lands: the ray passes through it to the board.
  GameObject& body = field.scene.CreateObject("body");
  // The body's top is at y = 2, above the board. If the ray did not ignore this layer, the grabbed
  // point would have that height instead of 0.
  body.SetLayer(platform::Layers::IGNORE_RAYCAST);
  body.localPosition = {1, 0, 0};
  body.AddComponent<platform::BoxCollider>().size = {40, 4, 40};
  field.pointer.Down(kMiddle.x, kMiddle.y);
  // Both points are the same in the frame of the press.
  ExpectNear(field.camera.Position(), {1, 12, -10});
  const glm::vec3 grabbed = field.click->draggingFirstPosition;
  EXPECT_NEAR(grabbed.y, 0.0f, 1e-4f);

  // The screen position of a point 4 units to the right of the grabbed one. The first frame covers
  // a quarter of that, so the camera goes from x = 1 to 0 and 3 units remain.
  const glm::vec3 target = field.lens.WorldToScreenPoint(grabbed + glm::vec3(4, 0, 0));
  field.pointer.Move(target.x, target.y);
  ExpectNear(field.click->draggingLastPosition, grabbed + glm::vec3(4, 0, 0), 1e-3f);
  ExpectNear(field.camera.Position(), {0, 12, -10}, 1e-3f);

  // Held still: the offset left shrinks by the same share, 1/60 s times 15, every frame.
  float left = 3.0f;
  for (int frame = 0; frame < 4; ++frame) {
    const glm::vec3 before = field.camera.Position();
    field.scene.RunFrame(kFrame);
    // The camera moves against the drag: by 0.75 of the 3 units left, then by 0.5625 of 2.25, and
    // so on. Since the pointer's ray travels with the camera, the offset shrinks although the
    // pointer rests.
    ExpectNear(field.camera.Position() - before, {-left * 0.25f, 0, 0}, 1e-3f);
    left *= 0.75f;
  }

  // Taken before the release, so neither the release itself nor the frame after it may move the
  // camera.
  const glm::vec3 released = field.camera.Position();
  field.pointer.Up(target.x, target.y);
  field.scene.RunFrame(kFrame);
  ExpectNear(field.camera.Position(), released);
}

TEST(ClickManager, APanKeepsTheHeightOfTheZoomSlider) {
  Battlefield field;
  field.zoom.SetValue(30);
  field.camera.localPosition.y = 8;  // moved by something else
  field.pointer.Down(kMiddle.x, kMiddle.y);
  // Dragging to the right moves the camera to the left, and the same pan sets the height back to
  // the slider's 30 instead of keeping 8.
  field.pointer.Move(kMiddle.x + 200, kMiddle.y);
  EXPECT_EQ(field.camera.Position().y, 30.0f);
  EXPECT_LT(field.camera.Position().x, 1.0f);
}

TEST(ClickManager, APointerOverNothingLeavesTheAnchorAndTheCamera) {
  Battlefield field;
  field.pointer.Down(kMiddle.x, kMiddle.y);
  const glm::vec3 grabbed = field.click->draggingFirstPosition;
  const glm::vec3 before = field.camera.Position();
  // Without a hit there is no new second point. It is still equal to the grabbed one, so the
  // offset is zero.
  field.pointer.Move(kMiddle.x, 1920);  // beyond the far edge of the board
  ExpectNear(field.camera.Position(), before);
  field.pointer.Up(kMiddle.x, 1920);

  // A press that hits nothing keeps the older anchor.
  field.pointer.Down(kMiddle.x, 1920);
  ExpectNear(field.click->draggingFirstPosition, grabbed);
}

TEST(ClickManager, APressThatBeganOnTheUiLayerPansNothingUntilReleased) {
  struct Case {
    const char* what;
    int layer;
    bool blocks;
  };
  const Case cases[] = {
      {"an element on \"UI\"", platform::Layers::UI, true},
      {"an element on another layer", GameLayers::UIX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Battlefield field;
    field.BottomPanel(c.layer);
    const glm::vec3 start = field.camera.Position();
    field.pointer.Down(540, 200);
    EXPECT_EQ(field.click->IsPointerOverUIElement(), c.blocks);
    // All three positions are above the panel. Where the press began decides, so leaving the
    // element with the button held must not start a pan.
    for (float y : {600.0f, 1000.0f, 1100.0f}) field.pointer.Move(540, y);
    field.scene.RunFrame(kFrame);
    EXPECT_EQ(field.click->isClickedOnUi, c.blocks);
    // Reads both ways: the camera must stay put if the press was blocked and must have moved if it
    // was not.
    EXPECT_EQ(field.camera.Position() == start, c.blocks) << "off the element, still held";

    field.pointer.Up(540, 1100);
    EXPECT_FALSE(field.click->isClickedOnUi);
    const glm::vec3 released = field.camera.Position();
    // The block ends with the release, so this press on the open board pans in both cases.
    field.pointer.Down(540, 1000);
    field.pointer.Move(540, 1100);
    EXPECT_NE(field.camera.Position(), released) << "the next press on the board pans";
  }
}

TEST(ClickManager, AFrameOfPanningOverTheInterfaceAllocatesNothing) {
  Battlefield field;
  field.BottomPanel(GameLayers::UIX);
  field.pointer.Down(540, 100);
  // At y = 300 the pointer is still on the panel, so the interface is found under it in each
  // update; its layer does not block, so the pan goes on.
  field.pointer.Move(540, 300);  // still over the element
  const glm::vec3 before = field.camera.Position();
  EXPECT_EQ(testing_support::AllocationsDuring([&] {
              // OnUpdate is called directly, so only the click manager's own work is counted and
              // not that of a whole scene frame.
              for (int i = 0; i < 10; ++i) field.click->OnUpdate();
            }),
            0);
  // Shows that the updates really panned; an early return would allocate nothing either.
  EXPECT_NE(field.camera.Position(), before);
}

TEST(ClickManager, HandsTheSelectionCommandsToTheGridPlacementManager) {
  Battlefield field;
  // Both units are children of the object that carries the grid placement manager, which is where
  // it finds them.
  UnitManager& archer = field.Unit(UnitTypes::ARCHER);
  UnitManager& infantry = field.Unit(UnitTypes::INFANTRY);
  field.click->AllUnitSeletion();
  EXPECT_TRUE(archer.isSelected && infantry.isSelected);
  // Selecting by kind replaces the selection: the archer chosen by the call before is dropped.
  field.click->SelectWarriors(UnitTypes::INFANTRY);
  EXPECT_FALSE(archer.isSelected);
  EXPECT_TRUE(infantry.isSelected);
  // Commands can also be called by name, spelled just as the method is, and CallEvent reports
  // whether it knew the name.
  EXPECT_TRUE(field.click->CallEvent("ResetUnitSelection"));
  EXPECT_FALSE(archer.isSelected || infantry.isSelected);
  EXPECT_TRUE(field.click->CallEvent("AllUnitSeletion"));
  EXPECT_TRUE(archer.isSelected && infantry.isSelected);
}

}  // namespace
