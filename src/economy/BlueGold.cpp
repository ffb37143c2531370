/*
 * Flies a coin across the canvas to a target and pays it out on arrival. SetTarget starts the
 * flight, OnFixedUpdate moves the coin one step at a time, and the landing starts a routine that
 * credits the gold, plays the sound and later destroys the coin.
 */
#include "economy/BlueGold.h"

#include <glm/geometric.hpp>

#include "core/Tags.h"
#include "economy/CanvasPosition.h"
#include "economy/GoldManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"

void BlueGold::OnCreate() {
  const platform::GameObject* wallet = GetScene().FindWithTag(Tags::GOLD_MANAGER);
  goldManager = wallet ? wallet->GetComponent<GoldManager>() : nullptr;
  sfx = GetComponent<platform::SoundSource>();
}

void BlueGold::OnFixedUpdate() {
  if (!isThereTarget) return;
  platform::GameObject& coin = *GetGameObject();
  const glm::vec3 from = CanvasPosition::Get(coin);
  const glm::vec3 toTarget = target - from;
  const float left = glm::length(toTarget);
  // Speed is a distance per fixed step. Within one step of the target the coin is put exactly on
  // it, so it cannot overshoot.
  CanvasPosition::Set(coin, left <= speed ? target : from + toTarget / left * speed);
  if (glm::distance(CanvasPosition::Get(coin), target) < LANDING_DISTANCE) {
    // Cleared at once, so the landing is counted only once.
    isThereTarget = false;
    StartRoutine(StartOnDestroy());
  }
}

void BlueGold::SetTarget(const glm::vec3& point) {
  target = point;
  speed = platform::Random::Range(MIN_SPEED, MAX_SPEED);
  isThereTarget = true;
}

platform::Routine BlueGold::StartOnDestroy() {
  goldManager->AddBlueGoldForUI(value);
  sfx->Play();
  // The coin outlives its landing by this delay, while the gold is already credited.
  co_await platform::WaitSeconds{REMOVAL_DELAY};
  GetScene().Destroy(*GetGameObject());
}
