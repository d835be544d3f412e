/*
 * Tests interface components by putting them on one object and stepping a world in fixed frames,
 * with the platform in headless mode. Run turns seconds into frames, so expected positions and
 * scales can be worked out exactly from the elapsed time. Settings such as the screen size, the
 * device orientation and the panel animation count are global, and tests set them directly before
 * stepping or calling the component.
 */
#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "session/hud/c_panel.h"
#include "shell/adaptation/build_adaptation.h"
#include "shell/adaptation/screen_adaptation.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/util/enum_name.h"
#include "shell/widgets/gradient.h"
#include "shell/widgets/tween_punch.h"
#include "shell/widgets/ui_server.h"
#include "shell/widgets/ui_tween_list.h"
#include "shell/widgets/ui_tween_scale.h"

namespace trellway {
namespace {

class WidgetTest : public testing::Test {
 protected:
  static constexpr double kFrame = 0.025;

  // Fails a test when the program counted a failure along the way, even if all its own checks
  // passed.
  void TearDown() override { EXPECT_EQ(FailureCount(), 0); }
  // Adding 0.025 repeatedly gathers rounding error. The tolerance keeps Run(0.075) at three steps,
  // where a sum just under 0.075 would otherwise cause a fourth.
  void Run(double seconds) {
    for (double run = 0; run < seconds - kTimeTolerance; run += kFrame) world.Step(kFrame);
  }

  // Built in this order: the platform needs the folder's path, and the object is created once
  // platform and world exist.
  TemporaryFolder folder;
  Platform platform{{.dataDir = folder.Path()}, Platform::Mode::Headless};
  World world;
  Object* object = Object::Create("Widget");
};

TEST_F(WidgetTest, EveryBoundSoundHasAClipAndTheOthersAreSilent) {
  int bound = 0;
  for (const SFXIndex index : EnumValues<SFXIndex>()) bound += SoundSFX::Play(index) ? 1 : 0;
  // An exact count, so binding or unbinding a sound means changing this number too.
  EXPECT_EQ(bound, 90);
  EXPECT_FALSE(SoundSFX::PlayCap(SFXIndex::GetCoin));
}

TEST_F(WidgetTest, NotificationTextsGoByRangeAndPlatform) {
  EXPECT_EQ(UIManager::GetLocalPushDesc(299), "Have lunch with SWEETEST puzzle game! Play Now!");
  EXPECT_EQ(UIManager::GetLocalPushDesc(12), UIManager::GetLocalPushDesc(599));
  // These numbers lie outside the ranges that have a text, and give an empty string.
  for (const int unused : {5, 99, 600}) EXPECT_EQ(UIManager::GetLocalPushDesc(unused), "");
  platform.settings.platform = DevicePlatform::IOS;
  EXPECT_THAT(UIManager::GetLocalPushDesc(2), testing::EndsWith("await you\nHead into the game now"));
}

TEST_F(WidgetTest, APunchSwingsOnlyAlongItsTargetsAxesAndEndsWhereItBegan) {
  object->SetLocalPosition(Vec2{10, 20});
  const auto* punch = TweenPunchPosition::Begin(object, 1, {-30, 0, 0});
  Run(0.075);  // A quarter of a swing.
  // The swing spans the distance from start to target, 10 - (-30) = 40, and fades as 2^(-10t). At
  // t = 0.075 that leaves about 23.8, which puts x near -13.8.
  EXPECT_NEAR(object->LocalPosition().x, 10 - 40 * std::exp2(-0.75), 1e-6);
  // The target's y is 0, which means no movement on that axis rather than a move to 0.
  EXPECT_EQ(object->LocalPosition().y, 20);
  Run(1);
  EXPECT_EQ(object->LocalPosition(), Vec3(10, 20, 0));
  EXPECT_FALSE(punch->IsEnabled());
}

TEST_F(WidgetTest, AListsTweenersRestUntilItIsPlayedAndThenWaitTheirDelay) {
  // Kept inactive while the parts are added, so the tweener does not come to life before its
  // fields and its list are set.
  object->SetActive(false);
  auto* punch = object->Add<TweenPunchScale>();
  punch->to = {2, 2, 1};
  punch->delay = 0.2;
  auto* list = object->Add<UITweenList>();
  list->m_listTweenOpen = {punch};
  object->SetActive(true);
  // Longer than the delay of 0.2, so a tweener that did not wait for its list would already be
  // moving.
  Run(0.275);
  list->PlayTweenListOpen();
  // Still within the delay, which counts from the call to play. The next 0.1 seconds end 0.075
  // past it.
  Run(0.175);
  EXPECT_EQ(object->LocalScale().x, 1);
  Run(0.1);
  EXPECT_GT(object->LocalScale().x, 1.5);
}

TEST_F(WidgetTest, APulseStopsWithItsComponentAndStartsOverWithIt) {
  auto* pulse = object->Add<UITweenScale>();
  pulse->SetEnabled(false);
  Run(0.05);
  EXPECT_EQ(object->LocalScale().x, 1);
  pulse->SetEnabled(true);
  // Each run is two frames: up to 1.1, down to 0.9, back to 1. The pulse begins at its start
  // because the time spent disabled does not count.
  for (const double scale : {1.1, 0.9, 1.0}) {
    Run(0.05);
    EXPECT_NEAR(object->LocalScale().x, scale, 1e-6);
  }
}

TEST_F(WidgetTest, AGradientBlendsByItsOffsetAndFadesWithItsTextOnce) {
  auto* text = object->Add<Text>("5", TextStyle{}, kWhite.WithAlpha(0.5));
  auto* gradient = object->Add<GradientText>();
  gradient->Offset = 0;
  Run(kFrame);
  // The drawn colour is the product of gradient and text colour. If both carried the alpha of 0.5,
  // the result would be 0.25.
  EXPECT_EQ(text->gradient->top * text->color, Color(0.5, 0.5, 0.5, 0.5));
  EXPECT_EQ(text->gradient->bottom * text->color, kBlack.WithAlpha(0.5));
}

TEST_F(WidgetTest, APageShowsItsPanelsHidesTheRestAndLeavesTheMarkedOnes) {
  for (const char* name : {"Map", "Shop", "Coins"}) object->AddChild(name)->Add<CPanel>();
  auto* server = object->Add<UIServer>();
  // The question mark leaves a panel as it is: Coins, shown by the map page, stays on when the
  // shop opens.
  server->pages = {{"map", {"Map", "Coins"}}, {"shop", {"Shop", "?Coins"}}};
  server->defaultPage = "map";
  const auto shown = [this] {
    std::string names;
    for (const CPanel* panel : object->GetAllInChildren<CPanel>()) names += panel->Owner()->Name();
    return names;
  };

  Run(kFrame);
  EXPECT_EQ(shown(), "MapCoins");
  server->ShowPage("shop");
  EXPECT_EQ(shown(), "ShopCoins");
  EXPECT_THROW(server->ShowPage("attic"), std::logic_error);

  // While a panel animation is counted, going back does nothing. The count is static and outlives
  // the test, so it has to return to 0.
  CPanel::uiAnimation = 1;
  server->ShowPreviousPage();
  EXPECT_EQ(shown(), "ShopCoins");
  CPanel::uiAnimation = 0;
  server->ShowPreviousPage();
  EXPECT_EQ(shown(), "MapCoins");
}

TEST_F(WidgetTest, ScalersFollowTheShapeOfTheScreen) {
  struct Case {
    Vec2 screen;
    double match;
    double effectScale;
  };
  // At 2160 / 1080 = 2 the screen is long enough to take the match value of 1; one pixel less
  // gives 0. Effects shrink to 0.75 on both upright screens and keep full size on the wide one.
  for (const Case& each : {Case{{1080, 2160}, 1, 0.75}, {{1080, 2159}, 0, 0.75}, {{960, 640}, 0, 1}}) {
    Screen::SetSize(each.screen);
    Object* canvas = object->AddChild("Canvas");
    const auto* scaler = canvas->Add<CanvasScaler>();
    canvas->Add<SupportNotchScreenCanvasScaler>()->matchWidthOrHeight = 1;
    const auto* sparks = canvas->AddChild("Sparks")->Add<ParticleSystem>(ParticleSettings{});
    canvas->Add<UIEffectScaler>();
    Run(kFrame);
    EXPECT_EQ(scaler->matchWidthOrHeight, each.match);
    EXPECT_NEAR(sparks->Owner()->LocalScale().x, each.effectScale, 0.001);
  }
}

TEST_F(WidgetTest, TheGameCameraZoomsByHowTheDeviceIsHeld) {
  using enum DeviceOrientation;
  auto* camera = object->Add<Camera>();
  camera->MakeMain();
  object->Add<RotationCheckGameCamera>();
  struct Step {
    DeviceOrientation held;
    double halfHeight;
  };
  // A wide window held upright still gets the upright zoom; lying face down or unknown keeps what was there.
  Screen::SetSize({1280, 720});
  // The second FaceUp matters: it follows a zoom of 340 and still gives 570, so face up sets the
  // upright zoom itself, while FaceDown and Unknown keep the last one.
  for (const auto& [held, halfHeight] : {Step{Portrait, 570},
                                         {FaceUp, 570},
                                         {LandscapeLeft, 340},
                                         {FaceDown, 340},
                                         {Unknown, 340},
                                         {FaceUp, 570},
                                         {LandscapeRight, 340},
                                         {PortraitUpsideDown, 570}}) {
    Screen::SetOrientation(held);
    Run(kFrame);
    EXPECT_EQ(camera->OrthographicSize(), halfHeight) << static_cast<int>(held);
  }
}

TEST_F(WidgetTest, OnlyAListedTitleIsRearranged) {
  // Both repositioners act on the same object with different shifts, so the final x tells which of
  // them took effect.
  for (const auto& [title, shift] : {std::pair{"ZZZZ", 1.0}, {"TRLW", 20.0}}) {
    auto* repositioner = object->Add<UIRepositioner>();
    repositioner->voskelType = {title};
    repositioner->hideTargetObj = {{object, {shift, 0}}};
  }
  Run(kFrame);
  EXPECT_EQ(object->AnchoredPosition().x, 20);
}

}  // namespace
}  // namespace trellway
