// A layer below the screens must fail to compile this.
#include "screens/OnLevel.h"
