/*
 * Keeps typed values in memory and mirrors them as one JSON object in a main file and a backup.
 * The constructor takes the first of the two that reads whole and repairs the other from it; with
 * neither, the store starts empty. Setters only change the map and raise `changed`, and Save does
 * the writing, unless a Hold puts it off until the last one goes.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/diagnostics/log.h"
#include "platform/files.h"

namespace trellway {
namespace fs = std::filesystem;
namespace {

constexpr std::int64_t kMostInt = std::numeric_limits<int>::max();
constexpr std::int64_t kLeastInt = std::numeric_limits<int>::min();

template <class T>
T ValueOr(const std::optional<Preferences::Value>& value, T fallback) {
  const T* typed = value ? std::get_if<T>(&*value) : nullptr;
  return typed ? *typed : fallback;
}

}  // namespace

Preferences::Preferences(const fs::path& folder)
    : file(folder / "preferences.json"), backup(folder / "preferences.backup.json") {
  RemoveDrafts(folder);
  for (const fs::path& candidate : {file, backup}) {
    if (auto stored = Read(candidate)) {
      values = std::move(*stored);
      // Both copies are whole again before anything else can go wrong, so that one more fault loses nothing.
      if (candidate != file || !Read(backup)) {
        if (candidate == file) SetAside(backup);
        changed = true;
        Save();
      }
      return;
    }
    SetAside(candidate);
  }
}

Preferences::~Preferences() { Save(); }

std::optional<Preferences::Values> Preferences::Read(const fs::path& path) {
  // With exceptions off, damaged or empty text gives a discarded value, which is no object, so a
  // missing file and a broken one both read as nullopt.
  const auto json = nlohmann::json::parse(ReadFile(path).value_or(""), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values stored;
  for (const auto& [key, value] : json.items()) {
    // Tested before is_number_integer, which is true of unsigned numbers too: one above the int64
    // range would turn negative there and end at the least int instead of the greatest.
    if (value.is_number_unsigned()) {
      stored[key] = static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMostInt));
    } else if (value.is_number_integer()) {
      // A count past what an int holds stops at its end rather than wrapping round to another number.
      stored[key] = static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), kLeastInt, kMostInt));
    } else if (value.is_number_float()) {
      stored[key] = value.get<float>();
    } else if (value.is_string()) {
      stored[key] = value.get<std::string>();
    } else {
      // A single null, boolean, array or nested object rejects the whole file, not just its key.
      return std::nullopt;
    }
  }
  return stored;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(Get(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ValueOr(Get(key), fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(Get(key), std::string(fallback));
}

std::int64_t Preferences::GetInt64(std::string_view key, std::int64_t fallback) const {
  const auto value = Get(key);
  if (!value) return fallback;
  if (const int* number = std::get_if<int>(&*value)) return *number;
  const std::string* text = std::get_if<std::string>(&*value);
  std::int64_t number = 0;
  if (!text || text->empty()) return fallback;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  // The text must be a number to its last character: "12x" gives the fallback.
  return error == std::errc() && end == text->data() + text->size() ? number : fallback;
}

void Preferences::SetInt64(std::string_view key, std::int64_t value) {
  // 2147483647 is kept as an int, 2147483648 as text.
  if (value >= kLeastInt && value <= kMostInt) return Set(key, static_cast<int>(value));
  Set(key, std::to_string(value));
}

std::optional<Preferences::Value> Preferences::Get(std::string_view key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void Preferences::Set(std::string_view key, Value value) {
  // JSON cannot hold these, and one of them would make the whole file look damaged.
  if (float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) *number = 0;
  // An equal value of the same type leaves `changed` alone, which spares a write; the int 1 over
  // the float 1 counts as a change.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  values.clear();
  changed = true;
}

bool Preferences::Save() {
  if (holds > 0) {
    saveHeld = true;
    return !failing;
  }
  saveHeld = false;
  if (!changed) return true;
  auto json = nlohmann::json::object();
  for (const auto& entry : values) {
    // A whole float is written as 2.0, not 2, so Read gets it back as a float.
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  // Bytes that are not UTF-8 are replaced, as dump would otherwise throw.
  const std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!ReplaceFile(file, text)) {
    // Once for each spell of failures, which a full disk makes as long as it stays full.
    if (!std::exchange(failing, true)) LogWarning("cannot write {}; the game keeps trying", file.string());
    return false;
  }
  if (std::exchange(failing, false)) LogInfo("{} is written again", file.string());
  // The backup is touched only once the main file is written, so a failure there leaves the older
  // copy as it was.
  ReplaceFile(backup, text, Durability::Cached);
  changed = false;
  return true;
}

Preferences::Hold::~Hold() {
  if (--prefs->holds == 0 && prefs->saveHeld) prefs->Save();
}

}  // namespace trellway
