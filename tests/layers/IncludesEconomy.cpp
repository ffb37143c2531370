// A layer below the economy must fail to compile this.
#include "economy/GoldManager.h"
