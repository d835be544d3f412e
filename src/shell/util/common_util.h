// The text form of a list for logs, such as [1,2,3].
#pragma once

#include <string>

#include <fmt/format.h>

namespace trellway {

struct CommonUtil {
  template <typename Range>
  static std::string ArrayToString(const Range& elements) {
    return fmt::format("[{}]", fmt::join(elements, ","));
  }
};

}  // namespace trellway
