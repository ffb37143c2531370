// A layer below the renderer must fail to compile this.
#include "render/Renderer.h"
