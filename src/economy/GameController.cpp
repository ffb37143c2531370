#include "economy/GameController.h"

#include <string>

void GameController::AddBlueGold(int amount) {
  blueGold += amount;
  txtBlueGold->text = std::to_string(blueGold);
}
