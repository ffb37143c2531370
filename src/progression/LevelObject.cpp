/*
 * Dresses a map marker with signs and opens its level's information when it is pressed. SetLevel
 * comes first: it copies the signs under the marker and finds the objects the other methods use.
 * OnUpdate then takes a pointer press through PressIsMine and AnswersPress before it calls
 * ShowLevelInformations.
 */
#include "progression/LevelObject.h"

#include <vector>

#include "board/DeskManager.h"
#include "core/StarBook.h"
#include "core/Tags.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "progression/LevelMarkerHits.h"

namespace {

// The original's local position and rotation are written to the copy once it is made under the
// marker, so it sits there as the original sits under its own parent. A null original gives null,
// which Show skips.
platform::GameObject* Copy(platform::Scene& scene, const platform::Ref<platform::GameObject>& original,
                           platform::GameObject& marker) {
  if (!original) return nullptr;
  platform::GameObject& copy = scene.Instantiate(*original, &marker);
  copy.localPosition = original->localPosition;
  copy.localRotation = original->localRotation;
  return &copy;
}

void Show(const platform::Ref<platform::GameObject>& sign, bool shown) {
  if (sign) sign->SetActive(shown);
}

}  // namespace

void LevelObject::SetLevel(std::shared_ptr<TableData> data, const std::shared_ptr<LevelState>& currentLevel,
                           const platform::Ref<platform::GameObject>& _xSign,
                           const platform::Ref<platform::GameObject>& _levelSign) {
  platform::Scene& scene = GetScene();
  platform::GameObject& marker = *GetGameObject();
  xSign = Copy(scene, _xSign, marker);
  levelSign = Copy(scene, _levelSign, marker);
  if (const platform::GameObject* stars = marker.Find("Stars/txtStars"))
    txtStars = stars->GetComponent<platform::Text>();
  const platform::GameObject* canvas = scene.FindWithTag(Tags::CANVAS);
  onLevel = canvas ? canvas->GetComponent<ILevelInformation>() : nullptr;
  const platform::GameObject* board = scene.FindWithTag(Tags::DESK_MANAGER);
  deskManager = board ? board->GetComponent<DeskManager>() : nullptr;
  leveldata = std::move(data);
  const bool completed = leveldata->levelState->isCompleted;
  Show(xSign, completed);
  Show(levelSign, !completed);
  // Matched by id, not by pointer. The current level hides both signs, so this must come after the
  // two calls above, which show one of them.
  if (leveldata->levelState->levelId == currentLevel->levelId) {
    Show(xSign, false);
    Show(levelSign, false);
  }
}

void LevelObject::ShowXsign() { Show(xSign, true); }

void LevelObject::HideLevelSign() { Show(levelSign, false); }

void LevelObject::ShowStars(int best) {
  if (txtStars) txtStars->text = StarBook::Signs(best);
}

void LevelObject::CreateLevel() { deskManager->CreateLevel(leveldata); }

void LevelObject::OnUpdate() {
  const platform::Input& input = GetScene().System<platform::Input>();
  // PressIsMine comes before the raycast in AnswersPress, so the raycast runs for the pressed
  // marker alone.
  if (!input.PointerWentDown() || !PressIsMine() || !AnswersPress()) return;
  onLevel->ShowLevelInformations(leveldata, nullptr);
}

bool LevelObject::PressIsMine() const {
  platform::Scene& scene = GetScene();
  const platform::Camera* lens = platform::Camera::Main(scene);
  const platform::GameObject* group = GetGameObject()->Parent();
  if (!lens || !group || !onLevel) return false;
  // MarkerAt wants pixels and hitSize is in canvas units: 48 units at a scale factor of 2 ask for
  // 96 pixels.
  const auto* canvas = onLevel->GetGameObject()->GetComponent<platform::Canvas>();
  const float smallest = hitSize * (canvas ? canvas->ScaleFactor() : 1.0f);
  const glm::vec2 press = scene.System<platform::Input>().PointerPosition();
  // Each marker runs the same search over its siblings and compares the winner with itself, so one
  // press opens at most one of them.
  return LevelMarkerHits::MarkerAt(*lens, *group, press, smallest) == GetGameObject();
}

bool LevelObject::AnswersPress() const {
  if (!onLevel || !leveldata || !onLevel->AcceptsLevelPress()) return false;
  // Kept between calls, so a press costs no allocation.
  static std::vector<platform::UiRaycastResult> overMarker;
  platform::Scene& scene = GetScene();
  scene.System<platform::EventSystem>().RaycastAll(scene.System<platform::Input>().PointerPosition(), overMarker);
  return overMarker.empty();
}
