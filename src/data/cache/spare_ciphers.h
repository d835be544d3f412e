// Three further ciphers of the product family, which this title's server does not ask for.
#pragma once

#include <string>
#include <string_view>

namespace trellway {

// Triple DES under the protocol key, as Base64 text.
struct ServerProtocolEncryption {
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view text);
};

// AES-128 as hexadecimal text. The key is cut, or padded with zero bytes, to 16 bytes.
struct AESWrapper {
  static std::string Encrypt(std::string_view text, std::string key);
  static std::string Decrypt(std::string_view text, std::string key);
};

// Combines each byte with every byte of the key, so applying it twice gives the input back.
struct XOR {
  static std::string Apply(std::string bytes, std::string_view key);
  static std::string EncryptToBase64(std::string bytes, std::string_view key);
  static std::string DecryptFromBase64(std::string_view text, std::string_view key);
};

}  // namespace trellway
