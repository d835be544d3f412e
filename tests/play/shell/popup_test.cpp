/*
 * Exercises the popup manager through real taps and keys: which action a button runs, which popup
 * takes touches and the back key, how the queue moves on, and what is left after popups or their
 * openers are destroyed. Actions write short notes to the shared log, so its order shows which ran
 * and when. The blocker is one object shared by the popups, moved to sit under the top one. Two
 * further tests cover the combination popup's frame and the update banner.
 */
#include "engine/ui/button.h"
#include "play/shell/shell_test.h"
#include "shell/banners/banner_manager.h"
#include "shell/popups/popup_combination.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PopupType kQuestion = PopupType::PopupCommonYesNo;
constexpr PopupType kInfo = PopupType::PopupCommonInfo;
constexpr PopupType kAlarm = PopupType::PopupCommonAlarm;

class PopupTest : public ShellTest {
 protected:
  PopupOptions Noting() {
    return {.actionCloseEvent = Note("close"), .actionEvent = Note("ok"), .actionNegativeEvent = Note("no")};
  }
  void TouchBlocker() {
    // Popups grow into place when they open, so the click waits until that is over. The second
    // Settle lets the closing finish.
    Settle();
    Game().Click(kBesidePopups);
    Settle();
  }
};

TEST_F(PopupTest, EachButtonClosesThePopupAndRunsItsOwnAction) {
  for (const char* button : {"ButtonOK", "ButtonNegative", "ButtonClose"}) {
    Popups().OpenCommonPopup(kQuestion, "Jam?", "More jam?", Noting());
    Settle();
    EXPECT_TRUE(Shows("More jam?"));
    EXPECT_FALSE(Game().CanTap("ButtonOption"));
    Tap(button);
    EXPECT_THAT(OpenPopupNames(), IsEmpty());
    EXPECT_TRUE(Game().CanTap("ButtonOption"));
  }
  // One note for each tap: OK and the negative button close the popup without running the close
  // action too.
  EXPECT_THAT(log, ElementsAre("ok", "no", "close"));
}

TEST_F(PopupTest, HeldEventsLeaveItOpenAndReopeningKeepsTheFirstActions) {
  PopupOptions held = Noting();
  // Holding an event keeps the popup open after the button has run its action, so the same popup
  // can be answered again.
  held.holdEventOK = held.holdEventNegative = true;
  Popup* popup = Popups().Open(kQuestion, held);
  // Opening a type that is already open hands back the open popup and drops the new options, so
  // "second" is never noted.
  EXPECT_EQ(Popups().Open(kQuestion, {.actionEvent = Note("second")}), popup);
  // Open can give null, so callers have to allow for it.
  EXPECT_EQ(Popups().Open(PopupType::PopupGacha), nullptr);

  Tap("ButtonOK");
  Tap("ButtonNegative");
  EXPECT_THAT(log, ElementsAre("ok", "no"));
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo"));
}

TEST_F(PopupTest, TheBlockerAndTheBackKeyFollowThePopupOnTop) {
  // The two options are independent. This popup ignores the blocker but obeys the back key, and
  // the one above it does the reverse.
  Popups().Open(kQuestion, {.enableBackCloseButton = false});
  Popups().Open(kInfo, {.disableBackKey = true});
  // The top popup refuses the key and it goes no further: the one below would have closed on it.
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo", "PopupCommonInfo"));

  TouchBlocker();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo"));
  TouchBlocker();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo"));

  UI().ShowLoading();
  // While the loading veil is up the back key does nothing, even for a popup that would take it.
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo"));
  UI().HideLoading();
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
}

TEST_F(PopupTest, OnlyTheTopPopupTakesTouches) {
  Popups().Open(kQuestion);
  // Moved aside, so the lower popup's buttons are not hidden behind it and only the rule about the
  // top popup can keep them from being tapped.
  Popups().Open(kInfo)->Owner()->SetLocalPosition(Vec2{0, 400});
  Settle();
  EXPECT_FALSE(Game().CanTap("ButtonNegative"));
  Tap("ButtonOK");
  EXPECT_TRUE(Game().CanTap("ButtonNegative"));
}

TEST_F(PopupTest, AnOverlappingPopupHasTheBlockerDirectlyBelowIt) {
  const Object* blocker = Popups().GetBackBlockingTransform();
  const Object* lower = Popups().Open(kQuestion)->Owner();
  const Object* upper = Popups().Open(kInfo, {.enableOverlapPopup = true})->Owner();
  // A higher sibling index is drawn later, so the blocker covers the lower popup and not the upper
  // one. Once the upper one closes, it has to slip below the lower popup again or that one could
  // not be touched.
  EXPECT_EQ(blocker->SiblingIndex() + 1, upper->SiblingIndex());
  Tap("ButtonOK");
  EXPECT_LT(blocker->SiblingIndex(), lower->SiblingIndex());
}

TEST_F(PopupTest, QueuedPopupsOpenInTurnBeforeTheActionOfTheClosedOneRuns) {
  const Owned<> noteOpen{&UI(), [this] { log = OpenPopupNames(); }};
  // Add returns true only if the popup has to wait. It is false here because nothing is open and
  // the popup opens at once, and false below for types already open or already queued.
  EXPECT_FALSE(Popups().Add(kQuestion, {.actionEvent = noteOpen}));
  EXPECT_FALSE(Popups().Add(kQuestion));
  EXPECT_TRUE(Popups().Add(kInfo));
  EXPECT_FALSE(Popups().Add(kInfo));
  EXPECT_FALSE(Popups().Add(PopupType::PopupGacha));
  EXPECT_TRUE(Popups().Add(kAlarm, Noting()));

  Tap("ButtonOK");
  // The action wrote down the open popups as it ran, and the next in the queue was already among
  // them. An action that opens a popup of its own therefore finds that one in place.
  EXPECT_THAT(log, ElementsAre("PopupCommonInfo"));
  TouchBlocker();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonAlarm"));
  Tap("ButtonOK");
  EXPECT_EQ(log.back(), "ok");
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
}

TEST_F(PopupTest, CloseAllRunsNoActionAndForgetsTheQueue) {
  Popups().Open(kQuestion, Noting());
  Popups().Open(kInfo, Noting());
  Popups().Add(kAlarm);
  Popups().CloseAllPopup();
  EXPECT_EQ(FindComponent<Popup>(), nullptr);
  EXPECT_THAT(log, IsEmpty());

  // Had the alarm stayed in the queue, closing this popup would bring it up.
  Popups().Open(kInfo);
  Tap("ButtonOK");
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
}

TEST_F(PopupTest, APopupClosesOnlyItselfAndOnlyOnce) {
  Popups().eventPoupClose.Add(&UI(), [this](PopupType type) { log.push_back(type == kInfo ? "event" : "other"); });
  Popups().Open(kQuestion);
  Popup* middle = Popups().Open(kInfo, Noting());
  middle->IsCloseEvent = true;
  Popups().Open(kAlarm);

  middle->OnEventClose();
  // No frame passes between these calls. The first one closes the popup; the repeat and the late
  // OK must find it spent, so neither a second "close" nor an "ok" is noted.
  middle->OnEventClose();
  middle->OnEventOK();
  EXPECT_THAT(log, ElementsAre("event", "close"));
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo", "PopupCommonAlarm"));
}

TEST_F(PopupTest, ADestroyedPopupOrOpenerLeavesNothingBehind) {
  Object* opener = Object::Create("Opener");
  Popup* lower = Popups().Open(kQuestion);
  Popups().Open(kInfo, {.actionEvent = {opener, [this] { log.emplace_back("ok"); }}});
  // Destroyed behind the manager's back instead of closed, so the manager has to notice by itself
  // that the popup is gone, or the lobby would stay blocked.
  Destroy(lower->Owner());
  Destroy(opener);

  Tap("ButtonOK");
  // An action ends with its owner: the button still closes the popup, but nothing runs for the
  // destroyed opener.
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(Popups().IsOpenPopupNow());
  EXPECT_TRUE(Game().CanTap("ButtonOption"));
}

TEST_F(PopupTest, ItIsUnseenUntilItGrowsAndItsCloseButtonComesLast) {
  const Object* popup = Popups().Open(kInfo)->Owner();
  const Object* ok = popup->Find("Panel/ButtonOK");
  const Object* close = popup->Find("Panel/ButtonClose");
  // Nothing may show in the frame in which the popup opens, before its growth begins.
  EXPECT_FALSE(EventSystem::VisibleRect(ok));

  Wait(0.3);
  EXPECT_GT(ok->LocalScale().x, 0);
  EXPECT_EQ(close->LocalScale().x, 0);
  Settle();
  for (const Object* part : {popup, ok, close}) EXPECT_EQ(part->LocalScale().x, 1);
}

TEST_F(PopupTest, ACombinationPopupGetsTheSharedFrameWithAWorkingCloseButton) {
  // The template may already be registered, so it is added only if it is not there yet.
  if (!HasTemplate("PopupComingSoon")) {
    RegisterTemplate("PopupComingSoon", [](Object* root) { root->Add<PopupCombination>()->strTitle = "Soon!"; });
  }
  Popups().Open(PopupType::PopupComingSoon, Noting());
  Settle();
  EXPECT_TRUE(Shows("Soon!"));
  Tap("ButtonClose");
  EXPECT_THAT(log, ElementsAre("close"));

  // The flag is set after Open has returned and still counts. Without a close button the blocker
  // does not close the popup either.
  Popups().Open<PopupCombination>(PopupType::PopupComingSoon)->showCloseButton = false;
  TouchBlocker();
  EXPECT_FALSE(Game().CanTap("ButtonClose"));
  EXPECT_TRUE(Popups().IsOpenPopupNow());
}

TEST_F(PopupTest, TheUpdateBannerLeadsToTheStoreAndLeavesByItself) {
  Platform::Current().settings.storePageHost = "https://store.example";
  const Ref<Banner> banner = BannerManager::Instance()->Open(BannerType::BannerUpdate);
  Wait(1);
  Game().Tap("ButtonUpdate");
  EXPECT_THAT(Platform::Current().device.openedUrls,
              ElementsAre("https://store.example/store/apps/details?id=com.halvex.trellway"));
  EXPECT_FALSE(Popups().IsOpenPopupNow());

  Wait(2);
  // The reference turns empty once the banner is destroyed, which happens within three seconds
  // without any tap to close it.
  EXPECT_FALSE(banner);
  EXPECT_EQ(BannerManager::Instance()->OpenedBannerCount, 0);
}

}  // namespace
}  // namespace trellway
