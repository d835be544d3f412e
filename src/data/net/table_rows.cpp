/*
 * Converts table rows between JSON and structs. A field list is a generic lambda that passes each
 * key and member to a callable; Reader supplies one that reads the member and Writer one that
 * stores it, so the two directions cannot drift apart in their key names. The language and gift
 * rows are only read, so their from_json functions name the keys directly. The JSON library finds
 * these functions by argument type, which is why they stand in the rows' own namespace.
 */
#include "data/net/table_rows.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "shell/util/json_fields.h"

namespace trellway {
namespace {

using nlohmann::json;

// Each of these lists a row's fields once, for reading and writing alike.
constexpr auto kVersionFields = [](auto& row, auto field) {
  // With a Reader this line runs ReadField(record, "seq", row.seq); with a Writer it runs
  // record["seq"] = row.seq. The row type is deduced, so it is const when writing.
  field("seq", row.seq);
  field("table_name", row.table_name);
  field("table_version", row.table_version);
};

// A member added to the struct must be listed here too, or it is neither read from a reply nor
// written to the cache.
constexpr auto kCoinFields = [](auto& row, auto field) {
  field("coin", row.coin);
  field("lid", row.lid);
  field("mark", row.mark);
  field("price", row.price);
  field("rate", row.rate);
  field("view", row.view);
  field("secret_sale_add", row.secret_sale_add);
  field("coin_shop_add", row.coin_shop_add);
};

constexpr auto kOptionFields = [](auto& row, auto field) {
  field("option_id", row.option_id);
  field("option_value", row.option_value);
};

// The members come from AbstractPacketSeasonEvent; the deduced row type reaches them like its own.
constexpr auto kEventFields = [](auto& row, auto field) {
  field("id", row.id);
  field("event_name", row.event_name);
  field("event_type", row.event_type);
  field("start_month", row.start_month);
  field("start_day", row.start_day);
  field("end_month", row.end_month);
  field("end_day", row.end_day);
  field("open_yn", row.open_yn);
  field("description", row.description);
  field("updated_at", row.updated_at);
};

constexpr auto kEventRewardFields = [](auto& row, auto field) {
  field("id", row.id);
  field("event_type", row.event_type);
  field("table_type", row.table_type);
  field("item_index", row.item_index);
  field("item_amount", row.item_amount);
  field("prob", row.prob);
};

// Holds the record by reference, so the callable must not outlive it. The functions below use it
// within a single expression.
auto Reader(const json& record) {
  return [&record](const char* key, auto& value) { ReadField(record, key, value); };
}

auto Writer(json& record) {
  // Indexing a null JSON value turns it into an object, so a fresh value needs no preparation.
  return [&record](const char* key, const auto& value) { record[key] = value; };
}

}  // namespace

void from_json(const json& json, PacketDataTableVersion& row) { kVersionFields(row, Reader(json)); }
void from_json(const json& json, PacketDataSpecCoin& row) { kCoinFields(row, Reader(json)); }
void from_json(const json& json, PacketDataOption& row) { kOptionFields(row, Reader(json)); }
void from_json(const json& json, PacketDataSpecEvent& row) { kEventFields(row, Reader(json)); }
void from_json(const json& json, PacketDataSpecEventReward& row) { kEventRewardFields(row, Reader(json)); }

void to_json(json& json, const PacketDataTableVersion& row) { kVersionFields(row, Writer(json)); }
void to_json(json& json, const PacketDataSpecCoin& row) { kCoinFields(row, Writer(json)); }
void to_json(json& json, const PacketDataOption& row) { kOptionFields(row, Writer(json)); }
void to_json(json& json, const PacketDataSpecEvent& row) { kEventFields(row, Writer(json)); }
void to_json(json& json, const PacketDataSpecEventReward& row) { kEventRewardFields(row, Writer(json)); }

void from_json(const json& json, PacketDataLanguageData& row) {
  ReadField(json, "lang_key", row.lang_key);
  ReadField(json, "lang_value", row.lang_value);
}

// A count of 0 is accepted and -1 throws. The check comes after the reads, because item_count
// holds its default until then.
void from_json(const json& json, PackageDataUserCSRewardData& row) {
  ReadField(json, "nid", row.nid);
  ReadField(json, "uid", row.uid);
  ReadField(json, "message", row.message);
  ReadField(json, "item_idx", row.item_idx);
  ReadField(json, "item_count", row.item_count);
  ReadField(json, "is_read", row.is_read);
  // A gift that takes away is no gift: the reply is refused, like one of the wrong shape.
  if (row.item_count < 0) throw std::runtime_error("a gift of a negative count");
}

}  // namespace trellway
