/*
 * Swaps in the fresh default record before notifying, so an observer that saves at once writes the
 * new progress.
 */
#include "core/GameDataResetSubject.h"

#include "core/GameDataStatics.h"

namespace VoGameData::Subjects {

void GameDataResetSubject::NotifyObservers() {
  ResetGameData();
  onResetData(GetScene()).Notify();
}

void GameDataResetSubject::ResetGameData() { GameDataStatics::GAME_DATA = GameData::CreateDefault(); }

}  // namespace VoGameData::Subjects
