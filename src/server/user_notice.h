// A gift from customer service, with the message that is shown with it.
#pragma once

#include <string>

namespace trellway {

struct UserNotice {
  std::string message;
  int itemIndex = 0;  // A ServerItemIndex.
  int itemCount = 0;
  std::string deviceId;  // Empty: every player gets it once.
};

}  // namespace trellway
