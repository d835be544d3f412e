// What the player has done in each timed event, kept on the device. All times are UTC.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/events/event_constants.h"
#include "data/events/first_of_type.h"
#include "engine/date_time.h"

namespace trellway {

// The window that the lobby copies from the server's table, and the count-down to its end.
class ITimeData {
 public:
  virtual ~ITimeData() = default;

  virtual void Tick() = 0;
  void SetStartTime(DateTime value) { StartTime = value; }
  void SetEndTime(DateTime value) { EndTime = value; }
  void SetReady(bool value) { IsReadyTimeTick = value; }

  DateTime StartTime;
  DateTime EndTime;
  double RemainTime = 0;  // Seconds.
  bool IsReadyTimeTick = false;
};

class AbstractUserEventLocalData : public ITimeData {
 public:
  virtual eEventKey KEY() const = 0;
  virtual bool IsShopOn() const { return false; }
  virtual void Load() = 0;
  virtual void Clear() = 0;

  void SetEventOn(bool value) { IsEventOn = value; }
  // 12d 03h, or 05m 09s in the last hour.
  std::string GetRemainTimeToString() const;

  bool IsEventOn = false;
};

// A slot-machine event: one free spin and one special offer a day.
class UserLocalSlotTime : public AbstractUserEventLocalData {
 public:
  eEventKey KEY() const final { return key; }
  bool IsShopOn() const final { return IsSpecialShop; }
  void Load() final;
  void Clear() final {}
  void Tick() final;

  void UpdateFreeSpin(bool value);
  // Reaches storage only with the next save.
  void UpdateSpecialShop() { IsSpecialShop = false; }
  // 07:59:03 until the next free spin; empty when one is there now or the event ends first.
  std::string GetRemainFreeTimeToString() const;
  void SetFirstSession() { IsSessionStartPopup = true; }
  void CheatFreeSpin() { LocalSaveTime -= std::chrono::days(1); }

  bool IsFreeSpin = true;
  bool IsSpecialShop = true;
  bool IsSessionStartPopup = false;
  DateTime LocalSaveTime;  // The flags belong to this day.

 protected:
  UserLocalSlotTime(eEventKey key, const char* preference);

 private:
  void Save();

  eEventKey key;
  const char* preference;
};

class UserLocalHalloweenTime final : public UserLocalSlotTime {
 public:
  UserLocalHalloweenTime() : UserLocalSlotTime(eEventKey::HALLOWEEN, "halloweenTime") {}
};

class UserLocalSaintTime final : public UserLocalSlotTime {
 public:
  UserLocalSaintTime() : UserLocalSlotTime(eEventKey::SAINTPATRICK, "saintTime") {}
};

class UserLocalPartyTime final : public AbstractUserEventLocalData {
 public:
  UserLocalPartyTime() { Load(); }

  eEventKey KEY() const override { return eEventKey::EVENTPARTYTIME; }
  void Load() override;
  void Clear() override { SetAchievementGoalCount(0); }
  void Tick() override;

  void SetViewAlertTime(DateTime time);
  void SetAchievementGoalCount(int count);

  bool IsViewAlert = true;
  DateTime ViewAlertTime;
  int AchievementGoalCount = 0;

 private:
  void Save() const;
};

class CommonUserLocalData {
 public:
  CommonUserLocalData();

  void Tick();
  // Null for party time, which keeps no state here.
  AbstractUserEventLocalData* GetDataKey(eEventKey key) const;
  template <class T>
  T* GetData() const {
    return FirstOfType<T>(listSDatas);
  }

  std::vector<std::unique_ptr<AbstractUserEventLocalData>> listSDatas;
};

}  // namespace trellway
