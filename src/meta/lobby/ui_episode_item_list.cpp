/*
 * Fills a row for one episode and runs it through Close, Opening, Open and Closing. SetData writes
 * the captions, picks the pictures and shows the locked or normal button; OnPressButton then opens
 * or closes the row. The level balls exist from OpenRow until the closing tween has ended, and
 * each shows how its level stood to CurrentLevelNo at the moment it was made.
 */
#include "meta/lobby/ui_episode_item_list.h"

#include "data/events/calendars.h"
#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "engine/diagnostics/log.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/lobby/episodes.h"
#include "shell/sound_sfx.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

constexpr double kOpenHeight = 720;
constexpr double kResizeSeconds = 0.5;
constexpr double kOpenArrowDegrees = -90;
constexpr double kArrowSeconds = 0.4;
constexpr int kRewardLevelInterval = 10;
constexpr int kSeasonLevelInterval = 5;

}  // namespace

void UIEpisodeItemList::SetData(int episodeNo) {
  EpisodeNo = episodeNo;
  Owner()->SetName(fmt::format("Episode{}", episodeNo));
  LocalizingStringManager::SetFont(TextEpisodeNo);
  LocalizingStringManager::SetFont(TextLevelRange);
  TextEpisodeNo->SetText(LocalizingStringManager::GetLangValue("LOBBY_EPISODE_PREFIX") + std::to_string(episodeNo));
  TextLevelRange->SetText(fmt::format("{0}~{1} {2}", FirstLevelOf(episodeNo), LastLevelOf(episodeNo),
                                      LocalizingStringManager::GetLangValue("LOBBY_LEVELS")));

  const Scenery& scenery = sceneries[static_cast<std::size_t>(episodeNo - 1) % sceneries.size()];
  ImageBanner->sprite = scenery.banner;
  ImageMap->sprite = scenery.map;
  ObjButtonNormal->SetActive(!IsLocked());
  ObjButtonLocked->SetActive(IsLocked());
  ImageEpisodeState->SetNativeSize();
}

void UIEpisodeItemList::OnPressButton(bool doNotTween) {
  if (IsLocked()) return;
  // Opening and Closing match neither case, so a press during the tween cannot add a second set of
  // balls.
  if (tweenState == EpisodeItemTweenState::Open) {
    CloseRow();
  } else if (tweenState == EpisodeItemTweenState::Close) {
    OpenRow(doNotTween);
  }
}

// Episode 3 starts at level 41, so it stays locked while CurrentLevelNo is 40 or less.
bool UIEpisodeItemList::IsLocked() const {
  return PlayerDataManager::Instance()->CurrentLevelNo < FirstLevelOf(EpisodeNo);
}

void UIEpisodeItemList::OpenRow(bool doNotTween) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  const auto mark = seasonMarks.find(EnumName(SeasonSpinEventData::GetCurrentEvent()));
  for (int level = FirstLevelOf(EpisodeNo); level <= LastLevelOf(EpisodeNo); ++level) {
    listObjLevelBalls.emplace_back(MakeLevelBall(level, mark == seasonMarks.end() ? Sprite() : mark->second));
  }
  ImageMap->Owner()->SetActive(true);

  Tween::Rotate(ImageEpisodeState->Owner(), kOpenArrowDegrees, kArrowSeconds);
  // Set before the tween is made, since Complete may run the callback at once; set later, it would
  // overwrite Open and the row would ignore presses.
  tweenState = EpisodeItemTweenState::Opening;
  const Tween growing = Tween::SizeDelta(RectPanel, {baseSizeDelta.x, kOpenHeight}, kResizeSeconds);
  growing.OnComplete(this, [this] { tweenState = EpisodeItemTweenState::Open; });
  if (doNotTween) growing.Complete();
}

void UIEpisodeItemList::CloseRow() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  tweenState = EpisodeItemTweenState::Closing;
  Tween::Rotate(ImageEpisodeState->Owner(), 0, kArrowSeconds);
  Tween::SizeDelta(RectPanel, baseSizeDelta, kResizeSeconds).OnComplete(this, [this] {
    // The list is emptied in the same step, so the next opening starts from none.
    for (Object* ball : std::exchange(listObjLevelBalls, {})) Destroy(ball);
    ImageMap->Owner()->SetActive(false);
    tweenState = EpisodeItemTweenState::Close;
  });
}

Object* UIEpisodeItemList::MakeLevelBall(int level, const Sprite& seasonMark) {
  Object* ball = Instantiate(TemplateLevelBall, PosLevelBallParent);
  // Level 45 of episode 3 takes place 45 - 41 = 4. The lookup is bounds-checked, so ballPlaces
  // needs one place for each of the twenty levels.
  ball->SetAnchoredPosition(ballPlaces.at(static_cast<std::size_t>(level - FirstLevelOf(EpisodeNo))));
  // UILevelBallButtonEvent parses this name to learn its level.
  ball->SetName(std::to_string(level));
  ball->Find("TextLevel")->Get<Text>()->SetText(ball->Name());

  const auto* player = PlayerDataManager::Instance();
  const int current = player->CurrentLevelNo;
  ball->Find("Cleared")->SetActive(level < current);
  ball->Find("Current")->SetActive(level == current);
  ball->Find("Disabled")->SetActive(level > current);

  const bool isRewardLevel = level % kRewardLevelInterval == 0;
  ball->Find("RewardBox")->SetActive(isRewardLevel && level >= current && !player->AllLevelCleared);

  auto* season = ball->Find("SeasonEvent")->Get<Image>();
  // Tens belong to the reward box, so the season's mark is left with 5 and 15 of the first twenty.
  season->Owner()->SetActive(seasonMark && level >= current && level % kSeasonLevelInterval == 0 && !isRewardLevel);
  season->sprite = seasonMark;
  season->SetNativeSize();
  return ball;
}

}  // namespace trellway
