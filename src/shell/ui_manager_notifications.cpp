/*
 * Finds the text of a local push by its index, in a table of index ranges with one wording for
 * Android and one for other platforms. GetLocalPushDesc walks the table from the top and copies
 * the wording that fits the platform.
 */
#include <string_view>

#include "platform/settings.h"
#include "services/device/local_push.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

// Both ends belong to the range, so an entry for a single index has the same number twice.
struct PushText {
  int firstIndex;
  int lastIndex;
  std::string_view android;
  std::string_view elsewhere;
};

constexpr std::string_view kFortune = "Check your today's fortune!";

// The first match wins. The ranges do not overlap, so their order is free; a new entry that
// overlapped an earlier one would be hidden by it for the shared indexes.
constexpr PushText kPushTexts[] = {
    {1, 1, "Need some sweets? :D It`s Trellway time", "🍬 🍬 Need some sweets? 😃 It`s Trellway time! 💓"},
    {2, 2, "Delicious candies await you. Head into the game now :)",
     "🍭 😍 🍭 Delicious candies await you\nHead into the game now"},
    {3, 3, "The sweetest match-3 game ever! PLAY NOW :D", "The Sweetest 🍬 Match-3 Game Ever! PLAY NOW 😃"},
    {4, 4, "Ready to crush candies? :v PLAY NOW", "Ready to CRUSH 👊 candies? PLAY NOW🍬 😍 🍬"},
    {6, 6, "Your life just restored! You will win this time", "❤️ LIFE restored! You will win this time 👍"},
    {7, 7, "Your friend just sent you a life! Come back and PLAY!",
     "❤️ Your Friend just sent you a LIFE! ❤️ Come back & PLAY~!"},
    {8, 8, "Now you have FULL LIFE again!", "Your LIFE is FULL 👍 now! ❤️ ❤️ ❤️ ❤️ ❤️"},
    {13, 13, "1 Hour Left! Road to Candy House is closing.", "⏰ 1 Hour Left! Road to Candy House is closing."},
    {14, 14, "6 Hours, FINAL Chance to get to Candy House!", "⏰ 6 Hours, FINAL Chance to get to Candy House!"},
    {100, 199, "The sweetest time. Spend a little time and have some fun ;)",
     "⏰ Sweet Time Again! ⏰ Come back to Trellway and have some fun 😃"},
    {200, 299, "Have lunch with SWEETEST puzzle game! Play Now!", "LUNCH BREAK! 🍴 PLAY Yummy & Sweet game NOW 🎮"},
    {300, 399, "Ready to crush some candies? :v PLAY NOW!", "Happy meal 🍴with the Family & PLAY Trellway!🎮"},
    {400, 499, "Time to relax with sweet game. PLAY NOW!", "Time to relax ☕️ with sweet game.PLAY NOW!"},
    {12, 12, kFortune, kFortune},
    {500, 599, kFortune, kFortune},
};

}  // namespace

// Index 250 falls in 200 to 299 and gives the lunch text. Index 5 lies in no range and gives an
// empty string, so a caller must expect one.
std::string UIManager::GetLocalPushDesc(int index) {
  for (const PushText& text : kPushTexts) {
    if (index < text.firstIndex || index > text.lastIndex) continue;
    return std::string(GetSettings().IsAndroid() ? text.android : text.elsewhere);
  }
  return {};
}

void UIManager::RegisterLocalNotification() { LocalPush::DeleteAllNotification(); }

}  // namespace trellway
