// The animation a unit asks for; its value is the animation parameter "state".
#pragma once

enum class BaseAnimationStates : int { IDLE = 0, RUN = 1, ATTACK = 2, DEATH = 3 };
