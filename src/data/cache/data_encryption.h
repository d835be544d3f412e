// The cipher of the cache files and the shipped tables: AES-256 under the cache key, as Base64 text.
#pragma once

#include <string>
#include <string_view>

namespace trellway {

// Deciphering throws CodecError for anything that enciphering cannot have produced; empty text gives empty text.
struct DataEncryption {
  static std::string EncryptString(std::string_view text);
  static std::string DecryptString(std::string_view text);
  static std::string EncryptBytes(std::string_view bytes);
  static std::string DecryptBytes(std::string_view bytes);
};

}  // namespace trellway
