// Ciphers and encodings over byte strings. Each throws CodecError on a bad key or malformed input.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace trellway {

struct CodecError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// All run in ECB mode with PKCS7 padding, as the stored files require. Their keys have 16, 32 and 24 bytes.
enum class Cipher { Aes128, Aes256, TripleDes };

std::string Encrypt(Cipher cipher, std::string_view key, std::string_view plain);
std::string Decrypt(Cipher cipher, std::string_view key, std::string_view enciphered);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

std::string ToHex(std::string_view bytes);  // Lower case.
std::string FromHex(std::string_view text);

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view compressed);  // Refuses to inflate beyond 64 MB.

std::string Sha256Hex(std::string_view bytes);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace trellway
