#include "battle/TakeDamage.h"

#include "battle/DamageCube.h"
#include "battle/DamageNumber.h"
#include "battle/UnitManager.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

void TakeDamage::OnCreate() { unitManager = GetComponent<UnitManager>(); }

void TakeDamage::OnTriggerBegin(platform::Collider& other) {
  platform::GameObject* object = other.GetGameObject();
  if (!object || (object->Tag() != Tags::DAMAGE_CUBE && object->Tag() != Tags::ARROW)) return;
  const auto* damageCube = object->GetComponent<DamageCube>();
  if (!damageCube || !unitManager) return;
  // A dead attacker's record still counts: its arrows in flight hit with its damage and its last target.
  const platform::Ref<UnitManager>& attacker = damageCube->unitManager;
  if (attacker.RecordAs() && attacker->target == unitManager) {
    unitManager->OnTakeDamage(attacker);
    DamageNumber::Show(*GetGameObject(), attacker->attackDamage, attackerColor);
  }
}
