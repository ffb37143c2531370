#include "content/ZoneScenery.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "battle/Billboard.h"
#include "content/Palette.h"
#include "content/Widgets.h"
#include "content/ZonePlacements.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/BoxCollider.h"
#include "platform/Canvas.h"
#include "platform/Layers.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/Text.h"
#include "platform/Visual.h"

namespace content {

namespace {

using platform::GameObject;

const glm::vec4 kMeadow(0.42f, 0.60f, 0.30f, 1.0f);
const glm::vec4 kPine(0.18f, 0.42f, 0.24f, 1.0f);
const glm::vec4 kAutumn(0.78f, 0.46f, 0.16f, 1.0f);
const glm::vec4 kStone(0.70f, 0.70f, 0.66f, 1.0f);
const glm::vec4 kKeepStone(0.86f, 0.84f, 0.78f, 1.0f);
const glm::vec4 kPathStone(0.80f, 0.72f, 0.55f, 1.0f);
const glm::vec4 kParchment(0.92f, 0.86f, 0.68f, 1.0f);
const glm::vec4 kBush(0.30f, 0.52f, 0.24f, 1.0f);
const glm::vec4 kSnowyPage(0.80f, 0.84f, 0.82f, 1.0f);
const glm::vec4 kRockGrey(0.52f, 0.52f, 0.50f, 1.0f);
const glm::vec4 kDusk(0.30f, 0.26f, 0.42f, 1.0f);
const glm::vec4 kPortalGlow(0.55f, 0.35f, 0.95f, 1.0f);
const glm::vec4 kMarker(0.93f, 0.88f, 0.70f, 1.0f);
const glm::vec4 kCompleted(0.25f, 0.78f, 0.30f, 1.0f);
const glm::vec4 kNotReached(0.85f, 0.15f, 0.12f, 1.0f);
// Darker than the interface's gold, so the stars read on the light meadow and snow.
const glm::vec4 kStarGold(0.80f, 0.52f, 0.04f, 1.0f);
const glm::vec4 kSelection(0.35f, 0.85f, 1.0f, 1.0f);

// A page of the map is this wide and deep, in world units; markers keep a margin from its edges.
constexpr float kPageWidth = 8.5f;
constexpr float kPageDepth = 17.0f;
constexpr float kSheetMargin = 0.35f;
constexpr float kPathAmplitude = 3.2f;
constexpr float kRoadWidth = 0.3f;
constexpr int kRoadPiecesPerStep = 5;
constexpr float kSlabThickness = 0.1f;
// Over the marker and a little beyond it, so that from the map's steep camera it floats clear of the marker's number.
constexpr glm::vec3 kSelectionOver{0.0f, 2.1f, 0.8f};

// Position, scale and yaw are relative to the parent. The scale is uniform here; Slab and Road
// overwrite it on the returned object to stretch the tile.
GameObject& Prop(platform::Scene& scene, const char* name, GameObject* parent, const char* mesh, glm::vec3 position,
                 const glm::vec4& colour, float scale = 1.0f, float yawDegrees = 0.0f) {
  GameObject& prop = scene.CreateObject(name, parent);
  prop.localPosition = position;
  prop.localScale = glm::vec3(scale);
  prop.localRotation = platform::Rotations::Euler({0.0f, yawDegrees, 0.0f});
  auto& visual = prop.AddComponent<platform::Visual>();
  visual.mesh = mesh;
  visual.colour = colour;
  return prop;
}

// A flat slab on the ground; the tile mesh is a unit square whose top is its origin.
GameObject& Slab(platform::Scene& scene, const char* name, GameObject* parent, glm::vec3 centre, glm::vec2 size,
                 const glm::vec4& colour) {
  // The vertical scale becomes 0.1 / 0.2 = 0.5. As the tile's origin is its top, the thickness
  // goes downwards and the surface stays exactly at centre.y.
  GameObject& slab = Prop(scene, name, parent, "tile", centre, colour);
  slab.localScale = {size.x, kSlabThickness / 0.2f, size.y};
  return slab;
}

// Deterministic scatter: the same scene every time it is composed.
float Scatter(int i, float spread) { return std::sin(static_cast<float>(i) * 12.9898f) * spread; }

// Spreads the trees evenly along x and scatters them in z, where halfSize.y is the half depth.
// Trees may stand up to 0.6 outside halfSize.x because of the sideways shift. The same seed gives
// the same wood.
void Forest(platform::Scene& scene, GameObject* parent, glm::vec3 centre, glm::vec2 halfSize, int count,
            const glm::vec4& colour, int seed) {
  for (int i = 0; i < count; ++i) {
    // Runs from 0 to 1 over the row. The max avoids a division by zero for a single tree, which
    // then stands at the left end.
    const float along = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
    const glm::vec3 at = centre + glm::vec3((along * 2.0f - 1.0f) * halfSize.x + Scatter(seed + i, 0.6f), 0.0f,
                                            Scatter(seed + 3 * i + 1, halfSize.y));
    // Sizes lie between 0.9 and 1.2. The turn uses the same sine as the sideways shift, so a tree
    // shifted by 0.3 is turned by 90 degrees.
    Prop(scene, "Tree", parent, "tree", at, colour, 0.9f + 0.3f * std::abs(Scatter(seed + i + 7, 1.0f)),
         Scatter(seed + i, 180.0f));
  }
}

// The camera stands at z = -12 relative to this root and looks towards positive z. The banners at
// z = -4 are therefore in front of the keep, and the hills at 8 and 9 rise behind it.
void BuildMenu(platform::Scene& scene) {
  GameObject& zone = scene.CreateObject("MenuZone");
  zone.localPosition = ZonePlacements::KEEP;
  Prop(scene, "Keep", &zone, "castle", {0.0f, 0.0f, 0.0f}, kKeepStone, 1.3f, 180.0f);
  Prop(scene, "Hill", &zone, "mountain", {-9.0f, 0.0f, 8.0f}, kRockGrey, 2.2f);
  Prop(scene, "Hill", &zone, "mountain", {10.0f, 0.0f, 9.0f}, kRockGrey, 2.6f);
  Prop(scene, "Banner", &zone, "banner", {-3.8f, 0.0f, -4.0f}, Palette::ELF);
  Prop(scene, "Banner", &zone, "banner", {3.8f, 0.0f, -4.0f}, Palette::ELF);
  Forest(scene, &zone, {-8.0f, 0.0f, -2.0f}, {3.0f, 3.0f}, 6, kPine, 1);
  Forest(scene, &zone, {8.0f, 0.0f, -2.0f}, {3.0f, 3.0f}, 6, kPine, 11);
}

// Relative to the zone's root, with y = 0 meaning the ground.
struct Placed {
  glm::vec3 position;
  float scale;
  float yawDegrees;
};

// Round the board, never on it nor between it and the camera: rocks and bushes on the flanks that a landscape
// screen shows and beyond the enemy's side, before the woods.
constexpr Placed kGameZoneRocks[] = {
    {{-6.4f, 0.0f, -5.2f}, 1.3f, 20.0f}, {{6.9f, 0.0f, -4.1f}, 1.0f, 140.0f},  {{-7.6f, 0.0f, 3.2f}, 0.8f, 75.0f},
    {{7.8f, 0.0f, 2.1f}, 1.5f, 300.0f},  {{-4.9f, 0.0f, -7.4f}, 0.7f, 200.0f}, {{4.6f, 0.0f, -8.1f}, 0.9f, 10.0f},
    {{5.6f, 0.0f, 7.2f}, 0.7f, 250.0f},
};
constexpr Placed kGameZoneBushes[] = {
    {{-5.1f, 0.0f, -2.4f}, 1.0f, 0.0f}, {{5.2f, 0.0f, -1.2f}, 1.2f, 60.0f},  {{-5.4f, 0.0f, 1.9f}, 0.9f, 120.0f},
    {{5.0f, 0.0f, 4.3f}, 1.0f, 200.0f}, {{-2.2f, 0.0f, -5.6f}, 0.8f, 30.0f}, {{2.7f, 0.0f, -5.4f}, 1.1f, 90.0f},
    {{-5.8f, 0.0f, 6.4f}, 1.1f, 10.0f},
};

void BuildGameZone(platform::Scene& scene) {
  GameObject& zone = scene.CreateObject("GameZone");
  // Lowering the root to the ground lets every prop below use y = 0, while the board's tiles keep
  // their tops above it.
  zone.localPosition = {0.0f, ZonePlacements::GROUND_TOP, 0.0f};
  for (const Placed& rock : kGameZoneRocks)
    Prop(scene, "Rock", &zone, "rock", rock.position, kRockGrey, rock.scale, rock.yawDegrees);
  for (const Placed& bush : kGameZoneBushes)
    Prop(scene, "Bush", &zone, "bush", bush.position, kBush, bush.scale, bush.yawDegrees);
  // Woods beyond the enemy's side and groves on both flanks, with a few trees turning.
  Forest(scene, &zone, {0.0f, 0.0f, -8.6f}, {12.0f, 1.2f}, 15, kPine, 101);
  Forest(scene, &zone, {0.0f, 0.0f, -11.8f}, {16.0f, 1.4f}, 18, kPine, 131);
  // Only x is spaced evenly, so in these deep, narrow groves nine trees stand half a unit apart
  // across 4 units, and their depth comes from the scatter alone.
  Forest(scene, &zone, {-10.0f, 0.0f, 1.0f}, {2.0f, 7.0f}, 9, kPine, 161);
  Forest(scene, &zone, {10.5f, 0.0f, 0.0f}, {2.0f, 7.0f}, 9, kPine, 191);
  Forest(scene, &zone, {-9.0f, 0.0f, -5.0f}, {1.0f, 1.0f}, 3, kAutumn, 221);
  Forest(scene, &zone, {9.5f, 0.0f, 6.5f}, {1.0f, 1.0f}, 3, kAutumn, 251);
}

// The root is the spot of the unit on display. The floor reaches from x = -3 to 3 and z = -1.5 to
// 3.5, so the unit, the anvil and the forge's origin are all on it, with the camera in front at z
// = -4.6.
void BuildBlacksmith(platform::Scene& scene) {
  GameObject& zone = scene.CreateObject("BlacksmithZone");
  zone.localPosition = ZonePlacements::BLACKSMITH_STAND;
  Slab(scene, "Floor", &zone, {0.0f, 0.0f, 1.0f}, {6.0f, 5.0f}, kStone);
  Prop(scene, "Forge", &zone, "forge", {0.0f, 0.0f, 2.6f}, kStone, 1.2f, 180.0f);
  Prop(scene, "Anvil", &zone, "anvil", {1.7f, 0.0f, 0.9f}, Palette::STEEL, 1.0f, 200.0f);
  Prop(scene, "Banner", &zone, "banner", {-2.2f, 0.0f, 2.0f}, Palette::ELF);
  Forest(scene, &zone, {0.0f, 0.0f, 6.5f}, {5.0f, 1.0f}, 7, kPine, 21);
}

void BuildCredits(platform::Scene& scene) {
  GameObject& zone = scene.CreateObject("CreditsZone");
  zone.localPosition = ZonePlacements::GLADE;
  const glm::vec4 colours[] = {Palette::ELF, kAutumn, kSelection, kCompleted, Palette::ELF};
  // The count must match the number of colours above.
  for (int i = 0; i < 5; ++i) {
    // Angles run from -0.9 to 0.9 radians in steps of 0.45. The middle banner stands at x = 0, z =
    // 4.5 and the outer ones at about x = 4.7 to either side, z = 3.55, so the ends of the row
    // curve towards the camera.
    const float angle = (static_cast<float>(i) - 2.0f) * 0.45f;
    Prop(scene, "Banner", &zone, "banner", {std::sin(angle) * 6.0f, 0.0f, 2.0f + std::cos(angle) * 2.5f}, colours[i],
         1.2f);
  }
  Forest(scene, &zone, {0.0f, 0.0f, 7.0f}, {8.0f, 1.5f}, 9, kPine, 31);
  Prop(scene, "Hill", &zone, "mountain", {0.0f, 0.0f, 14.0f}, kRockGrey, 3.0f);
}

// A winding road from the near edge of a page (0) to the far one (1).
glm::vec3 RoadAt(float along) {
  // Keeps 1.5 units free at both ends of the page: z runs from -7 to 7. The sine makes one and a
  // quarter waves, so the road starts in the middle, bends to x = 2.6 at 0.2 and to -2.6 at 0.6,
  // and ends at 2.6.
  const float depth = kPageDepth - 3.0f;
  return {std::sin(along * 3.14159265f * 2.5f) * kPathAmplitude, 0.0f, -depth / 2.0f + along * depth};
}

// Where the k-th of `count` markers of a page stands on the road: evenly apart along it, so that the bends crowd no
// two markers together.
glm::vec3 RoadPoint(std::size_t k, std::size_t count) {
  if (count < 2) return RoadAt(0.0f);
  constexpr int kSteps = 400;
  float length = 0.0f;
  for (int i = 0; i < kSteps; ++i)
    length += glm::distance(RoadAt(static_cast<float>(i) / kSteps), RoadAt(static_cast<float>(i + 1) / kSteps));
  const float wanted = length * static_cast<float>(k) / static_cast<float>(count - 1);
  float walked = 0.0f;
  for (int i = 0; i < kSteps; ++i) {
    const glm::vec3 from = RoadAt(static_cast<float>(i) / kSteps), to = RoadAt(static_cast<float>(i + 1) / kSteps);
    const float step = glm::distance(from, to);
    if (walked + step >= wanted) return glm::mix(from, to, (wanted - walked) / step);
    walked += step;
  }
  return RoadAt(1.0f);
}

// The road drawn on the page from the first marker to the last, in short straight pieces that follow its bends.
void Road(platform::Scene& scene, GameObject& page, std::size_t markers) {
  // One marker needs no road, and with none the unsigned subtraction below would wrap round.
  if (markers < 2) return;
  // A whole number of pieces per gap puts every marker on a joint: with 4 markers there are 15
  // pieces, and joints 0, 5, 10 and 15 are the markers' own points.
  const int pieces = static_cast<int>(markers - 1) * kRoadPiecesPerStep;
  for (int i = 0; i < pieces; ++i) {
    const glm::vec3 from = RoadAt(static_cast<float>(i) / static_cast<float>(pieces));
    const glm::vec3 to = RoadAt(static_cast<float>(i + 1) / static_cast<float>(pieces));
    const glm::vec3 step = to - from;
    // The tile is stretched along z, so the yaw is measured from z towards x: a step of (1, 0, 1)
    // gives 45 degrees.
    const float yaw = glm::degrees(std::atan2(step.x, step.z));
    // A little longer than the step, so the pieces overlap at the bends.
    GameObject& piece =
        Prop(scene, "Road", &page, "tile", (from + to) * 0.5f + glm::vec3(0.0f, 0.015f, 0.0f), kPathStone, 1.0f, yaw);
    // Replaces Prop's uniform scale. The piece was placed 0.015 above the land, so that the two
    // surfaces do not coincide and flicker.
    piece.localScale = {kRoadWidth, kSlabThickness / 0.2f, glm::length(step) + 0.12f};
  }
}

GameObject& BuildPage(platform::Scene& scene, const char* name, const glm::vec4& ground, const glm::vec4& trees,
                      std::size_t markers, int seed) {
  GameObject& page = scene.CreateObject(name);
  page.localPosition = ZonePlacements::MAP_CENTRE;
  // The land drawn on a sheet of parchment whose margin shows round it.
  Slab(scene, "Sheet", &page, {0.0f, -0.03f, 0.0f},
       {kPageWidth + 2.0f * kSheetMargin, kPageDepth + 2.0f * kSheetMargin}, kParchment);
  // Its top is 0.03 above the sheet's, so the land covers the parchment except for the margin of
  // 0.35.
  Slab(scene, "Land", &page, {0.0f, 0.0f, 0.0f}, {kPageWidth, kPageDepth}, ground);
  Road(scene, page, markers);
  // The rows are centred 5.45 from the middle. Even with the half width of 0.4 and a shift of 0.6
  // a tree stands no nearer than 4.45, outside the land's edge at 4.25.
  Forest(scene, &page, {-kPageWidth / 2.0f - 1.2f, 0.0f, 0.0f}, {0.4f, kPageDepth / 2.0f}, 9, trees, seed);
  Forest(scene, &page, {kPageWidth / 2.0f + 1.2f, 0.0f, 0.0f}, {0.4f, kPageDepth / 2.0f}, 9, trees, seed + 50);
  Prop(scene, "Hill", &page, "mountain", {-7.5f, 0.0f, kPageDepth / 2.0f + 2.0f}, kRockGrey, 2.0f);
  Prop(scene, "Hill", &page, "mountain", {7.0f, 0.0f, kPageDepth / 2.0f + 3.0f}, kRockGrey, 2.4f);
  return page;
}

// The level's number stands over its marker, turned to the camera.
void NumberLabel(platform::Scene& scene, GameObject& marker, std::size_t number) {
  GameObject& label = scene.CreateObject("Number", &marker);
  // Straight over the marker, so it stays there however the map is turned.
  label.localPosition = {0.0f, 0.8f, 0.0f};
  label.SetLayer(platform::Layers::UI);
  auto& canvas = label.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::CanvasRenderMode::WORLD_SPACE;
  canvas.worldSize = {1.2f, 0.6f};
  label.AddComponent<platform::RectTransform>();
  label.AddComponent<Billboard>();
  const std::string text = std::to_string(number);
  platform::Text& digits = Widgets::Label(scene, "txtNumber", &label, Widgets::STRETCH, text.c_str(), 0.5f);
  digits.color = {0.12f, 0.10f, 0.08f, 1.0f};
}

// The best stars of a won level stand under its number, turned to the camera as the number is, so that the camera's
// steep view never lays one over the other; the level manager fills them in.
void StarsLabel(platform::Scene& scene, GameObject& marker) {
  GameObject& label = scene.CreateObject("Stars", &marker);
  label.localPosition = {0.0f, 0.8f, 0.0f};
  label.SetLayer(platform::Layers::UI);
  auto& canvas = label.AddComponent<platform::Canvas>();
  canvas.worldSize = {1.4f, 1.4f};
  canvas.renderMode = platform::CanvasRenderMode::WORLD_SPACE;
  label.AddComponent<platform::RectTransform>();
  label.AddComponent<Billboard>();
  platform::Text& signs =
      Widgets::Label(scene, "txtStars", &label, Anchoring::Fractions(0.0f, 0.0f, 1.0f, 0.26f), "", 0.32f);
  signs.color = kStarGold;
}

GameObject& BuildGroup(platform::Scene& scene, const char* name, std::size_t first, std::size_t count) {
  GameObject& group = scene.CreateObject(name);
  group.localPosition = ZonePlacements::MAP_CENTRE;
  for (std::size_t k = 0; k < count; ++k) {
    GameObject& marker = Prop(scene, "LevelMarker", &group, "marker", RoadPoint(k, count), kMarker, 1.3f);
    // The marker as drawn, its number over it included: the press's hit area is grown from it.
    auto& box = marker.AddComponent<platform::BoxCollider>();
    box.size = {1.2f, 1.1f, 1.2f};
    box.center = {0.0f, 0.55f, 0.0f};
    NumberLabel(scene, marker, first + k + 1);
    StarsLabel(scene, marker);
  }
  return group;
}

// The height is stored as the template's local position, which lifts the sign above the origin it
// is measured from.
GameObject& SignTemplate(platform::Scene& scene, const char* name, const char* mesh, const glm::vec4& colour,
                         float height) {
  GameObject& sign = scene.CreateTemplate(name);
  sign.localPosition = {0.0f, height, 0.0f};
  auto& visual = sign.AddComponent<platform::Visual>();
  visual.mesh = mesh;
  visual.colour = colour;
  return sign;
}

// A won level's check mark, beside its number: the sign turns to the camera, so the mark stands on the number's right
// and reads the same however the map is turned.
GameObject& CheckSignTemplate(platform::Scene& scene) {
  GameObject& sign = scene.CreateTemplate("XSign");
  sign.localPosition = {0.0f, 0.62f, 0.0f};
  sign.AddComponent<Billboard>();
  GameObject& mark = scene.CreateObject("Check", &sign);
  mark.localPosition = {0.42f, 0.0f, 0.0f};
  mark.localScale = glm::vec3(0.7f);
  auto& visual = mark.AddComponent<platform::Visual>();
  visual.mesh = "check";
  visual.colour = kCompleted;
  return sign;
}

// Bobs gently over the level to be played next.
GameObject& BuildSelection(platform::Scene& scene) {
  GameObject& selection = scene.CreateObject("LevelSelection");
  selection.localPosition = ZonePlacements::MAP_CENTRE;
  Prop(scene, "Gem", &selection, "selection", kSelectionOver, kSelection);
  auto clip = std::make_shared<platform::AnimationClip>("bob", 1.6f, true);
  clip->AddPosition("Gem", {0.0f, 0.8f, 1.6f},
                    {kSelectionOver, kSelectionOver + glm::vec3(0.0f, 0.25f, 0.0f), kSelectionOver});
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddState("bob", clip);
  selection.AddComponent<platform::Animator>(controller);
  return selection;
}

// Returns the map and also sets selectionPoint to a child of it, which stays above the portal if
// the map is moved.
GameObject& BuildRandomMap(platform::Scene& scene, GameObject*& selectionPoint) {
  GameObject& map = scene.CreateObject("RandomMap");
  map.localPosition = ZonePlacements::MAP_CENTRE;
  Slab(scene, "Land", &map, {0.0f, 0.0f, 0.0f}, {kPageWidth, kPageDepth}, kDusk);
  Prop(scene, "Portal", &map, "portal", {0.0f, 0.0f, 1.0f}, kPortalGlow, 1.6f, 180.0f);
  for (int i = 0; i < 6; ++i) {
    // 1.047 radians is about 60 degrees, so the six crags close an ellipse round the portal, 3.2
    // wide and 5.5 deep from its centre.
    const float angle = static_cast<float>(i) * 1.047f;
    Prop(scene, "Crag", &map, "mountain", {std::cos(angle) * 3.2f, 0.0f, 1.0f + std::sin(angle) * 5.5f}, kRockGrey,
         0.45f);
  }
  Forest(scene, &map, {-kPageWidth / 2.0f - 1.2f, 0.0f, 0.0f}, {0.4f, kPageDepth / 2.0f}, 9, kAutumn, 61);
  Forest(scene, &map, {kPageWidth / 2.0f + 1.2f, 0.0f, 0.0f}, {0.4f, kPageDepth / 2.0f}, 9, kAutumn, 71);
  GameObject& point = scene.CreateObject("SelectionPoint", &map);
  point.localPosition = {0.0f, 2.6f, 0.6f};
  selectionPoint = &point;
  return map;
}

}  // namespace

LevelMapParts ZoneScenery::Build(platform::Scene& scene, std::size_t storyLevels) {
  BuildGameZone(scene);
  BuildMenu(scene);
  BuildBlacksmith(scene);
  BuildCredits(scene);

  LevelMapParts parts;
  const std::size_t firstPage = std::min(storyLevels, FIRST_PAGE_MARKERS);
  parts.levelMaps = {&BuildPage(scene, "LevelMap1", kMeadow, kPine, firstPage, 81),
                     &BuildPage(scene, "LevelMap2", kSnowyPage, kPine, storyLevels - firstPage, 91)};
  parts.levelGroups = {&BuildGroup(scene, "LevelGroup1", 0, firstPage),
                       &BuildGroup(scene, "LevelGroup2", firstPage, storyLevels - firstPage)};
  parts.xSign = &CheckSignTemplate(scene);
  parts.levelSign = &SignTemplate(scene, "LevelSign", "ring", kNotReached, 0.27f);
  parts.levelSelection = &BuildSelection(scene);
  parts.randoMap = &BuildRandomMap(scene, parts.randomMapLSP);
  return parts;
}

}  // namespace content
