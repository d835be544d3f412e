/*
 * Plays a panel's show and hide clips with the time scale at 0 and breaks off the first halfway,
 * following the shared count of running panel animations.
 */
#include "engine/motion/animator.h"
#include "engine/time.h"
#include "session/hud/c_panel.h"
#include "support/game_test.h"

namespace trellway {
namespace {

using PanelTest = GameTest;

TEST_F(PanelTest, ClipsPlayWhileTimeStandsStillAndAnInterruptedOneIsNotCountedForEver) {
  OpenLobby();
  Object* page = Object::Create("Page");
  page->SetActive(false);
  auto* clips = page->Add<Animator>();
  clips->AddState("In").Track(page, Animated::X, {{0, 100}, {1, 0}});
  clips->AddState("Out").Track(page, Animated::X, {{0, 0}, {1, -100}});
  auto* panel = page->Add<CPanel>();
  panel->show = "In";
  panel->hide = "Out";
  Time::SetScale(0);

  panel->SetActive(true);
  EXPECT_EQ(page->LocalPosition().x, 100);
  Wait(0.5);
  EXPECT_LT(page->LocalPosition().x, 100);

  panel->SetActive(false);
  Wait(0.5);
  EXPECT_TRUE(page->IsActive());
  // One, not two: the interrupted clip has given up its count. Out lasts 1 s, so it is over after
  // 0.5 + 0.6 s.
  EXPECT_EQ(*CPanel::uiAnimation, 1);
  Wait(0.6);
  EXPECT_FALSE(page->IsActive());
  EXPECT_EQ(*CPanel::uiAnimation, 0);
}

}  // namespace
}  // namespace trellway
