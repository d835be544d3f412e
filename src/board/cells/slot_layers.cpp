// What lies on a cell under its chip: rock candy, jelly and milk.
#include "board/cells/slot.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "level/map_data.h"
#include "obstacles/blocks/rock_candy.h"
#include "session/busy_hold.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

// Serves both as the life of the spreading effect and as the wait before the layer itself shows,
// so the layer takes over as the effect ends.
constexpr double delayPaintJellyTime = 1.4;
constexpr double jellyEffectSpeed = 1;
constexpr double kFirstJellyDelay = 1;
constexpr double kJamGrowSeconds = 0.74;
constexpr double kJamArcHeight = 300;
constexpr double kJamPeakScale = 3;
constexpr double kJamSpreadSeconds = 1.9;
constexpr double kBoardCameraDepth = 0;
constexpr double kAboveHudDepth = 1;

constexpr double fillingMilkEffectTime = 1.017;
// A fill takes two of these steps, 0.24 seconds in all.
constexpr double kMilkStepSeconds = 0.12;

// How a splash is turned for milk that comes in from that side.
double SplashAngle(Side side) {
  switch (side) {
    case Side::Top:
    case Side::TopLeft:
      return 180;
    case Side::Right:
    case Side::TopRight:
      return 90;
    case Side::Left:
    case Side::BottomLeft:
      return -90;
    default:
      return 0;
  }
}

}  // namespace

SpriteRenderer* Slot::AddLayer(const char* templateName) {
  return ContentAssistant::main->GetItem<SpriteRenderer>(templateName, Owner());
}

// ---- Rock candy

void Slot::GenerateRockCandy(int level) {
  rockCandy = ContentAssistant::main->GetItem<RockCandy>("RockCandy", Owner());
  rockCandy->SetLevel(level);
}

void Slot::RockCandyCrush() {
  if (rockCandy && rockCandy->Crush()) GameMain::main->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
  if (rockCandy) rockCandy->Remove();
}

bool Slot::IsExistRockCandy() const { return rockCandy && rockCandy->Level() > 0; }

// ---- Jelly

void Slot::GenerateJellyLayer() {
  // Made hidden; painting the cell switches it on later.
  JellyLayer = AddLayer("JellyLayer");
  JellyLayer->SetEnabled(false);
}

// Claims the cell for jelly before anything is drawn, so a second hit during the delay is refused
// and the goal is not counted twice. Rail cells and levels with another goal refuse as well.
bool Slot::TakeJelly() {
  if (isRailRoad || IsPaintedJelly || MapData::main->target != GoalTarget::Jelly) return false;
  IsPaintedJelly = true;
  return true;
}

void Slot::PaintJelly(bool decreaseCollect) {
  if (!TakeJelly()) return;
  if (decreaseCollect) GameMain::main->DecreaseCollect(CollectBlockType::Jelly, /*countPrevValue=*/true);
  Object* spread = SpawnStringEffect::SpawnUnder(Effect::JellyLayerMake, Owner());
  for (SpriteRenderer* picture : spread->GetAllInChildren<SpriteRenderer>()) {
    picture->sortingLayer = SortingLayer::Default;
  }
  ReturnToPool(spread, delayPaintJellyTime);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  CallLater(delayPaintJellyTime, [this] { JellyLayer->SetEnabled(true); });
}

// Unlike PaintJelly, leaves the goal count as it is. The flight goes on after the return, and
// isFirstJellyComplete tells when it has ended.
bool Slot::PaintJellyFirst() {
  if (!TakeJelly()) return false;
  StartRoutine(FlyFirstJelly());
  return true;
}

Routine Slot::FlyFirstJelly() {
  co_await Seconds(kFirstJellyDelay);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  // Raised for the flight from the goal panel; the end of this routine puts it back.
  Camera::Main()->depth = kAboveHudDepth;

  const Vec3 start = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::Jelly);
  const Vec3 target = BoardManager::main->GetSlotPosition(x, y);
  const Vec3 control{Position().x, std::max(Position().y, target.y) + kJamArcHeight, 0};
  const Ref<Object> jam = SpawnStringEffect::SpawnUnder(Effect::JamShootPurple, Owner());
  Tween::Scale(jam, 1, kJamGrowSeconds).SetEase(Ease::OutBack);
  // The jam is pooled, so it may be given back and reused while in flight. SameLife ends the loop
  // then, and keeps the return below from giving back another user's object.
  for (double t = 0; t < 1 && jam.SameLife(); t += Time::DeltaTime() * jellyEffectSpeed) {
    jam->SetPosition(Utils::Bezier(t, start, control, target));
    // The scale curve gives 2 at the halfway point, not 3: 0.25 * 1 + 0.5 * 3 + 0.25 * 1.
    jam->SetLocalScale(Utils::Bezier(t, Vec3(1), Vec3(kJamPeakScale), Vec3(1)).x);
    co_await NextFrame();
  }
  if (jam.SameLife()) ReturnToPool(jam);

  SpawnStringEffect::Play(Effect::JamSpreadPurple, target, kJamSpreadSeconds);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  JellyLayer->SetEnabled(true);
  Camera::Main()->depth = kBoardCameraDepth;
  isFirstJellyComplete = true;
}

// ---- Milk

void Slot::ShowMilk(bool isShown) {
  MilkLayer->SetEnabled(isShown);
  MilkLayer->Owner()->Child(0)->SetActive(isShown);
}

void Slot::FillMilkTile() {
  if (MilkLayer) ShowMilk(true);
}

// Straight sides let milk through freely. A diagonal needs one of the two cells that flank it to
// have begun filling: for TopRight, the cell above or the one to the right.
bool Slot::LetsMilkPass(Side side) const {
  const BoardPosition step = Utils::SideOffset(side);
  if (step.x == 0 || step.y == 0) return true;
  const auto isFilling = [this](Side flank) { return nearSlot[flank] && nearSlot[flank]->isFillSweet; };
  return isFilling(step.y > 0 ? Side::Top : Side::Bottom) || isFilling(step.x > 0 ? Side::Right : Side::Left);
}

// Two flags mark the progress: isFillSweet means that filling has begun, IsFilledSweet that it is
// complete. The splash comes before the running test so that a side which fills up later still
// gets its own.
void Slot::FillMilk() {
  if (IsFilledSweet) return;
  ShowMilk(false);
  SplashMilk();
  // The flood calls again in every frame: later calls only let milk in from more sides.
  if (milkFill.IsRunning()) return;
  milkFillStart = Time::Now();
  milkFill = StartRoutine(FillWithMilk());
  StartRoutine(MarkFillStarted());
}

bool Slot::IsEnableContinuousDiagonalFill() const {
  // The clock covers the frame in which the first step is over but the routine has not yet
  // resumed; the counter keeps the answer true after the fill ends.
  return fillMilkFrameCount > 0 ||
         (milkFill.IsRunning() && Time::Now() >= milkFillStart + kMilkStepSeconds - kTimeTolerance);
}

// One splash for each side that milk newly comes in from; diagonals count only when no straight side does.
void Slot::SplashMilk() {
  bool hasSplashed = false;
  const auto splashFrom = [&](Side side, Effect kind) {
    // A side splashes once per cell. One that has already splashed does not set hasSplashed, so a
    // later call can go on to the diagonals.
    if (std::exchange(fillingSide[side], true)) return;
    hasSplashed = true;
    Object* splash = SpawnStringEffect::SpawnUnder(kind, Owner());
    splash->SetLocalRotation(SplashAngle(side));
    ReturnToPool(splash, fillingMilkEffectTime);
    StartRoutine(BusyHold::For(&GameMain::fillingMilkEffectCount, "milk splash", fillingMilkEffectTime));
  };
  const auto isFull = [this](Side side) { return nearSlot[side] && nearSlot[side]->IsFilledSweet; };

  const MapBoardData& board = *BoardManager::main->boardData;
  if (x == board.gateEnterX && y == board.gateEnterY) {
    splashFrom(BoardManager::GetGateDirection(x, y), Effect::FillingSweetMilk);
  }
  for (const Side side : Utils::straightSides) {
    if (isFull(side)) splashFrom(side, Effect::FillingSweetMilk);
  }
  if (hasSplashed) return;
  for (const Side side : Utils::slantedSides) {
    if (isFull(side) && LetsMilkPass(side)) splashFrom(side, Effect::FillingSweetMilkDiagonal);
  }
}

Routine Slot::FillWithMilk() {
  fillMilkFrameCount = 0;
  co_await Seconds(kMilkStepSeconds);
  ++fillMilkFrameCount;
  co_await Seconds(kMilkStepSeconds);
  MilkLayer->sprite = GameMain::main->SpriteFilledMilk;
  ShowMilk(true);
  // From here on neighbours see this cell as full and may splash from it.
  IsFilledSweet = true;
  if (BoardManager::main->boardData->IsExitPosition(x, y)) {
    BoardManager::main->StartEffectTrellwayGateFillMilk(/*isEnterGate=*/false);
  }
}

Routine Slot::MarkFillStarted() {
  // Waiting for the end of the frame hides the new state from cells handled later in the same
  // frame, so the order in which they are visited does not matter.
  co_await EndOfFrame();
  isFillSweet = true;
}

}  // namespace trellway
