

/*
 * Builds the main camera with its pivot, and the canvas whose safe area holds the gold displays, a
 * diagnostics area and a warning box. Each root object is switched off while its components are
 * added and wired, then switched on, so their creation-time steps find the references set. The
 * helpers store what they make in the caller's InterfaceParts or in the component handed to them,
 * and the returned parts let other layouts add to the same canvas.
 */
#include "content/InterfaceLayout.h"

#include <glm/vec4.hpp>

#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "content/ZonePlacements.h"
#include "core/Tags.h"
#include "economy/UIGold.h"
#include "economy/WarningManager.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/Text.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/CanvasHelper.h"
#include "screens/CanvasTester.h"
#include "screens/OrientationManager.h"
#include "screens/RestartScene.h"

namespace content {

namespace {

using platform::GameObject;
using platform::RectTransform;

const Anchoring& kStretch = Widgets::STRETCH;
// In a gold display: the coin at the left, the amount in the rest.
const Anchoring kGoldCoin = Anchoring::At({0.0f, 0.5f}, {52.0f, 0.0f}, {60.0f, 60.0f});
// In a display 400 units wide the amount runs from 80 to 392.
const Anchoring kGoldAmount = Anchoring::Fractions(0.2f, 0.0f, 0.98f, 1.0f);

platform::Text& Label(platform::Scene& scene, const char* name, GameObject* parent, const char* text, float size) {
  return Widgets::Label(scene, name, parent, kStretch, text, size);
}

void BuildCamera(platform::Scene& scene, InterfaceParts& parts) {
  GameObject& camera = scene.CreateObject("MainCamera");
  camera.SetTag(Tags::MAIN_CAMERA);
  camera.SetActive(false);
  // In the game zone: a scene of the board alone has no other.
  camera.localPosition = ZonePlacements::GAME.position;
  camera.localRotation = ZonePlacements::GAME.Rotation();
  auto& lens = camera.AddComponent<platform::Camera>();
  parts.cameraZoomer = &camera.AddComponent<CameraZoomer>();
  parts.cameraZoomer->cam = &lens;

  // At the camera's height: the rotater measures its radius in three dimensions at every move, so a pivot below
  // the camera would widen the circle with each turn.
  GameObject& pivot = scene.CreateObject("CameraPivot");
  pivot.SetActive(false);
  pivot.localPosition =
      glm::vec3(ZonePlacements::CAMERA_PIVOT.x, ZonePlacements::GAME.position.y, ZonePlacements::CAMERA_PIVOT.z);
  parts.cameraRotater = &pivot.AddComponent<CameraRotater>();
  parts.cameraRotater->cam = &camera;
  parts.mainCamera = &camera;
  // The camera comes on first, so it is already active when the rotater on the pivot starts.
  camera.SetActive(true);
  pivot.SetActive(true);
}

// Places two mirrored boxes, each 400 by 96, in the upper corners: blue spans 24 to 424 from the
// left edge, red the same from the right.
void BuildGoldDisplays(platform::Scene& scene, GameObject& safeArea, UIGold& gold) {
  // Wide enough for the ten digits of the largest amount.
  GameObject& blue =
      Widgets::Box(scene, "BlueGold", &safeArea, {{0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -120.0f}, {424.0f, -24.0f}},
                   ScreenColours::BLUE_GOLD);
  Widgets::Coin(scene, &blue, kGoldCoin, ScreenColours::BLUE_COIN);
  // Must stay a direct child of its box: the economy layout and the game scene reach the blue
  // display as this text's parent.
  gold.txtBlueGold = &Widgets::Label(scene, "txtBlueGold", &blue, kGoldAmount, "0", TypeScale::LARGE);
  GameObject& red =
      Widgets::Box(scene, "RedGold", &safeArea, {{1.0f, 1.0f}, {1.0f, 1.0f}, {-424.0f, -120.0f}, {-24.0f, -24.0f}},
                   ScreenColours::RED_GOLD);
  Widgets::Coin(scene, &red, kGoldCoin, ScreenColours::RED_COIN);
  gold.txtRedGold = &Widgets::Label(scene, "txtRedGold", &red, kGoldAmount, "0", TypeScale::LARGE);
}

void BuildWarning(platform::Scene& scene, GameObject& safeArea, WarningManager& warning) {
  // Upright it covers the middle tenth of the height and four fifths of the width. The game scene
  // later looks it up by this name to add a fade.
  GameObject& box = Widgets::Box(scene, "pnlWarning", &safeArea,
                                 {{0.1f, 0.45f}, {0.9f, 0.55f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, ScreenColours::NOTICE);
  // Between the controls at the sides of the board.
  Widgets::InLandscape(box, Anchoring::At({0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 160.0f}));
  Widgets::InNearlySquareLandscape(box, Anchoring::At({0.5f, 0.5f}, {0.0f, 0.0f}, {540.0f, 160.0f}));
  warning.warnningMsgText = &Label(scene, "txtWarning", &box, "", TypeScale::TEXT);
  warning.pnlWarning = &box;
  box.SetActive(false);
}

// Gives the tester a text template and an area from half to four fifths of the height.
void BuildDiagnostics(platform::Scene& scene, GameObject& safeArea, CanvasTester& tester) {
  GameObject& lines =
      Widgets::Element(scene, "Diagnostics", &safeArea, {{0.0f, 0.5f}, {1.0f, 0.8f}, {24.0f, 0.0f}, {-24.0f, 0.0f}});
  GameObject& line = scene.CreateTemplate("DiagnosticLine");
  line.SetLayer(platform::Layers::UI);
  auto& rect = line.AddComponent<RectTransform>();
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // The lower edge lies 40 units under the parent's top, while the anchors stretch the line across
  // the parent's width.
  rect.offsetMin = {0.0f, -40.0f};
  auto& text = line.AddComponent<platform::Text>();
  text.fontSize = TypeScale::SMALL;
  text.raycastTarget = false;
  tester.textObj = &line;
  tester.textObjParent = &lines;
}

}  // namespace

InterfaceParts InterfaceLayout::Build(platform::Scene& scene) {
  InterfaceParts parts;
  BuildCamera(scene, parts);

  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.SetTag(Tags::CANVAS);
  canvas.SetLayer(platform::Layers::UI);
  canvas.SetActive(false);
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<platform::Canvas>().referenceShortSide = Widgets::REFERENCE_SHORT_SIDE;
  // The economy layout and the game scene find this child by name and dereference the result, so a
  // rename must be made there too.
  GameObject& safeArea = Widgets::Element(scene, "SafeArea", &canvas, kStretch);

  parts.uiGold = &canvas.AddComponent<UIGold>();
  BuildGoldDisplays(scene, safeArea, *parts.uiGold);
  auto& tester = canvas.AddComponent<CanvasTester>();
  BuildDiagnostics(scene, safeArea, tester);
  parts.warningManager = &canvas.AddComponent<WarningManager>();
  // Built after the gold displays and the diagnostics, so it is drawn over them where they
  // overlap.
  BuildWarning(scene, safeArea, *parts.warningManager);
  canvas.AddComponent<CanvasHelper>();
  canvas.AddComponent<RestartScene>();
  canvas.AddComponent<OrientationManager>();

  parts.canvas = &canvas;
  canvas.SetActive(true);
  return parts;
}

}  // namespace content
