// The zones of the scene: where the camera stands, or where it is flying to.
#pragma once

enum class CameraAnimationStates : int { MENU = 0, GAME = 1, LEVEL = 2, BLACKSMITH = 3, CREDITS = 4 };
