// A layer below the board must fail to compile this.
#include "board/DeskManager.h"
