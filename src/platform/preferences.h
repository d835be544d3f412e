// The device's typed key-value store, kept in one file that is replaced whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trellway {

// A key holds one type; reading it as another gives the fallback.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  // Loads the folder's file. A damaged one is set aside under a new name and the last good copy takes its place.
  explicit Preferences(const std::filesystem::path& folder);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Times in seconds outgrow an int in 2038. One that an int holds is kept as an int, as older saves have it; a
  // larger one as decimal text.
  std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) == 1; }
  std::optional<Value> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetInt64(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes out now, and says whether they are on the disk. What a failed write leaves unsaved is written
  // by the next one that succeeds; the platform tries every few seconds and when it closes.
  bool Save();
  // Since the last write failed, until one succeeds.
  bool IsFailing() const { return failing; }

  // Saves asked for while one of these lives are made as one when the last goes, so that changes that belong together
  // reach the disk together or not at all. Copies hold the same saves.
  class Hold {
   public:
    explicit Hold(Preferences& prefs) : prefs(&prefs) { ++prefs.holds; }
    Hold(const Hold& other) : Hold(*other.prefs) {}
    Hold& operator=(const Hold&) = delete;
    ~Hold();

   private:
    Preferences* prefs;
  };
  Hold HoldSaves() { return Hold(*this); }

 private:
  using Values = std::map<std::string, Value, std::less<>>;

  static std::optional<Values> Read(const std::filesystem::path& path);

  std::filesystem::path file;
  std::filesystem::path backup;
  Values values;
  bool changed = false;
  bool failing = false;
  int holds = 0;
  bool saveHeld = false;
};

Preferences& Prefs();

}  // namespace trellway
