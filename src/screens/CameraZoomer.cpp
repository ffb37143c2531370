/*
 * Writes the given or default field of view straight to the camera, unclamped.
 */
#include "screens/CameraZoomer.h"

void CameraZoomer::ChangeCameraZoom(float value) { cam->fieldOfView = value; }

void CameraZoomer::ChangeCameraZoomToDefault() { cam->fieldOfView = DEFAULT_FIELD_OF_VIEW; }
