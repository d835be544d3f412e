// The cloud save: the player's save as the server keeps it. The field names are its JSON keys.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace trellway {

struct FacebookUserData {
  static FacebookUserData FromPlayerData();
  // Replaces the player's save with this one.
  void LoadData() const;

  int gid = 0;
  int coin = 0;
  int all_clear_level = 0;
  int first_play = 0;
  int pay_count = 0;
  int pay_total = 0;  // US cents.
  int pay_double_shop = 0;
  int step_package_index = 0;
  int count_fail_streak = 0;
  std::array<int, 10> boosters{};  // "booster_1" to "booster_10"; the last two are not used.
  int last_login_datetime = 0;
  int last_daily_bonus = 0;
  std::optional<std::string> etc_1;  // A JSON object of further counters.
};

void from_json(const nlohmann::json& json, FacebookUserData& record);
void to_json(nlohmann::json& json, const FacebookUserData& record);

}  // namespace trellway
