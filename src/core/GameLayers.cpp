/*
 * Registers the name UiX for layer 3 with the platform.
 */
#include "core/GameLayers.h"

#include "platform/Layers.h"

void GameLayers::Name() { platform::Layers::SetName(UIX, UIX_NAME); }
