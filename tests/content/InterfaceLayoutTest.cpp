/*
 * Builds the interface alone in an empty scene and checks that the parts handed back are the very
 * components found on the canvas and on the main camera.
 */
#include <gtest/gtest.h>

#include "content/InterfaceLayout.h"
#include "economy/UIGold.h"
#include "economy/WarningManager.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/CanvasHelper.h"

namespace {

TEST(InterfaceLayout, TheInterfaceRootCarriesItsComponentsAndTheCameraItsControls) {
  // The screen's state is static and outlives a scene, so it is reset before the layout is built.
  platform::Screen::Reset();
  platform::Scene scene;
  const content::InterfaceParts parts = content::InterfaceLayout::Build(scene);
  scene.RunFrame(1.0f / 60.0f);

  platform::GameObject* canvas = scene.FindWithTag("Canvas");
  ASSERT_EQ(canvas, parts.canvas);
  EXPECT_EQ(canvas->GetComponent<UIGold>(), parts.uiGold);
  EXPECT_EQ(canvas->GetComponent<WarningManager>(), parts.warningManager);
  ASSERT_NE(canvas->GetComponent<CanvasHelper>(), nullptr);
  EXPECT_NE(canvas->GetComponent<CanvasHelper>()->safeAreaTransform, nullptr);
  // The parent is checked because it groups the text with what is shown around it. Blue gold shows
  // from the start, while red gold and the warning wait.
  EXPECT_TRUE(parts.uiGold->txtBlueGold->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_FALSE(parts.uiGold->txtRedGold->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_FALSE(parts.warningManager->pnlWarning->ActiveSelf());

  platform::Camera* camera = platform::Camera::Main(scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetGameObject(), parts.mainCamera);
  EXPECT_EQ(parts.cameraZoomer->cam.Get(), camera);
  EXPECT_EQ(parts.cameraRotater->cam.Get(), parts.mainCamera);
}

}  // namespace
