/*
 * Turns byte strings into other byte strings and keeps no state between calls. Encryption and
 * decryption share one routine over OpenSSL's EVP layer, and compression and decompression share
 * one loop over a zlib stream, which is handed the step function and flush mode to use. The
 * Base64, hexadecimal and URL functions stand on their own, though the SHA-256 digest goes out
 * through the hexadecimal one. Malformed input ends in a CodecError, not in a partial result.
 */
#include "platform/codec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#define ZLIB_CONST
#include <zlib.h>

namespace trellway {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 asks for the gzip wrapper.
constexpr int kDeflateMemoryLevel = 8;
// Tested after each chunk, so the output can pass it by at most one chunk before the stream is
// given up. The test sits in the shared loop and so bounds Gzip's output too.
constexpr size_t kMaxInflatedBytes = 64 << 20;
constexpr size_t kChunkBytes = 16 << 10;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

const EVP_CIPHER* Algorithm(Cipher cipher) {
  switch (cipher) {
    case Cipher::Aes128:
      return EVP_aes_128_ecb();
    case Cipher::Aes256:
      return EVP_aes_256_ecb();
    case Cipher::TripleDes:
      return EVP_des_ede3_ecb();
  }
  throw CodecError("unknown cipher");
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Transform(Cipher cipher, Direction direction, std::string_view key, std::string_view input) {
  const EVP_CIPHER* algorithm = Algorithm(cipher);
  // EVP takes a bare pointer and reads as many key bytes as the cipher needs, so a short key would
  // be read past its end.
  if (Length(key) != EVP_CIPHER_get_key_length(algorithm)) throw CodecError("the key has the wrong length");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds up to one block: 16 bytes of plain text become 32 under AES, and empty text
  // becomes one whole block.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // ECB takes no initialization vector, hence the null. The final step writes behind what the
  // update wrote and, when deciphering, checks the padding, which is where a wrong key or cut data
  // usually shows.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), algorithm, nullptr, In(key), nullptr, static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    throw CodecError("the data does not decipher");
  }
  output.resize(body + tail);
  return output;
}

// Runs a zlib stream over `input` to its end.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush) {
  stream.next_in = In(input);
  stream.avail_in = input.size();
  std::string output;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    // Growing the string may move it, so next_out is worked out afresh from total_out in each
    // round; the place in the input is kept by the stream itself.
    output.resize(stream.total_out + kChunkBytes);
    stream.next_out = Out(output) + stream.total_out;
    stream.avail_out = kChunkBytes;
    status = step(&stream, flush);
    // When the input ends too early, zlib can make no more progress and answers Z_BUF_ERROR, so a
    // truncated stream throws here and does not loop for ever.
    if (status != Z_OK && status != Z_STREAM_END) throw CodecError("the data is not a whole gzip stream");
    if (stream.total_out > kMaxInflatedBytes) throw CodecError("the gzip stream is too large");
  }
  output.resize(stream.total_out);
  return output;
}

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

}  // namespace

std::string Encrypt(Cipher cipher, std::string_view key, std::string_view plain) {
  return Transform(cipher, Direction::Encrypt, key, plain);
}

std::string Decrypt(Cipher cipher, std::string_view key, std::string_view enciphered) {
  return Transform(cipher, Direction::Decrypt, key, enciphered);
}

std::string ToBase64(std::string_view bytes) {
  // For 5 bytes this is (5 + 2) / 3 * 4 = 8 characters, plus one for the zero that EVP_EncodeBlock
  // writes at the end; the resize drops that zero again.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.empty()) return {};
  // "QUI=" has 3 digits and 1 padding character. OpenSSL decodes the padding as zero bits and
  // reports 3 bytes, of which the last resize keeps 2, "AB". For "====" npos + 1 wraps to 0, and
  // the padding of 4 is refused.
  const size_t digits = text.find_last_not_of('=') + 1;
  const size_t padding = text.size() - digits;
  std::string bytes(text.size() / 4 * 3, '\0');
  // OpenSSL would take padding in the middle, and skip blanks at either end.
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits ||
      EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) {
    throw CodecError("the text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string FromHex(std::string_view text) {
  if (text.size() % 2 != 0) throw CodecError("the text is not hexadecimal");
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // The parser stops at the first character that is no digit: "4g" ends one short and "zz" does
    // not start. The unsigned target rules out a minus sign.
    if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2) {
      throw CodecError("the text is not hexadecimal");
    }
  }
  return bytes;
}

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDeflateMemoryLevel, Z_DEFAULT_STRATEGY);
  // Frees zlib's own memory on each way out, also when the loop throws.
  const StreamCloser closer(&stream, deflateEnd);
  return Pump(stream, bytes, deflate, Z_FINISH);
}

std::string Gunzip(std::string_view compressed) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindowBits);
  const StreamCloser closer(&stream, inflateEnd);
  return Pump(stream, compressed, inflate, Z_NO_FLUSH);
}

std::string Sha256Hex(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return ToHex(digest);
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, because isalnum is undefined for negative values. The bytes of a UTF-8 letter are
  // escaped one by one, so 0xC3 becomes "%C3".
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

}  // namespace trellway
