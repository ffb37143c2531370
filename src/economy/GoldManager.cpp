/*
 * Keeps the shown count and the record's blue gold as two sums. OnLoadData sets the record and
 * must come before AddBlueGold, which changes both sums and asks for a save; AddBlueGoldForUI
 * changes the count alone.
 */
#include "economy/GoldManager.h"

#include <string>

#include "core/BlueGoldSum.h"
#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "platform/Log.h"

using VoGameData::Subjects::GameDataLoadSubject;

void GoldManager::OnEnable() { GameDataLoadSubject::onLoadData(GetScene()).Join({this, &ILoadData::OnLoadData}); }

void GoldManager::OnDisable() { GameDataLoadSubject::onLoadData(GetScene()).Leave({this, &ILoadData::OnLoadData}); }

void GoldManager::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) {
  gameData = std::move(gd);
  blueGold = gameData->blueGold;
  ShowBlueGold();
  platform::Log::Info("GameData - Golds loaded");
}

void GoldManager::AddBlueGold(int amount) {
  blueGold = BlueGoldSum::Add(blueGold, amount);
  ShowBlueGold();
  // With 30 in flight, count 100 and record 130, spending 50 leaves 50 and 80; the landing coins
  // then bring the count to 80.
  gameData->blueGold = BlueGoldSum::Add(gameData->blueGold, amount);
  gameDataController->saveSubject->NotifyObservers();
}

void GoldManager::AddBlueGoldForUI(int amount) {
  blueGold = BlueGoldSum::Add(blueGold, amount);
  ShowBlueGold();
}

void GoldManager::ShowBlueGold() { txtBlueGold->text = std::to_string(blueGold); }
