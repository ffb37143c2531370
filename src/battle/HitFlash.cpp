/*
 * Compares the unit's health with the value of the frame before and, on a loss, starts a countdown
 * during which the parts are painted brighter. The colours gathered in OnStart are the base for
 * each repaint, so brightness never builds up and the last paint restores them.
 */
#include "battle/HitFlash.h"

#include "battle/UnitManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

void Gather(platform::GameObject& object, std::vector<std::pair<platform::Ref<platform::Visual>, glm::vec4>>& parts) {
  if (auto* visual = object.GetComponent<platform::Visual>()) parts.emplace_back(visual, visual->colour);
  for (const auto& child : object.Children()) Gather(*child, parts);
}

}  // namespace

void HitFlash::OnStart() {
  parts.clear();
  Gather(*GetGameObject(), parts);
  if (unitManager) lastHealth = unitManager->health;
}

void HitFlash::OnLateUpdate() {
  // A dead unit's record still reads its last health, so the killing blow flashes too.
  const UnitManager* unit = unitManager.RecordAs();
  // A further loss during a flash restarts the countdown; healing only moves the value compared
  // against.
  if (unit && unit->health < lastHealth) left = FLASH_SECONDS;
  if (unit) lastHealth = unit->health;
  if (left <= 0.0f) return;
  left -= GetScene().Time().deltaTime;
  // At 0.05 seconds a frame, the 0.12 run 0.07, 0.02, -0.03: two bright frames, then one that
  // restores the colours.
  Paint(left > 0.0f ? BRIGHTNESS : 1.0f);
}

void HitFlash::Paint(float brightness) {
  // Parts destroyed since the start are skipped, and alpha is kept.
  for (auto& [visual, colour] : parts)
    if (visual) visual->colour = glm::vec4(glm::vec3(colour) * brightness, colour.w);
}
