/*
 * Puts the codec's ciphers and a plain XOR behind text interfaces, in Base64 or hexadecimal. The
 * Triple DES pair takes its key from the settings, while the others get theirs from the caller.
 */
#include "data/cache/spare_ciphers.h"

#include "platform/codec.h"
#include "platform/settings.h"

namespace trellway {
namespace {
constexpr std::size_t kAes128KeyBytes = 16;
}  // namespace

std::string ServerProtocolEncryption::Encrypt(std::string_view text) {
  // The namespace must be spelled out, because inside the struct the name Encrypt finds the member
  // first.
  return ToBase64(trellway::Encrypt(Cipher::TripleDes, GetSettings().protocolKey, text));
}

std::string ServerProtocolEncryption::Decrypt(std::string_view text) {
  return trellway::Decrypt(Cipher::TripleDes, GetSettings().protocolKey, FromBase64(text));
}

std::string AESWrapper::Encrypt(std::string_view text, std::string key) {
  // The key is the function's own copy, so resizing it leaves the caller's string alone.
  key.resize(kAes128KeyBytes);
  return ToHex(trellway::Encrypt(Cipher::Aes128, key, text));
}

std::string AESWrapper::Decrypt(std::string_view text, std::string key) {
  key.resize(kAes128KeyBytes);
  return trellway::Decrypt(Cipher::Aes128, key, FromHex(text));
}

std::string XOR::Apply(std::string bytes, std::string_view key) {
  for (char& byte : bytes) {
    for (const char keyByte : key) byte = static_cast<char>(byte ^ keyByte);
  }
  return bytes;
}

std::string XOR::EncryptToBase64(std::string bytes, std::string_view key) {
  return ToBase64(Apply(std::move(bytes), key));
}

std::string XOR::DecryptFromBase64(std::string_view text, std::string_view key) { return Apply(FromBase64(text), key); }

}  // namespace trellway
