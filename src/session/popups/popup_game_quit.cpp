/*
 * Darkens the screen behind the popup, slides the popup up and places its text and quit button by
 * whether leaving costs a life. Trying again is passed on to GameMain.
 */
#include "session/popups/popup_game_quit.h"

#include "board/manager/board_manager.h"
#include "engine/ui/image.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kBlockerAlpha = 0.7;
constexpr double kBlockerFadeSeconds = 0.5;
constexpr double kHiddenDepth = 150;
constexpr Vec2 kTextPlace{0, -47};
constexpr Vec2 kTextPlaceWithLife{47, -47};
constexpr Vec2 kQuitPlaceWithLife{-110, -92};

}  // namespace

void PopupGameQuit::Start() {
  ImageBackBlocking->SetAlpha(0);
  // With the default slide-in of 2 s the fade starts at 1 s and ends at 1.5 s, so the background
  // is dark before the popup has arrived.
  Tween::Fade(ImageBackBlocking, kBlockerAlpha, kBlockerFadeSeconds).SetDelay(tweenValueInTime / 2);
  Popup::Start();
  SetQuitButton(decreaseLife);
  HideBelowScreen(kHiddenDepth);
  SlideInTo(0);
}

void PopupGameQuit::SetQuitButton(bool costsLife) {
  ObjTextPos->SetAnchoredPosition(costsLife ? kTextPlaceWithLife : kTextPlace);
  ObjRetryButton->SetActive(true);
  if (costsLife) ObjQuitButton->SetAnchoredPosition(kQuitPlaceWithLife);
}

void PopupGameQuit::OnPressButtonRetry() {
  BoardManager::main->RemoveTutorialOutlineEffect();
  SoundSFX::Play(SFXIndex::ButtonClick);
  GameMain::main->OnEventGameRetry();
}

}  // namespace trellway
