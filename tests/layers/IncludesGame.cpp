// A layer that may not use the game's records must fail to compile this.
#include "core/GameData.h"
