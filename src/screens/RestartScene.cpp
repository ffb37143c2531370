/*
 * Binds the event name RestartSceneNow to a method that requests a scene reload.
 */
#include "screens/RestartScene.h"

#include "platform/Screen.h"

RestartScene::RestartScene() { AnswerEvent("RestartSceneNow", &RestartScene::RestartSceneNow); }

void RestartScene::RestartSceneNow() { platform::Screen::RequestSceneReload(); }
