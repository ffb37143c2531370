/*
 * Raises `alpha` by unscaled time up to 1, at once without a positive duration.
 */
#include "platform/PanelFade.h"

#include <algorithm>

#include "platform/Scene.h"

namespace platform {

void PanelFade::OnUpdate() {
  alpha = duration > 0.0f ? std::min(1.0f, alpha + GetScene().Time().unscaledDeltaTime / duration) : 1.0f;
}

}  // namespace platform
