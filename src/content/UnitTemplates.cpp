#include "content/UnitTemplates.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "battle/Arrow.h"
#include "battle/BaseAnimationManager.h"
#include "battle/Billboard.h"
#include "battle/DamageCube.h"
#include "battle/HealthBar.h"
#include "battle/HitFlash.h"
#include "battle/TakeDamage.h"
#include "battle/UnitBattleStartObserver.h"
#include "battle/UnitManager.h"
#include "content/Palette.h"
#include "content/SoundClips.h"
#include "core/Tags.h"
#include "core/UnitKinds.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/AudioClip.h"
#include "platform/BlobShadow.h"
#include "platform/BoxCollider.h"
#include "platform/Canvas.h"
#include "platform/CapsuleCollider.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/NavigationAgent.h"
#include "platform/PhysicsBody.h"
#include "platform/PortraitFrame.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/SoundSource.h"
#include "platform/SphereCollider.h"
#include "platform/Visual.h"

namespace content {

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using platform::GameObject;

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.2f;
constexpr float kCavalryBodyRadius = 0.4f;
// The rider sits on the horse's back: the hips of the body mesh stand this high above the model's origin.
constexpr float kSaddleHeight = 0.68f;
// Clear above the tip of a hood or the horns of a helmet.
constexpr float kHealthBarAboveFeet = 1.75f;
constexpr glm::vec2 kHealthBarSize{0.8f, 0.13f};
constexpr float kHealthBarBorder = 0.025f;
// Deep enough under the ground that a fallen rider and horse are gone.
constexpr float kSinkDepth = 2.6f;
constexpr float kShadowRadius = 0.38f;
constexpr float kCavalryShadowRadius = 0.6f;
// What a unit's portrait on a button frames: head, body and the weapon's grip, large enough to tell at that size; a
// rider shows with the horse's head and back below.
constexpr platform::Bounds kBust{{-0.4f, 0.8f, -0.2f}, {0.4f, 1.6f, 0.2f}};
constexpr platform::Bounds kMountedBust{{-0.4f, 1.0f, -0.3f}, {0.4f, 2.3f, 0.6f}};

glm::quat TurnAbout(const glm::vec3& axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

GameObject& AddPart(platform::Scene& scene, GameObject& parent, std::string name, std::string mesh,
                    const glm::vec4& colour, const glm::vec3& position, const glm::vec3& scale) {
  GameObject& part = scene.CreateObject(std::move(name), &parent);
  part.localPosition = position;
  part.localScale = scale;
  auto& visual = part.AddComponent<platform::Visual>();
  visual.mesh = std::move(mesh);
  visual.colour = colour;
  return part;
}

// Where the body stands in the model: a rider sits in the saddle.
float SeatHeight(UnitTypes kind) { return kind == UnitTypes::CAVALRY ? kSaddleHeight : 0.0f; }

// How each kind holds its weapon, in the order of kUnitKinds: wood or steel, how high above the seat and how far
// forward, and whether a shield goes in the other hand.
struct WeaponGrip {
  glm::vec4 colour;
  float height;
  float forward;
  bool shield;
};
const PerKind<WeaponGrip> kWeaponGrips = {{
    {Palette::WOOD, 0.7f, 0.15f, false},  // archer's bow
    {Palette::STEEL, 0.6f, 0.15f, true},  // infantry's sword and shield
    {Palette::WOOD, 0.6f, 0.1f, false},   // pikeman's pike
    {Palette::STEEL, 0.7f, 0.2f, false},  // cavalry's lance
}};

// What tells the kinds apart at a glance: a bow, sword and shield, a long pike, horse and rider; and the sides
// by shape as well as colour: a pointed hood over an elf's head, a horned helmet over an undead skull.
void AddBody(platform::Scene& scene, GameObject& model, UnitTypes kind, bool elf, const glm::vec4& side) {
  const bool mounted = kind == UnitTypes::CAVALRY;
  const float seat = SeatHeight(kind);
  if (mounted) AddPart(scene, model, "Horse", "horse", Palette::HORSE, {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
  AddPart(scene, model, "Body", "body", side, {0.0f, seat, 0.0f}, glm::vec3(1.0f));
  GameObject& head = AddPart(scene, model, "Head", elf ? "head" : "skull", elf ? Palette::SKIN : Palette::BONE,
                             {0.0f, seat + 1.0f, 0.0f}, glm::vec3(1.0f));
  AddPart(scene, head, elf ? "Hood" : "Helmet", elf ? "hood" : "helmet", side, glm::vec3(0.0f), glm::vec3(1.0f));
  const UnitKind& named = UnitKinds::OrInfantry(kind);
  const WeaponGrip& grip = kWeaponGrips[named.slot];
  AddPart(scene, model, "Weapon", named.weapon, grip.colour, {0.3f, seat + grip.height, grip.forward}, glm::vec3(1.0f));
  if (grip.shield)
    AddPart(scene, model, "Shield", "shield", side, {-0.3f, seat + grip.height, grip.forward}, glm::vec3(1.0f));
}

std::shared_ptr<const AnimatorController> MakeAnimations(const UnitStatistics& stats) {
  const bool archer = stats.unitType == UnitTypes::ARCHER;
  auto idle = std::make_shared<AnimationClip>("idle", 2.0f, true);
  const float seat = SeatHeight(stats.unitType);
  idle->AddPosition("Body", {0.0f, 1.0f, 2.0f}, {{0.0f, seat, 0.0f}, {0.0f, seat + 0.03f, 0.0f}, {0.0f, seat, 0.0f}});
  idle->AddPosition("", {0.0f}, {{0.0f, 0.0f, 0.0f}});  // settles the bob of a run

  auto run = std::make_shared<AnimationClip>("run", 0.6f, true);
  run->AddPosition(
      "", {0.0f, 0.15f, 0.3f, 0.45f, 0.6f},
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.08f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.08f, 0.0f}, {0.0f, 0.0f, 0.0f}});

  // One swing or one shot per play-through; the event marks the moment it lands or leaves the bow.
  const float length = stats.attackSeconds;
  auto attack = std::make_shared<AnimationClip>("attack", length, true);
  const glm::vec3 side(1.0f, 0.0f, 0.0f);
  if (archer) {
    attack->AddRotation("Weapon", {0.0f, 0.45f * length, 0.55f * length, length},
                        {TurnAbout(side, 0.0f), TurnAbout(side, -25.0f), TurnAbout(side, 5.0f), TurnAbout(side, 0.0f)});
    attack->AddEvent(0.5f * length, "AttackArcher");
  } else {
    attack->AddRotation(
        "Weapon", {0.0f, 0.3f * length, 0.45f * length, length},
        {TurnAbout(side, -60.0f), TurnAbout(side, -90.0f), TurnAbout(side, 40.0f), TurnAbout(side, -60.0f)});
    attack->AddEvent(0.4f * length, "AttackCourotine");
  }

  // The body falls, lies still a moment and sinks into the ground, so the board clears as the battle goes on.
  auto death = std::make_shared<AnimationClip>("death", 3.2f, false);
  death->AddRotation("", {0.0f, 0.6f}, {TurnAbout(side, 0.0f), TurnAbout(side, -90.0f)});
  death->AddPosition(
      "", {0.0f, 0.6f, 1.0f, 1.6f, 3.2f},
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.2f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, -kSinkDepth, 0.0f}});
  death->AddEvent(1.0f, "OnDeathWarrior");

  auto controller = std::make_shared<AnimatorController>();
  controller->AddInteger("state");
  controller->AddFloat("attackSpeed", 1.0f);
  controller->AddFloat("movementSpeed", 1.0f);
  controller->AddState("IDLE", idle);
  controller->AddState("RUN", run, 1.0f, "movementSpeed");
  controller->AddState("ATTACK", attack, 1.0f, "attackSpeed");
  controller->AddState("DEATH", death);
  const char* byState[] = {"IDLE", "RUN", "ATTACK", "DEATH"};
  for (int value = 0; value < 4; ++value)
    controller->AddTransition({}, byState[value],
                              {{"state", AnimatorController::ConditionMode::EQUALS, static_cast<float>(value)}});
  return controller;
}

// In the side's colour, darkening as it empties, inside a dark frame that keeps neighbouring bars apart.
platform::Ref<HealthBar> AddHealthBar(platform::Scene& scene, GameObject& unit, UnitTypes kind, const glm::vec4& side) {
  GameObject& bar = scene.CreateObject("HealthBar", &unit);
  bar.localPosition = {0.0f, kHealthBarAboveFeet + SeatHeight(kind), 0.0f};
  bar.SetLayer(platform::Layers::UI);
  auto& canvas = bar.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::CanvasRenderMode::WORLD_SPACE;
  canvas.worldSize = kHealthBarSize;
  bar.AddComponent<platform::RectTransform>();
  auto& back = bar.AddComponent<platform::Image>();
  back.color = Palette::HEALTH_BACK;
  back.raycastTarget = false;
  GameObject& fill = scene.CreateObject("Fill", &bar);
  fill.SetLayer(platform::Layers::UI);
  auto& fillRect = fill.AddComponent<platform::RectTransform>();
  fillRect.anchorMin = {0.0f, 0.0f};
  fillRect.anchorMax = {1.0f, 1.0f};
  fillRect.offsetMin = glm::vec2(kHealthBarBorder);
  fillRect.offsetMax = glm::vec2(-kHealthBarBorder);
  auto& fillImage = fill.AddComponent<platform::Image>();
  fillImage.raycastTarget = false;
  auto& slider = bar.AddComponent<platform::Slider>();
  slider.interactable = false;
  slider.fillRect = fillRect;
  auto& healthBar = bar.AddComponent<HealthBar>();
  const glm::vec4 dim(glm::vec3(side) * 0.45f, 1.0f);
  healthBar.gradient = platform::Gradient({{0.0f, dim}, {1.0f, side}});
  healthBar.fill = fillImage;
  // Wired here as well: the bar starts hidden, so its creation-time step waits for the first hit.
  healthBar.slider = slider;
  bar.AddComponent<Billboard>();
  // Shown only once the unit is selected or hit.
  bar.SetActive(false);
  return healthBar;
}

// Reaches from just in front of the body to the unit's attack range, so a strike from within range lands.
void AddDamageObject(platform::Scene& scene, GameObject& unit, UnitManager& manager, const UnitStatistics& stats) {
  GameObject& damage = scene.CreateObject("DamageCube", &unit);
  damage.SetTag(Tags::DAMAGE_CUBE);
  constexpr float kNear = 0.2f;
  auto& box = damage.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = {0.8f, kBodyHeight, stats.attackRange - kNear};
  box.center = {0.0f, kBodyHeight / 2.0f, kNear + (stats.attackRange - kNear) / 2.0f};
  damage.AddComponent<DamageCube>().unitManager = manager;
  damage.SetActive(false);
  manager.damageObject = damage;
}

std::shared_ptr<const platform::AudioClip> AttackSound(const UnitStatistics& stats) {
  return stats.unitType == UnitTypes::ARCHER ? SoundClips::BowShot() : SoundClips::SwordStrike();
}

GameObject& BuildArrow(platform::Scene& scene) {
  GameObject& arrow = scene.CreateTemplate("Arrow");
  arrow.SetTag(Tags::ARROW);
  auto& visual = arrow.AddComponent<platform::Visual>();
  visual.mesh = "arrow";
  visual.colour = Palette::WOOD;
  auto& tip = arrow.AddComponent<platform::SphereCollider>();
  tip.isTrigger = true;
  tip.radius = 0.15f;
  arrow.AddComponent<platform::PhysicsBody>();
  arrow.AddComponent<Arrow>();
  arrow.AddComponent<DamageCube>();
  return arrow;
}

GameObject& BuildUnit(platform::Scene& scene, const UnitStatistics& stats, GameObject& arrowTemplate) {
  const bool elf = stats.teamType == TeamTypes::ONE;
  const bool mounted = stats.unitType == UnitTypes::CAVALRY;
  GameObject& unit = scene.CreateTemplate(stats.templateName);
  unit.SetTag(Tags::UNIT);

  // First on the object: sensing looks the unit component up on every body it finds, trying the components
  // in order. Inert until the battle starts: the start observer enables it.
  auto& manager = unit.AddComponent<UnitManager>();
  manager.SetEnabled(false);
  manager.teamType = stats.teamType;
  manager.raceType = stats.raceType;
  manager.unitType = stats.unitType;
  manager.health = stats.health;
  manager.attackDamage = stats.attackDamage;
  manager.attackSpeed = stats.attackSpeed;
  manager.movementSpeed = stats.movementSpeed;
  manager.attackRange = stats.attackRange;
  manager.sensingRange = stats.sensingRange;
  manager.releaseRange = stats.releaseRange;

  auto& body = unit.AddComponent<platform::CapsuleCollider>();
  body.radius = mounted ? kCavalryBodyRadius : kBodyRadius;
  body.height = mounted ? kBodyHeight + 0.5f : kBodyHeight;
  body.center = {0.0f, body.height / 2.0f, 0.0f};
  unit.AddComponent<platform::PhysicsBody>();
  auto& agent = unit.AddComponent<platform::NavigationAgent>();
  agent.radius = body.radius;
  agent.height = body.height;
  agent.acceleration = 20.0f;
  auto& sound = unit.AddComponent<platform::SoundSource>();
  sound.clip = AttackSound(stats);

  manager.sfxManager = sound;
  unit.AddComponent<TakeDamage>().attackerColor = elf ? Palette::CurrentSides().undead : Palette::CurrentSides().elf;
  unit.AddComponent<UnitBattleStartObserver>();

  const glm::vec4& side = elf ? Palette::CurrentSides().elf : Palette::CurrentSides().undead;
  unit.AddComponent<platform::PortraitFrame>().framed = mounted ? kMountedBust : kBust;
  GameObject& model = scene.CreateObject("Model", &unit);
  AddBody(scene, model, stats.unitType, elf, side);
  // On the model, so that it sinks away with the fallen body.
  model.AddComponent<platform::BlobShadow>().radius = mounted ? kCavalryShadowRadius : kShadowRadius;
  model.AddComponent<platform::Animator>(MakeAnimations(stats));
  auto& animation = model.AddComponent<BaseAnimationManager>();
  animation.unitManager = manager;
  manager.animationManager = animation;
  model.AddComponent<HitFlash>().unitManager = manager;
  manager.healthBar = AddHealthBar(scene, unit, stats.unitType, side);

  if (stats.unitType == UnitTypes::ARCHER) {
    GameObject& spawn = scene.CreateObject("ArrowSpawnPoint", &unit);
    spawn.localPosition = {0.3f, 1.0f, 0.4f};
    manager.arrowSpawnPoint = spawn;
    manager.arrow = arrowTemplate;
  } else {
    AddDamageObject(scene, unit, manager, stats);
  }
  return unit;
}

}  // namespace

float UnitTemplates::HighestHealthBar() {
  return kHealthBarAboveFeet + SeatHeight(UnitTypes::CAVALRY) + kHealthBarSize.y * 0.5f;
}

UnitTemplateSet UnitTemplates::Build(platform::Scene& scene, const std::vector<UnitStatistics>& statistics) {
  UnitTemplateSet set;
  set.arrow = &BuildArrow(scene);
  auto build = [&](const char* name) { return &BuildUnit(scene, UnitStatistics::Of(statistics, name), *set.arrow); };
  set.infantryElf = build("infantryElf");
  set.archerElf = build("archerElf");
  set.cavalryElf = build("cavalryElf");
  set.pikemanElf = build("pikemanElf");
  set.infantryUndead = build("infantryUndead");
  set.archerUndead = build("archerUndead");
  set.cavalryUndead = build("cavalryUndead");
  set.pikemanUndead = build("pikemanUndead");
  return set;
}

}  // namespace content
