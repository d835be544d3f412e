// The keys of the events that the server schedules.
#pragma once

#include <array>

namespace trellway {

enum class eEventKey { EVENTPARTYTIME = 0, HALLOWEEN = 1, SAINTPATRICK = 2 };

struct EventConstants {
  using eEventKey = trellway::eEventKey;

  static constexpr std::array kKeys = {eEventKey::EVENTPARTYTIME, eEventKey::HALLOWEEN, eEventKey::SAINTPATRICK};
};

}  // namespace trellway
