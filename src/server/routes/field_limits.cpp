// The longest text that the game sends in each field that a player's command may store.
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "server/routes/routes.h"

namespace trellway {
namespace {

struct FieldLimit {
  std::string_view name;
  std::size_t bytes;
};

// Each well past what the game sends: a device id is 32 letters, a store's product id a few dozen.
constexpr std::array kFieldLimits = {
    FieldLimit{"device", 16},         FieldLimit{"device_id", 64}, FieldLimit{"userversion", 16},
    FieldLimit{"access_token", 4096}, FieldLimit{"order_id", 256}, FieldLimit{"currency_code", 16},
    FieldLimit{"currency_price", 32},
};

}  // namespace

void CheckFieldLengths(const ServerRequest& request) {
  for (const FieldLimit& limit : kFieldLimits) {
    const auto field = request.fields.find(std::string(limit.name));
    if (field != request.fields.end() && field->second.size() > limit.bytes) {
      throw RequestError(fmt::format("{} is longer than {} bytes", limit.name, limit.bytes), RequestError::kTooLarge);
    }
  }
}

}  // namespace trellway
