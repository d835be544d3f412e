// How the server has configured each event: its window, its rewards and its tunables. All times are UTC.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/events/event_constants.h"
#include "data/events/first_of_type.h"
#include "data/net/table_rows.h"
#include "data/option_table.h"
#include "engine/date_time.h"

namespace trellway {

enum class CoinCategory;
enum class PopupType;

class AbstractServerData {
 public:
  virtual ~AbstractServerData() = default;

  eEventKey KEY() const { return kind.key; }
  virtual bool IsEventTime() const = 0;
  virtual bool IsUnLimit() const { return false; }
  static bool IsExistIcon() { return true; }
  bool IsSpecialOffer() const;
  PopupType NameSpecialPopup() const { return kind.specialPopup; }
  CoinCategory AppEventCoinCategory() const { return kind.coinCategory; }
  static int EventType() { return 0; }
  // Where the lobby finds the icon's template.
  static std::string Path() { return "Event"; }
  std::string IconName() const { return kind.iconName; }

  virtual void Parse(const OptionTable& /*options*/) {}
  void Parse(const PacketDataSpecEvent& row);
  void Parse(const PacketDataSpecEventReward& row) { SpecEventReward.push_back(row); }
  void ClearEventItemReward() { SpecEventReward.clear(); }

  DateTime StartTime;
  DateTime EndTime;
  std::optional<PacketDataSpecEvent> SpecEvent;
  std::vector<PacketDataSpecEventReward> SpecEventReward;

 protected:
  struct Kind {
    eEventKey key;
    const char* iconName;
    PopupType specialPopup;
    CoinCategory coinCategory;
  };

  explicit AbstractServerData(const Kind& kind) : kind(kind) {}
  virtual void SetStartTime() = 0;
  virtual void SetEndTime() = 0;

 private:
  Kind kind;
};

// A slot-machine event, which runs between two days of every year.
class ServerDataSlotEvent : public AbstractServerData {
 public:
  bool IsEventTime() const override;
  void CheatTimeStart(DateTime dateTime) { StartTime = dateTime; }
  void CheatTimeEnd(DateTime dateTime) { EndTime = dateTime; }

  int startLevel = 5;
  int interalLevel = 10;  // Outside the lobby the reminder comes at multiples of this level.
  int costCoin = 5;       // Of a paid spin.

 protected:
  using AbstractServerData::AbstractServerData;
  void SetStartTime() override;
  void SetEndTime() override;
};

class ServerDataHalloween : public ServerDataSlotEvent {
 public:
  ServerDataHalloween();
};

class ServerDataSaint : public ServerDataSlotEvent {
 public:
  ServerDataSaint();
};

// Runs for some hours, rests for some hours, and so on from a fixed moment.
class ServerDataPartyTime : public AbstractServerData {
 public:
  ServerDataPartyTime();

  bool IsEventTime() const override;
  bool IsUnLimit() const override { return PartyTimeProgressCoolTime == 0; }
  using AbstractServerData::Parse;
  void Parse(const OptionTable& options) override;

  static constexpr int MAXACHIEVEMENTGOALCOUNT = 3;
  static constexpr std::array<int, MAXACHIEVEMENTGOALCOUNT> RewardType = {3, 5, 6};
  static constexpr const char* TemplateTimeGauge = "PartyTimeGauge";

  bool PartyTimeOnOff = false;
  int PartyTimeStartLevel = 100;
  int PartyTimeProgressTime = 1;      // Hours.
  int PartyTimeProgressCoolTime = 1;  // Hours.
  int PartyTimeMoveDecreaseCount = 1;
  std::string PartyTimeStartDateTime = "2020.07.31,00:00:00";

 private:
  void SetStartTime() override;
  void SetEndTime() override;
  std::chrono::hours Cycle() const;
};

class CommonServerDataTable {
 public:
  CommonServerDataTable();

  // A row's place decides its event: the first is Halloween's and the second Saint Patrick's.
  void LoadTableSpecSeasonEvent(const std::vector<PacketDataSpecEvent>& rows);
  void LoadTableSpecSeasonEventReward(const std::vector<PacketDataSpecEventReward>& rows);
  void LoadTableSpecOption(const OptionTable& options);

  AbstractServerData* GetDataKey(eEventKey key) const;
  template <class T>
  T* GetData() const {
    return FirstOfType<T>(listSDatas);
  }

  std::vector<std::unique_ptr<AbstractServerData>> listSDatas;
};

}  // namespace trellway
