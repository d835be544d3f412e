// The rows of the server's tables and lists; the field names are their JSON keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace trellway {

// A table that was not sent is absent, which is not the same as empty.
template <class Row>
using Table = std::optional<std::vector<Row>>;

struct PacketDataTableVersion {
  int seq = 0;
  std::string table_name;
  int table_version = 0;
};

struct PacketDataSpecCoin {
  int coin = 0;
  int lid = 0;
  int mark = 0;
  float price = 0;
  float rate = 0;
  int view = 0;
  int secret_sale_add = 0;
  int coin_shop_add = 0;
};

struct PacketDataOption {
  std::string option_id;
  std::string option_value;
};

struct AbstractPacketSeasonEvent {
  bool IsOpen() const { return open_yn == "y"; }

  int id = 0;
  std::string event_name;
  int event_type = 0;
  int start_month = 0;
  int start_day = 0;
  int end_month = 0;
  int end_day = 0;  // The event ends as this day begins.
  std::string open_yn;
  std::string description;
  std::string updated_at;
};

struct PacketDataSpecEvent : AbstractPacketSeasonEvent {};

struct PacketDataSpecEventReward {
  int id = 0;
  int event_type = 0;  // An eEventKey.
  int table_type = 0;  // 1 for the free spin, 2 for paid ones.
  int item_index = 0;  // A ServerItemIndex.
  int item_amount = 0;
  int prob = 0;  // A weight.
};

struct PacketDataLanguageData {
  std::string lang_key;
  std::string lang_value;
};

struct PackageDataUserCSRewardData {
  int nid = 0;
  int uid = 0;
  std::string message;
  int item_idx = 0;  // A ServerItemIndex.
  int item_count = 0;
  int is_read = 0;
};

// An offer of the booster store. It never travels.
struct PacketDataSpecItemData {
  int iid = 0;
  int normal_cnt = 0;
  int normal_price = 0;
  int mark = 0;
  int sale_rate = 0;
};

void from_json(const nlohmann::json& json, PacketDataTableVersion& row);
void from_json(const nlohmann::json& json, PacketDataSpecCoin& row);
void from_json(const nlohmann::json& json, PacketDataOption& row);
void from_json(const nlohmann::json& json, PacketDataSpecEvent& row);
void from_json(const nlohmann::json& json, PacketDataSpecEventReward& row);
void from_json(const nlohmann::json& json, PacketDataLanguageData& row);
void from_json(const nlohmann::json& json, PackageDataUserCSRewardData& row);

// For the rows that are cached.
void to_json(nlohmann::json& json, const PacketDataTableVersion& row);
void to_json(nlohmann::json& json, const PacketDataSpecCoin& row);
void to_json(nlohmann::json& json, const PacketDataOption& row);
void to_json(nlohmann::json& json, const PacketDataSpecEvent& row);
void to_json(nlohmann::json& json, const PacketDataSpecEventReward& row);

}  // namespace trellway
