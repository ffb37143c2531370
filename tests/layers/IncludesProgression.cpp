// A layer below the level list must fail to compile this.
#include "progression/LevelManager.h"
