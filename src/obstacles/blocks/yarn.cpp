/*
 * Unravels a net of linked cells. A button's last hit starts ComeUndone, which works towards each
 * linked side: a cell cuts its own half thread, then the neighbour's facing half, and hands on
 * through Reach until a button stops it. The links in dicYarn steer the path and dicYarnImg holds
 * the visible threads, so both cells of a joint need their link and thread for the chain to run
 * on.
 */
#include "obstacles/blocks/yarn.h"

#include "board/cells/slot.h"
#include "board/content_assistant.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/diagnostics/log.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

constexpr double kThreadOffset = kCellSize / 4;
constexpr double kUprightThreadDegrees = 270;
constexpr Vec3 kEffectOffset{0, 0, -10};

constexpr double kChipSeconds = 1;
constexpr double kBreakSeconds = 1.5;
constexpr double kLowerLevelDelay = 1;  // A hit button shows its next level once the chip has flown off.
constexpr double kFluffSeconds = 5;
constexpr double kLoosenSeconds = 0.5;
constexpr double kHalfCellSeconds = 0.1;
constexpr double kFallSeconds = 0.2;

// By the level that the button had, from 1.
constexpr std::array kHitEffects{Effect::RemoveClothButtonHP1, Effect::RemoveClothButtonHP2,
                                 Effect::RemoveClothButtonHP3};
constexpr std::array kFallEffects{Effect::RemoveClothButtonHP1, Effect::RemoveClothButtonHP2Finish,
                                  Effect::RemoveClothButtonHP3Finish};
constexpr std::array kFallEffectSeconds{kBreakSeconds, kBreakSeconds, 1.433};

}  // namespace

void Yarn::CreateClothButton(int level) {
  if (level < 1 || level > kButtonLevels) return;
  clothButtonLevel = level;
  Destroy(clothButton);
  clothButton = ContentAssistant::main->GetItem(fmt::format("ribbon_0{}_before", level), Owner());
}

void Yarn::CreateYarn(Side side) {
  if (dicYarnImg.contains(side)) return;
  Object* thread = ContentAssistant::main->GetItem("YarnImg", Owner());
  thread->SetLocalPosition(SideVector(side) * kThreadOffset);
  if (side == Side::Top || side == Side::Bottom) thread->SetLocalRotation(kUprightThreadDegrees);
  dicYarnImg[side] = thread;
}

void Yarn::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!IsButton()) return;
  // Also the index of the level being lost: a button at 3 leaves 2, which picks the third hit
  // effect.
  const int levelLeft = clothButtonLevel - 1;
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreak);
  RemoveButton(kHitEffects.at(levelLeft), levelLeft > 0 ? kChipSeconds : kBreakSeconds);
  // Set before the routine starts, so that after the last hit IsButton is already false and
  // further hits are ignored while the threads loosen.
  clothButtonLevel = levelLeft;
  StartRoutine(levelLeft > 0 ? ShowLevelLater(levelLeft) : ComeUndone());
}

Routine Yarn::ShowLevelLater(int level) {
  co_await Seconds(kLowerLevelDelay);
  if (clothButtonLevel == level) CreateClothButton(level);  // Unless a later hit has taken it lower meanwhile.
}

void Yarn::DestroyBlock() {
  if (!destroying) Vanish();
}

Yarn* Yarn::Neighbour(Side side) const {
  const auto link = dicYarn.find(side);
  return link == dicYarn.end() ? nullptr : link->second.Get();
}

void Yarn::RemoveButton(Effect effect, double seconds) {
  Destroy(clothButton);
  ReturnToPool(SpawnStringEffect::SpawnUnder(effect, slot->Owner(), kEffectOffset), seconds);
}

void Yarn::CutThread(Side side) {
  // Taking the entry out makes a second cut of the same side do nothing, so two unravellings that
  // meet do not repeat the effect and sound.
  const auto thread = dicYarnImg.extract(side);
  if (!thread) return;
  SpawnStringEffect::Play(Effect::RemoveYarn, thread.mapped()->Position(), kFluffSeconds);
  SoundSFX::PlayCap(SFXIndex::YarnBreak);
  Destroy(thread.mapped());
}

// The caller has already cut the facing thread. A thread cell passes the unravelling on in the
// same direction, a button with no thread left falls off, and a button still held by others just
// forgets its link back, so its own last hit will not go that way.
void Yarn::Reach(Side side) {
  if (!IsButton()) {
    RemoveYarnPath(side);
  } else if (dicYarnImg.empty()) {
    CrushClothButtonAllLevel();
  } else {
    dicYarn.erase(Utils::MirrorSide(side));
  }
}

Routine Yarn::ComeUndone() {
  co_await Seconds(kLoosenSeconds);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  co_await Unravel({Utils::straightSides.begin(), Utils::straightSides.end()});
  DestroyBlock();  // Also when something else stands where its threads should be.
}

// All sides in one routine, because the block does not outlive the first of them.
Routine Yarn::Unravel(std::vector<Side> sides) {
  // Each cell takes two steps of 0.1 s, one for its own half and one for the neighbour's, so the
  // break travels at 0.2 s a cell.
  co_await Seconds(kHalfCellSeconds);
  // Sides without a link drop out. If none remains, this routine leaves the block standing, and
  // ComeUndone removes it afterwards.
  std::erase_if(sides, [this](Side side) { return !dicYarn.contains(side); });
  for (const Side side : sides) CutThread(side);

  co_await Seconds(kHalfCellSeconds);
  for (const Side side : sides) {
    Yarn* next = Neighbour(side);
    if (!next) continue;
    next->CutThread(Utils::MirrorSide(side));
    next->Reach(side);
  }
  if (!sides.empty()) DestroyBlock();
}

Routine Yarn::FallOff() {
  // At level 0 the cast wraps to a huge index, which the IsButton tests below keep from being
  // used.
  const auto level = static_cast<std::size_t>(clothButtonLevel - 1);
  RemoveButton(IsButton() ? kFallEffects.at(level) : kFallEffects.back(),
               IsButton() ? kFallEffectSeconds.at(level) : kBreakSeconds);
  clothButtonLevel = 0;
  co_await Seconds(kLoosenSeconds);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  co_await Seconds(kFallSeconds);
  DestroyBlock();
}

}  // namespace trellway
