/*
 * Checks ciphers against fixed texts, and encodings by undoing them. Round trips alone would miss
 * an error made alike in both directions, which the fixed cipher texts and the digest catch. Bad
 * input must end in CodecError, not in a partial result.
 */
#include "platform/codec.h"

#include <gmock/gmock.h>

namespace trellway {
namespace {

constexpr std::string_view kKey = "0123456789abcdefghijklmnopqrstuv";

// The expected texts are those of "openssl enc".
TEST(Codec, CiphersAgreeWithAnotherTool) {
  // At 17 bytes it is one over an AES block, so padding is exercised: 32 bytes come out of AES,
  // and 24 out of the 8-byte blocks of triple DES.
  constexpr char kPlain[] = "sweet tooth, 17 b";
  const std::tuple<Cipher, size_t, const char*> cases[] = {
      {Cipher::Aes128, 16, "laCAQG3hE2udOP9M3o/X2Y3V28ecB2DfXW3d+2RWIkg="},
      {Cipher::Aes256, 32, "/8tbc6hPVoGDzPIwHY+iTLC9VNwv6ezTJNvmTsTdrZ8="},
      {Cipher::TripleDes, 24, "njPObV/w0O0ZkHh80Jum3/PtzIgJq9l0"},
  };
  for (const auto& [cipher, keyBytes, expected] : cases) {
    EXPECT_EQ(ToBase64(Encrypt(cipher, kKey.substr(0, keyBytes), kPlain)), expected);
    EXPECT_EQ(Decrypt(cipher, kKey.substr(0, keyBytes), FromBase64(expected)), kPlain);
  }
}

TEST(Codec, EncodingsRoundTripAtEveryPaddingAndAcrossChunks) {
  // Sizes 0 to 3 meet each Base64 remainder, including none.
  for (const size_t size : {0, 1, 2, 3, 100'000}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * i % 251);
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(FromHex(ToHex(bytes)), bytes);
    EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
  }
  EXPECT_THAT(Sha256Hex("abc"), testing::StartsWith("ba7816bf8f01cfea"));
}

TEST(Codec, MalformedInputThrows) {
  for (const char* text : {"abc", "ab=c", "a===", "====", "ab!d", " abcd   "}) {
    EXPECT_THROW(FromBase64(text), CodecError) << text;
  }
  for (const char* text : {"a", "0g", "-1"}) EXPECT_THROW(FromHex(text), CodecError) << text;
  const std::string packed = Gzip("some text");
  // The last one lacks only the final byte of the gzip trailer.
  for (const std::string& bytes : {std::string(), std::string("plain"), packed.substr(0, packed.size() - 1)}) {
    EXPECT_THROW(Gunzip(bytes), CodecError);
  }
  EXPECT_THROW(Encrypt(Cipher::Aes256, "short", "text"), CodecError);
  EXPECT_THROW(Decrypt(Cipher::Aes256, kKey, "not a block"), CodecError);
  // Exactly one block long, so the length passes and the padding has to give it away.
  EXPECT_THROW(Decrypt(Cipher::Aes256, kKey, "sixteen bad byte"), CodecError);
}

}  // namespace
}  // namespace trellway
