/*
 * Shows a run of wins as steps, in a popup that lists them and in a gauge that moves between two
 * counts. Both rest on StepItem: Show puts a step into a still state, and PlayOpening starts its
 * animation afterwards. The gauge first jumps to the old count and then slides to the new one;
 * after a rise, the steps reached are animated once the slide ends. UnAttack kills the tweens of
 * the slider and of the steps.
 */
#include "meta/events/party_time.h"

#include <charconv>
#include <map>

#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace trellway {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kDelayBeforeFall = 0.7;
constexpr double kDelayBeforeRise = 0.5;
constexpr double kShakeSeconds = 0.3;

// A player with no state counts as one who has just begun.
const UserLocalPartyTime* UserData() {
  return PlayerDataManager::Instance()->commonUserLocalData->GetData<UserLocalPartyTime>();
}

// #rgb, #rgba, #rrggbb, #rrggbbaa or the name of a basic colour.
std::optional<Color> ParseHtmlColor(std::string_view text) {
  static const std::map<std::string_view, std::int32_t> kNamed{
      {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},
      {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}};
  if (const auto named = kNamed.find(text); named != kNamed.end()) return Color::Hex(named->second);
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  // Up to four digits are read one per channel, longer text two per channel. f80 gives 15/15, 8/15
  // and 0/15; ff8000 gives 255/255, 128/255 and 0/255. Five or seven digits do not divide evenly
  // and are refused. Alpha stays 1 unless a fourth channel is given.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  const std::size_t count = text.size() / digits;
  if (text.size() % digits != 0 || count < 3 || count > 4) return std::nullopt;
  std::array<double, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i < count; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing has to reach the end of the channel, or a pair such as 1g would pass as 1.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = value / (digits == 1 ? 15.0 : 255.0);
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

void StepItem::Show(bool isOpen) const {
  objOpen->SetActive(isOpen);
  objClose->SetActive(!isOpen);
  aniOpen->SetEnabled(false);
  particalShield->SetActive(false);
  particalExplosion->SetActive(false);
}

void StepItem::PlayOpening() const {
  aniOpen->SetEnabled(true);
  aniOpen->Play(kOpeningState);
}

void PopupEventPartyTimeAlert::Start() {
  Popup::Start();
  objTimeLimit->SetActive(!isUnLimit);
  const int goals = UserData() ? UserData()->AchievementGoalCount : 0;
  for (const StepItem& step : listItems) {
    // With 3 goals, steps 1 to 3 are open and just step 3 plays its opening. Show comes first,
    // since it disables the animator that PlayOpening enables.
    step.Show(goals >= step.stepId);
    if (goals == step.stepId) step.PlayOpening();
  }
  if (!isUnLimit) StartRoutine(ShowTimeLeft());
}

Routine PopupEventPartyTimeAlert::ShowTimeLeft() {
  for (;;) {
    txtLeftTime->SetText(LocalizingStringManager::GetLangValue("CONTINUOUS_CLEAR_EVENT_REMAIN_TIME") + " : " +
                         (UserData() ? UserData()->GetRemainTimeToString() : "00m 00s"));
    co_await Seconds(1);
  }
}

void PartyTimeGauge::SetTargetEffect(int id) {
  for (const TimeGaugeItem& item : listGauge) {
    // At 0 the first step is still visible, but closed. At 2, steps 1 and 2 are visible and open,
    // and higher ones are hidden.
    const bool isStart = id == 0 && &item == &listGauge.front();
    item.targetObj->SetActive(isStart || item.stepId <= id);
    item.Show(/*isOpen=*/!isStart);
  }
}

void PartyTimeGauge::Attack(int id, std::string_view color) {
  SetTargetEffect(id);
  SetGauge(id);
  fillImage->color = ParseHtmlColor(color).value_or(fillImage->color);
  textDesc->Owner()->SetActive(false);
}

void PartyTimeGauge::Attack(int id, bool /*isSuccess*/, std::string_view color) {
  Attack(id, color);
  textDesc->Owner()->SetActive(true);
}

// The type of the second argument picks the overload: an int moves the gauge, a bool just sets it
// and shows the text.
void PartyTimeGauge::Attack(int prevId, int nextId, std::string_view color) {
  Attack(prevId, color);
  if (nextId < prevId) {
    textDesc->Owner()->SetActive(true);
    SlideTo(nextId, kDelayBeforeFall);
  } else if (nextId > prevId) {
    // Stored for the callback, which runs when the slide ends, 0.5 + 0.3 seconds later.
    _nextId = nextId;
    SlideTo(nextId, kDelayBeforeRise).OnComplete(this, [this] { NextClearEffectItem(); });
  }
}

Tween PartyTimeGauge::SlideTo(int id, double delay) {
  // Starts from the slider's value at the time of the call, so the old count must be set before.
  // The tween belongs to the slider's object, which is how UnAttack reaches it.
  return Tween::Value(slider->Owner(), slider->Value(), id, kSlideSeconds, [this](double at) { slider->SetValue(at); })
      .SetDelay(delay);
}

void PartyTimeGauge::NextClearEffectItem() {
  // Must run before the loop, because it switches off the animators and explosions that the loop
  // switches on.
  SetTargetEffect(_nextId);
  for (const TimeGaugeItem& item : listGauge) {
    if (item.stepId > _nextId) continue;
    item.PlayOpening();
    item.particalExplosion->SetActive(true);
    Tween::ShakeScale(item.objItem, kShakeSeconds, /*strength=*/1);
  }
}

void PartyTimeGauge::UnAttack() {
  Tween::KillAll(slider->Owner());
  for (const TimeGaugeItem& item : listGauge) Tween::KillAll(item.objItem);
}

void PartyTimeGauge::SetGauge(int id) { slider->SetValue(id); }

void PartyTimeGauge::SetGaugeColor(double r, double g, double b, double a) { fillImage->color = Color(r, g, b, a); }

}  // namespace trellway
