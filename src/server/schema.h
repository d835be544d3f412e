// The layout of the server's database.
#pragma once

namespace trellway {

// Every CREATE statement here is skipped when its table or index already exists, so the script can
// run against a new database and a filled one alike. The DELETE must come before the unique index,
// which could not be created while two payments share a digest: of rows 3 and 7 with the same
// receipt, row 7 goes. From then on the index itself turns away a second payment for a receipt.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS tables (
  name TEXT PRIMARY KEY,
  version INTEGER NOT NULL DEFAULT 0,
  shipped_digest TEXT NOT NULL DEFAULT '',
  edited_rows TEXT  -- A JSON array; NULL while the table follows the shipped one.
);
CREATE TABLE IF NOT EXISTS notices (
  nid INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,  -- Empty for every player.
  message TEXT NOT NULL,
  item_idx INTEGER NOT NULL,
  item_count INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS read_notices (
  nid INTEGER NOT NULL,
  device_id TEXT NOT NULL,
  PRIMARY KEY (nid, device_id)
);
CREATE TABLE IF NOT EXISTS plays (
  game_key INTEGER PRIMARY KEY,
  device_id TEXT NOT NULL,
  gid INTEGER NOT NULL,
  used_move INTEGER NOT NULL DEFAULT 0,
  cleared INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS payments (
  device_id TEXT NOT NULL,
  order_id TEXT NOT NULL,
  price INTEGER NOT NULL,  -- US cents.
  receipt_digest TEXT NOT NULL
);
-- One payment a receipt: a check that is sent again, as when a purchase is checked again at the next start, is the
-- same payment. Files from before this rule keep the first of each.
DELETE FROM payments WHERE rowid NOT IN (SELECT min(rowid) FROM payments GROUP BY receipt_digest);
CREATE UNIQUE INDEX IF NOT EXISTS payments_by_receipt ON payments (receipt_digest);
CREATE TABLE IF NOT EXISTS cloud_saves (
  token_digest TEXT PRIMARY KEY,
  user_data TEXT NOT NULL
);
)sql";

}  // namespace trellway
