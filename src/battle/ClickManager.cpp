/*
 * Turns pointer input into camera movement through a chain of early exits: presses on the
 * interface are dropped first, then a ray finds the board point, and only a held pointer pans. The
 * slider and the pan share camHeight: the slider changes it, and the pan writes it back as the
 * camera's y, so dragging keeps the height. The selection methods only forward to the grid
 * placement manager.
 */
#include "battle/ClickManager.h"

#include <algorithm>
#include <limits>

#include "battle/GridPlacementManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

ClickManager::ClickManager() {
  AnswerEvent("ResetUnitSelection", &ClickManager::ResetUnitSelection);
  AnswerEvent("AllUnitSeletion", &ClickManager::AllUnitSeletion);
}

void ClickManager::OnCreate() {
  // The starting height is taken as it is; the limits apply once the slider reports a change.
  camHeight = cam->GetGameObject()->Position().y;
  zoomSlider->SetValue(camHeight);
  // Added after the starting value, so taking it over moves no camera. The slider may outlive the manager, whose
  // listener then does nothing.
  zoomSlider->onValueChanged.AddListener([self = platform::Ref<ClickManager>(this)](float value) {
    if (self) self->OnZoomSliderValueChanged(value);
  });
}

void ClickManager::OnZoomSliderValueChanged(float value) {
  // Values outside the limits are pulled to the nearest one: 3 becomes 5 and 60 becomes 50.
  camHeight = std::max(std::min(value, MAX_CAMERA_HEIGHT), MIN_CAMERA_HEIGHT);
  platform::GameObject& camera = *cam->GetGameObject();
  glm::vec3 position = camera.Position();
  position.y = camHeight;
  camera.SetPosition(position);
}

void ClickManager::OnUpdate() {
  platform::Scene& scene = GetScene();
  const platform::Input& input = scene.System<platform::Input>();
  // A press meant for the interface never becomes a pan, even once the pointer has left the element.
  if (isClickedOnUi) {
    // The flag clears in the first frame without a held pointer, and that frame then goes on as
    // usual.
    if (input.PointerHeld()) return;
    isClickedOnUi = false;
  }
  if (IsPointerOverUIElement()) {
    // This also catches a drag that began on the board and slid onto an element: panning stops
    // until the pointer is released.
    if (input.PointerHeld()) isClickedOnUi = true;
    return;
  }
  if (!input.PointerWentDown() && !input.PointerHeld()) return;

  // Through the units to the board beneath them.
  platform::RaycastHit hit;
  const platform::Ray ray = cam->ScreenPointToRay(input.PointerPosition());
  if (!scene.System<platform::Physics>().Raycast(ray, hit, std::numeric_limits<float>::infinity(),
                                                 platform::Layers::DEFAULT_RAYCAST))
    return;
  // The grabbed point is stored at the press and stays fixed during the drag, as the reference for
  // each later frame.
  if (input.PointerWentDown()) draggingFirstPosition = hit.point;
  if (!input.PointerHeld()) return;

  draggingLastPosition = hit.point;
  // Unscaled time keeps panning independent of the game's time scale.
  const float deltaTime = scene.Time().unscaledDeltaTime;
  const float gain = static_cast<float>(cameraMovementSpeed);
  platform::GameObject& camera = *cam->GetGameObject();
  const glm::vec3 position = camera.Position();
  // The camera moves against the drag. With a gain of 15 and a frame of 0.02 seconds, a point
  // dragged 2 units along x moves the camera by -0.6; on a flat board with the pointer at rest,
  // 1.4 units then remain, so the pan slows as it closes in.
  camera.SetPosition({position.x - (draggingLastPosition.x - draggingFirstPosition.x) * deltaTime * gain, camHeight,
                      position.z - (draggingLastPosition.z - draggingFirstPosition.z) * deltaTime * gain});
}

void ClickManager::SelectWarriors(UnitTypes type) { gridPlacementManager->SelectWarriors(type); }

void ClickManager::ResetUnitSelection() { gridPlacementManager->SelectNoneUnit(); }

void ClickManager::AllUnitSeletion() { gridPlacementManager->SelectAllUnit(); }

void ClickManager::CheckUnitSeletion(const glm::vec3&) {}

bool ClickManager::IsPointerOverUIElement() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

// One hit on the UI layer is enough, wherever it stands in the list; an empty list gives false.
bool ClickManager::IsPointerOverUIElement(const std::vector<platform::UiRaycastResult>& results) {
  for (const platform::UiRaycastResult& result : results)
    if (result.gameObject->Layer() == platform::Layers::UI) return true;
  return false;
}

const std::vector<platform::UiRaycastResult>& ClickManager::GetEventSystemRaycastResults() {
  platform::Scene& scene = GetScene();
  // The member buffer is reused, so a later call changes the list an earlier caller still refers
  // to.
  scene.System<platform::EventSystem>().RaycastAll(scene.System<platform::Input>().PointerPosition(), uiHits);
  return uiHits;
}
