// The monkey's script: bursts of random input, between which the network, the calendar and the app's life change.
#include <fmt/core.h>

#include "app/game_app.h"
#include "drive/driver.h"
#include "drive/game_view.h"
#include "platform/platform.h"
#include "server/local_server.h"
#include "session/game_main.h"
#include "soak/trial.h"

namespace trellway {
namespace {

using namespace std::chrono_literals;

constexpr int kBurst = 20;
constexpr int kTroubleChance = 35;
constexpr int kBotChance = 30;
constexpr int kPauseChance = 12;
constexpr int kRestartChance = 4;
constexpr int kCheckChance = 35;
constexpr int kGiftChance = 3;
constexpr double kIdleSeconds = 3;
constexpr double kPopupSeconds = 1;
constexpr int kMostBackPresses = 4;
constexpr int kLongestTimeToMidnight = 400;
constexpr int kServerFault = 500;
// Far more than the deepest pile of popups needs.
constexpr int kActionsToLeavePopups = 400;

// The eves of the seasons' first and last days, of a new year and a leap day, and a plain day.
constexpr const char* kDays[] = {"2026-02-11", "2026-02-21", "2026-03-16", "2026-06-15", "2026-10-30",
                                 "2026-11-26", "2026-12-04", "2026-12-19", "2026-12-20", "2026-12-24",
                                 "2026-12-29", "2026-12-30", "2026-12-31", "2028-02-28"};

void PrepareSave(Trial& trial) {
  Dice& dice = trial.dice;
  GameOptions& options = trial.options;
  options.editor = trial.run.kind == SoakKind::Editor;
  options.now = *ParseIso8601(dice.Pick(kDays)) + 24h - std::chrono::seconds(dice.From(1, kLongestTimeToMidnight));
  options.settings.language = dice.Pick({"en", "en", "de", "ru", "ja"});
  options.prefs = {{"CCC", dice.Pick({0, 4, 30, 2000})},
                   {"LocalGid", dice.Pick({1, 2, 5, 10, 15, 20, 21, 30, 50, 60})}};
  for (int kind = 0; kind < kBoosterKinds; ++kind)
    options.prefs.emplace_back(fmt::format("Booster_{}", kind), dice.From(0, 2));
}

void AnswerWith(Trial& trial, std::optional<ServerReply> reply) {
  if (LocalServer* server = trial.Game().App().Server()) {
    server->SetRequestFilter([reply](const ServerRequest&) { return reply; });
  }
}

struct Trouble {
  const char* name;
  void (*begin)(Trial& trial, Platform& platform);
};

constexpr Trouble kTroubles[] = {
    {"offline", [](Trial&, Platform& platform) { platform.reachability.SetStatus(NetStatus::Offline); }},
    {"server down", [](Trial& trial, Platform&) { AnswerWith(trial, ServerReply::Dropped()); }},
    {"server faulty", [](Trial& trial, Platform&) { AnswerWith(trial, ServerReply{.status = kServerFault}); }},
    {"server garbled", [](Trial& trial, Platform&) { AnswerWith(trial, ServerReply{.body = "<html>"}); }},
    {"server slow", [](Trial&, Platform& platform) { platform.http.holdReplies = true; }},
    {"store and ads slow",
     [](Trial&, Platform& platform) { platform.store.script.delay = platform.ads.script.delay = 3; }},
    {"no ads", [](Trial&, Platform& platform) { platform.ads.script.hasNoFill = true; }},
    {"broken ads", [](Trial&, Platform& platform) { platform.ads.script.failsToPlay = true; }},
};

void ChangeTrouble(Trial& trial) {
  Platform& platform = Platform::Current();
  if (platform.reachability.IsOffline()) platform.reachability.SetStatus(NetStatus::NetVerified);
  AnswerWith(trial, std::nullopt);
  platform.http.holdReplies = false;
  platform.store.script = {};
  platform.ads.script = {};
  if (!trial.dice.Percent(kTroubleChance)) return;
  const Trouble trouble = trial.dice.Pick(kTroubles);
  trial.Note(trouble.name);
  trouble.begin(trial, platform);
}

// A board that the monkey has drawn may have so few colours, or such uneven ones, that it cascades for ever. That
// is the level's doing; the game's part is to go on cascading, and to let the designer leave.
void LeaveEndlessCascade(Trial& trial) {
  trial.Note("an endless cascade");
  const int score = GameMain::main->Score();
  trial.Do(fmt::format("wait {}", kIdleSeconds));
  if (GameMain::main->Score() == score) throw DriverError("the test play is stuck");
  // The back key first closes what the monkey left open, such as the settings, and then asks to quit. The board goes
  // on behind the popups, so the game does not settle.
  for (int press = 0; press < kMostBackPresses && OpenPopupNames() != std::vector<std::string>{"PopupGameQuit"};
       ++press) {
    trial.Do("key Escape");
    trial.Do(fmt::format("wait {}", kPopupSeconds));
  }
  if (OpenPopupNames() != std::vector<std::string>{"PopupGameQuit"}) throw DriverError("the test play cannot be left");
  trial.Do("tap ButtonOK");
  trial.Do("settle");
}

void Settle(Trial& trial) {
  // However slow the network, a request ends some time.
  Platform::Current().http.holdReplies = false;
  if (!trial.options.editor || !IsInLevel()) return trial.Do("settle");
  if (!trial.Try("settle")) LeaveEndlessCascade(trial);
}

void CheckThatInputIsBack(Trial& trial) {
  Settle(trial);
  const Balances before = Balances::Live();
  const std::vector<std::string> popups = OpenPopupNames();
  trial.Do(fmt::format("wait {}", kIdleSeconds));
  // A wheel or a gift box may still have been at work.
  if (popups.empty() && OpenPopupNames().empty() && !IsInLevel() && Balances::Live() != before) {
    throw DriverError(fmt::format("left alone, {} became {}", before.Text(), Balances::Live().Text()));
  }
  const auto takesInput = [] { return IsBoardReady() || std::ranges::any_of(VisibleWidgets(), &WidgetView::enabled); };
  if (!trial.Game().WaitUntil(takesInput)) throw DriverError("nothing on the screen takes input");
}

void LeavePopups(Trial& trial) {
  for (int action = 0; !OpenPopupNames().empty(); ++action) {
    if (action == kActionsToLeavePopups) throw DriverError("there is no way out of " + OpenPopupNames().back());
    trial.Do(action % 2 == 0 ? "key Escape" : "monkey 1");
  }
}

void Restart(Trial& trial) {
  const Balances before = Balances::Live();
  trial.options.now = Clock::UtcNow() + trial.dice.Pick<TimeSpan>({1min, 5h, 24h, 24h * 9});
  trial.Quit();
  trial.Start();
  // What is paid for and still on its way is credited as the game quits, so there may be more.
  const Balances after = Balances::Live();
  if (after.coins < before.coins || !std::ranges::equal(after.boosters, before.boosters, std::greater_equal())) {
    throw DriverError(fmt::format("over a restart, {} became {}", before.Text(), after.Text()));
  }
}

void SendGift(Trial& trial) {
  trial.Note("gift");
  if (LocalServer* server = trial.Game().App().Server()) {
    server->AddNotice({.message = "Sorry!", .itemIndex = trial.dice.From(0, 12), .itemCount = trial.dice.From(1, 5)});
  }
}

}  // namespace

void Roam(Trial& trial) {
  Dice& dice = trial.dice;
  PrepareSave(trial);
  trial.Start();
  for (int done = 0; done < SoakRun::kMonkeyActions; done += kBurst) {
    ChangeTrouble(trial);
    for (int action = 0; action < kBurst; ++action) trial.Do("monkey 1");

    if (dice.Percent(kCheckChance)) CheckThatInputIsBack(trial);
    // The monkey alone would seldom see what follows a win.
    if (!trial.options.editor && IsBoardReady() && dice.Percent(kBotChance)) {
      Settle(trial);
      if (IsInLevel() && !IsBoosterArmed()) trial.Do("bot");
    }
    if (dice.Percent(kGiftChance)) SendGift(trial);
    if (dice.Percent(kPauseChance)) trial.Do(fmt::format("pause {}", dice.Pick({2, 400, 4000, 90000})));
    if (dice.Percent(kRestartChance) || trial.Game().App().IsQuitRequested()) Restart(trial);
  }
  CheckThatInputIsBack(trial);
  LeavePopups(trial);
}

}  // namespace trellway
