/*
 * Enciphers and deciphers with the cache key from the settings; the string pair adds Base64 around
 * the byte pair.
 */
#include "data/cache/data_encryption.h"

#include "platform/codec.h"
#include "platform/settings.h"

namespace trellway {

std::string DataEncryption::EncryptString(std::string_view text) { return ToBase64(EncryptBytes(text)); }

std::string DataEncryption::DecryptString(std::string_view text) {
  // Empty text never reaches the cipher, so a table that is absent reads as empty instead of
  // throwing.
  return text.empty() ? std::string() : DecryptBytes(FromBase64(text));
}

std::string DataEncryption::EncryptBytes(std::string_view bytes) {
  return Encrypt(Cipher::Aes256, GetSettings().cacheKey, bytes);
}

std::string DataEncryption::DecryptBytes(std::string_view bytes) {
  return Decrypt(Cipher::Aes256, GetSettings().cacheKey, bytes);
}

}  // namespace trellway
