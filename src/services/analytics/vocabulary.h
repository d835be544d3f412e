// The enumerations that game code hands to analytics. Their names, as spelled here, are sent as parameter texts.
#pragma once

namespace trellway {

// Where a rewarded or interstitial ad was opened.
enum class AdAccessedBy {
  // Numbering starts at 0, so a value-initialised variable reads as this entry and not as Etc.
  Life_Icon_from_Lobby,
  No_more_life_Popup,
  No_more_life_Automatic_Popup,
  BounsLevelBall_from_Lobby,
  BounsLevelBall_Automatic_Popup,
  Levelball_from_Lobby,
  GameStart_Automatic_Popup,
  Coin_Store_Popup,
  Coin_Store_Automatic_Popup,
  Coin_ADReward_Popup,
  AD_Booster_Icon_from_Ingame,
  AD_Package_Popup,
  AlienMessage,
  OneCoin_RewardAD_Retry_popup,
  AD_Help_Popup,
  Level_Result_Popup,
  LevelReward_Popup,
  Guest_GameStartPopup_RankingUI,
  LifeMessage,
  StepSpinPopup,
  StepSpinTutorialPopup,
  Level_Clear_Click_Next_Button,
  Game_Continue,
  Game_Start_HV_Booster,
  Game_Retry,
  Game_Exit,
  Game_Start,
  Game_Fail,
  Game_Clear,
  DailySpin,
  DailyFreeCoin,
  PreMoveBooster,
  First_Session_Game_Start,
  RewardBox,
  // Number 34 for now; an entry added above it shifts this number but not the name.
  Etc,
};

// What coins are spent on.
enum class CoinCategory {
  // Zero, so a value-initialised category names no spending.
  Null,
  InGameItem,
  Life,
  Move,
  DailySpin,
  PlayBonusGame,
  EventPopup,
  AutomaticPopup,
  PreBooster,
  DailyBonusLevel,
  RandomBox,
  BonusBox,
  CommonEventPack,
  SeasonSpinEvent,
  Halloween_Slot,
  Halloween_Event,
  SaintPatrick_Slot,
  SaintPatrick_Event,
};

// Why coins or items were earned.
enum class ItemEarnedBy {
  // The senders use these names in two ways: SendAppEventLifeEarned passes them through TextOf,
  // and SendAppEventMISCUnexpectedRewardItem sends the bare EnumName. Renaming an entry therefore
  // changes the text of both events.
  Initial_Coin_for_New_Player,
  Timed_Replenish__x__While_Gone,
  Timed_Replenish__x__While_Playing,
  Free_Replenish__x__First_Time_No_More_Lives,
  Free_Lives_for_New_Player,
  Free_Replenish,
  Initial_Water_for_New_Player,
  Initial_Items_When_Unlocked,
  Initial_Star_Candy_for_New_Player,
  Level_Clear_Reward,
  Viral_Alien,
  Daily_Bonus_Level_Reward,
  Purchased_with_Real_Money,
  Purchased_with_Coins,
  Bonus_Level_Reward,
  Daily_Bonus,
  Daily_Bonus_Double_Watch_AD,
  Event_Reward,
  CS_Reward,
  Fanpange_Reward,
  Welcome_Back_Bonus,
  Become_a_Hero_Reward,
  Facebook_Login_Reward,
  Daily_Spin_Bonus,
  AD_Watching_Reward,
  Package_Product,
  Fast_Level_Achievement_Reward,
  Friends_Help,
  Hard_Level_Reward,
  Metagame__x__Tree_Reward,
  Rating_Reward,
  OneCoin,
  Step_Spin_Bonus,
  Reward_Life_Message,
  Guest_Bonus,
  Random_Box,
  League,
  Second_Level_Clear_Reward,
  Quest_Reward,
  Quest_All_Clear_Reward,
  Step_Spin_Tutorial,
  // The name also occurs in CoinCategory, but with another number: 41 here and 11 there. Carry a
  // reason from one enumeration to the other by name, not by cast.
  BonusBox,
  Free_Coin,
  PiggyBankPack,
  CommonEventPack,
  HalloweenEvent,
  HalloweenEventPack,
  SaintPatickEvent,
  SaintPatickEventPack,
  Other_Reward,
};

// How the player came to a slot machine.
enum class eHalloweenSlotAccessed { AUTOMATIC = 1, ICON = 2, ETC = 3 };

// Sent as SESSION_STARTED_AS. The first entry, Resumed, is also what a value-initialised variable
// holds.
enum class SessionStartedAs { Resumed, Relaunched, First_Launch };

// What a rewarded video pays.
enum class AdRewardType {
  // There is no entry for "no reward": zero already means Life, so a missing reward has to be
  // expressed in some other way.
  Life,
  BonusLevelKey,
  PlayWithItem,
  Coin,
  PreBooster,
  Package,
  ViralTime,
  OneCoin,
  Help,
  Star,
  SpecificTime,
  GuestBonus,
  MessageLife,
  Spin,
  StartMove3,
};

// The steps rise in the order a player goes through them, from 1 for the opened popup to 3 for
// completion. None is 0, before the first step.
enum class AdCompletedStepReached { None, Popup_Opened, Clicked_ADWatching_Button, Completed };

// What was bought with money.
enum class CoinPurchasedProductType {
  // Zero is a real product, so an unset value cannot be told from a regular coin pack.
  Regular_Coin_Pack,
  Starter_Pack_1,
  Cohort_Sale_Pack,
  Cohort_Bonus_Item_Pack,
  Unlimited_Life_Pack,
  Buyback_Pack,
  Ingame_Item_Pack,
  Push__x__1_More_Expensive_Proposal,
  Push__x__1_More_Ingame_Item_Pack,
  Push__x__1_Regular_Coin_Pack,
  Double_Coin_Pack,
  Step_Double_Coin_Pack,
  Super_Sale_Coin_Pack,
  BoosterPackBomb,
  BoosterPackHammer,
  BoosterPackHBomb,
  BoosterPackVBomb,
  BoosterPackBomb2,
  BoosterPackCoin9,
  BoosterSeasonalEventPack1,
  BoosterSeasonalEventPack2,
  PeriodEventSeasonalEventPack,
  Candy_Bundle,
  Voskel_Bundle,
  Sweet_Bundle,
  VIP_Bundle,
  VVIP_Bundle,
  NoAdsPack,
  StepSalePack_1,
  StepSalePack_2,
  StepSalePack_3,
  StepSalePack_4,
  StepSalePack_5,
  // PurchaseTypeOfPopup has an entry of the same name. It is number 33 here and 22 there, so a
  // product cannot be cast to its popup.
  PiggyBankPack,
  Special_Offer1,
  Special_Offer2,
  Special_Offer3,
  HalloweenEventPack_1,
  HalloweenEventPack_2,
  SaintEventPack_1,
  SaintEventPack_2,
  Etc,
};

// The popup that a purchase comes from.
enum class PurchaseTypeOfPopup {
  // Names the popup and not the product; the two lists run alike in places but differ in length
  // and order.
  Regual_Coin_Store,
  Starter_Pack_Popup,
  Cohort_Sale_Popup__x__2nd_Purchase,
  Unlimited_Life_Pack,
  Buyback_Pack,
  Ingame_Item_Pack,
  Push__x__1_More_Expensive_Proposal,
  Push__x__1_More_Ingame_Item_Pack,
  Push__x__1_Regular_Coin_Store,
  Double_Coin_Store,
  Step_Double_Coin_Store,
  BoosterPackBomb,
  BoosterPackHammer,
  BoosterPackHBomb,
  BoosterPackVBomb,
  BoosterPackBomb2,
  BoosterCoin9Pack,
  BoosterSeasonalEventPack1,
  BoosterSeasonalEventPack2,
  PeriodEventSeasonalEventPack,
  NoAdsPack,
  StepSalePackage,
  PiggyBankPack,
  GameOver,
  Special_Offer1,
  Special_Offer2,
  Special_Offer3,
  HalloweenOffer1,
  HalloweenOffer2,
  SaintPatrickOffer1,
  SaintPatrickOffer2,
  Others,
};

// In the order of a purchase, starting at 0 for the opened popup. AdCompletedStepReached gives its
// opened popup 1, so step numbers of the two do not compare.
enum class PurchaseReachedStep { PopupOpened, ClickedPurchaseButton, Purchased };

// Where a sign-in was started.
enum class FacebookLoginFromWhere {
  Auto_Popup__x__Cleared_Level_,
  Auto_Popup__x__No_More_Lives,
  Title_Screen,
  Message_Center,
  Heart_Request_Popup,
  Bonus_Level_Popup,
  Leader_Board__x__Game_Start_Popup,
  Leader_Board__x__Game_Result_Popup,
  Leader_Board__x__Lobby_Popup,
  Option_Popup,
  Get_Help_Request_Popup,
  ETC,
};

// Where a permission of the social network was asked for.
enum class GetPermissionAccessedBy {
  AcceptDialog,
  AutomaticPopup,
  InvitePopup,
  LeaderBoard_GameStart,
  LeaderBoard_GameEnd,
  LeaderBoard_LobbyIcon,
  GetHelp,
  AskForLives,
  MessageCenter,
  ETC,
};

// SendAppEventGetPermissionPublish counts Impression as 1 and everything else as -1, so an entry
// added here is counted as a response unless that test changes.
enum class GetPermissionActionType { Impression, Response_Confirm, Response_Later };

enum class FreeMovePackPurchasedBy { Free__z_5_Moves_for_First_Time_Failure };

// Help for a friend has its own entries, so a test for Hard_Level alone misses
// Friend_Help__y__Hard_Level.
enum class LevelPlayType {
  Normal,
  Hard_Level,
  Bonus_Level,
  Friend_Help__y__Normal,
  Friend_Help__y__Hard_Level,
  One_Coin,
  // Not the last kind: Daily_Bonus_Level follows it, so a range that ends here leaves that one
  // out.
  Etc,
  Daily_Bonus_Level,
  Null,
  // Equals the number of entries before it, 9, as long as it stays last and no entry is given an
  // explicit value.
  Max,
};

// Shares names with AdAccessedBy but not its numbers: No_more_life_Automatic_Popup is 1 here and 2
// there.
enum class LifeAccessedBy {
  Life_Icon_from_Lobby,
  No_more_life_Automatic_Popup,
  Message_Center,
  Friends_Ranking_UI,
  Etc,
};

// Tells how the attempt that cost a life ended; SendAppEventLifeConsumed sends it as
// PLAYER_ACTION.
enum class PlayerAction { Game_Over, Player_Did_Quit, Terminated_Unfinished };

// None is 0, so a value-initialised action differs from the three real ones.
enum class StageClearPopupClosedAction { None, Next, Invite, Close };

// Counts from 0, whereas eHalloweenSlotAccessed counts from 1, so ETC is 2 here and 3 there.
enum class eHalloweenSpinType { Free, Coin, ETC };

}  // namespace trellway
