/*
 * Adds amounts to a counter and rewrites its text to match.
 */
#include "economy/GameController.h"

#include <string>

#include "core/BlueGoldSum.h"

void GameController::AddBlueGold(int amount) {
  blueGold = BlueGoldSum::Add(blueGold, amount);
  txtBlueGold->text = std::to_string(blueGold);
}
