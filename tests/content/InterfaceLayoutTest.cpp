#include <gtest/gtest.h>

#include "content/InterfaceLayout.h"
#include "economy/UIGold.h"
#include "economy/WarningManager.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/Slider.h"
#include "screens/CameraMovement.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/CanvasHelper.h"

namespace {

TEST(InterfaceLayout, TheInterfaceRootCarriesTheScreenComponentsAndTheCameraControlsAreWired) {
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
  EXPECT_TRUE(parts.uiGold->txtBlueGold->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_FALSE(parts.uiGold->txtRedGold->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_FALSE(parts.warningManager->pnlWarning->ActiveSelf());

  platform::Camera* camera = platform::Camera::Main(scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetGameObject(), parts.mainCamera);
  EXPECT_EQ(parts.cameraZoomer->cam.Get(), camera);
  EXPECT_EQ(parts.cameraRotater->cam.Get(), parts.mainCamera);
  EXPECT_EQ(parts.cameraMovement->cameraPos.Get(), parts.mainCamera);

  // The rotation slider starts where the camera stands, so composing moved nothing; its changes turn the camera.
  auto* rotation = canvas->Find("SafeArea/CameraControls/sliderCameraRotation")->GetComponent<platform::Slider>();
  const glm::vec3 start = parts.mainCamera->Position();
  rotation->SetValue(rotation->Value());
  EXPECT_EQ(parts.mainCamera->Position(), start);
  rotation->SetValue(0.0f);
  EXPECT_NEAR(parts.mainCamera->Position().z, -start.z, 1e-4f);
  auto* zoom = canvas->Find("SafeArea/CameraControls/sliderCameraZoomer")->GetComponent<platform::Slider>();
  EXPECT_EQ(zoom->Value(), CameraZoomer::DEFAULT_FIELD_OF_VIEW);
  zoom->SetValue(35.0f);
  EXPECT_EQ(camera->fieldOfView, 35.0f);
}

}  // namespace
