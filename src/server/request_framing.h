// Tells from the bytes received on a connection whether a whole HTTP request has arrived, judging only its head.
#pragma once

#include <cstddef>
#include <string_view>

namespace trellway {

struct RequestFraming {
  static constexpr std::size_t kMaxHeadBytes = 32 * 1024;  // The request line and every header.
  static constexpr std::size_t kMaxHeaders = 100;
  static constexpr std::size_t kMaxBodyBytes = 256 * 1024;  // A larger body is read to its end, but not kept.

  enum class Kind {
    kPartial,   // More is to come.
    kWhole,     // The request is the first `length` bytes.
    kHeadOnly,  // Its head is the first `length` bytes, and its body is to be read as it comes.
    kRefused,   // To be answered with `status` and no more.
  };

  // Reads the head at the start of `received`.
  static RequestFraming Of(std::string_view received);

  Kind kind = Kind::kPartial;
  std::size_t length = 0;
  int status = 0;
};

}  // namespace trellway
