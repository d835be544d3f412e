// The server's tables and the tunables read from them: filled from the cache, then replaced by fresher ones.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/booster_type.h"
#include "data/events/server_event_data.h"
#include "data/lite_daily_bonus_table.h"
#include "data/net/responses.h"
#include "data/option_table.h"
#include "data/server_item_index.h"
#include "engine/singleton.h"

namespace trellway {

class Text;
enum class SystemLanguage;

// What stands in for the bracketed placeholders of a server text.
struct LangValueParams {
  int level = 0;
  int point = 0;
  int star = 0;
  int count = 0;
  int episode = 0;
  int stage = 0;
  std::string name;
  std::string userName;
  std::string itemName;
  std::string time;
  int sale = 0;
  int coin = 0;
  int token = 0;
};

class ServerDataTable : public MonoSingleton<ServerDataTable> {
 public:
  void Awake() override;

  // ---- Loading
  void InitTable() { listLoadedTable.clear(); }
  // Takes over the tables that the reply holds; null does nothing.
  void SetTable(const ResPacketLoadGameTable* res);
  // Caches the tables just received and fills the others from the cache.
  void LoadTableFromLocalFile();
  // Whether the last reply's rows reached that cache file.
  bool WasCachedFromReply(std::string_view fileName) const { return cachedFromReply.contains(fileName); }

  void LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows);
  void LoadTableSpecOption(const std::vector<PacketDataOption>& rows);
  void LoadTableSpecEvent(const std::vector<PacketDataSpecEvent>& rows);
  void LoadTableSpecEventReward(const std::vector<PacketDataSpecEventReward>& rows);
  // These two also write the cache, and ignore an empty array.
  void LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows);
  void LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows);
  // False when neither the cache nor the shipped tables have any.
  static bool LoadGameLevelDataFromLocalFile();
  static bool LoadGameMapDataFromLocalFile();

  // ---- Questions
  static int GetLimitLevel() { return MAX_LEVEL; }
  static bool IsLockedLevel(int gid) { return gid > GetLimitLevel(); }
  // The first tutorial that opens at this level, from 0; -1 for none.
  int GetTutorialIndex(int level) const;
  bool IsEnableLocalPush(int index);
  // The shuffle booster has no item, in either direction.
  static ServerItemIndex GetBoosterItemIndex(BoosterType boosterType);
  static BoosterType GetBoosterTypeFromServerItemIndex(ServerItemIndex itemIndex);

  // ---- The server's texts. Nothing delivers any; the game's own are LocalizingStringManager's.
  static std::string GetLangCode(SystemLanguage systemLanguage);
  static std::string GetLangCode();
  void LoadLangTable(const std::vector<PacketDataLanguageData>& rows);
  void LoadLangTableFromLocalFile();
  std::string GetLangValue(std::string_view key) const;
  std::string GetLangValueParam(std::string_view key, const LangValueParams& params) const;
  void SetLangValue(Text* text, std::string_view key) const;
  void SetLangValueParam(Text* text, std::string_view key, const LangValueParams& params) const;

  static constexpr int PRICE_COIN_CONTINUE_GAME = 9;
  static constexpr int kTutorialCount = 7;
  static inline PerRun<int> MAX_LEVEL{40};

  std::vector<PacketDataSpecCoin> m_dicTableCoin;  // One row for each lid; a row's place picks the product it sells.
  std::map<int, PacketDataSpecEvent> m_dicTableEvent;
  std::map<int, PacketDataSpecEventReward> m_dicTableEventReward;
  OptionTable m_dicTableOption;
  std::map<std::string, PacketDataLanguageData, std::less<>> m_dicTableLang;
  CommonServerDataTable CServerDataTable;
  LiteDailyBonusTable dailyBonusTable;

  // ---- Set by options
  int SessionTimeMinute = 10;
  bool EnableHalvexCrossPromotion = false;
  int AD_REWARD_GAME_LEVEL = 100;
  std::array<int, kTutorialCount> TutorialOpenLevel{};
  int InterstitalGameClearCount = 5;
  int InterstitialGamePlayTime = 180;  // Seconds.
  int HalloweenAutoPopup = 1;          // 2: a slot machine opens its sale at once.

  // ---- Set by no option
  std::string faqCsUrl;
  bool EnableIOSInAppRating = true;
  bool EnableAndroidAppQuitCrossPromotionPopup = false;
  bool SpecialOfferView = false;
  bool StarterPackView = false;
  int StarterPackViewLevel = 20;
  int StarterPackDurationTime = 0;  // Minutes.
  int StarterPackNextTime = -1;     // Minutes; -1: never again.

 private:
  void ApplyOptions();
  template <class Row>
  void CacheOrFill(std::string_view fileName, Table<Row> ResPacketLoadGameTable::* received,
                   void (ServerDataTable::*load)(const std::vector<Row>&));
  template <class Row>
  void Cache(std::string_view fileName, const std::vector<Row>& rows);

  using FileNames = std::set<std::string, std::less<>>;
  FileNames listLoadedTable;  // Filled since the last InitTable.
  FileNames cachedFromReply;
  std::optional<ResPacketLoadGameTable> serverTable;  // Kept until it is cached.
  std::optional<std::vector<int>> listEnabledLocalPushIndex;
};

}  // namespace trellway
