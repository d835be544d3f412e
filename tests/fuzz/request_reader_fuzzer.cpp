// Feeds arbitrary bytes to the local server's request reader, all at once and in pieces as a connection may bring
// them: the two must read the same requests, refuse alike, and never keep a body past the limit.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "server/form_decoding.h"
#include "server/request_guard.h"
#include "server/request_reader.h"

namespace trellway {
namespace {

constexpr int kPort = 8080;
constexpr std::size_t kMaxPiece = 64;

void Expect(bool condition) {
  if (!condition) std::abort();
}

// What the reader made of the bytes: each request as method, target and body, then a refusal's status if any.
std::vector<std::string> Read(std::string_view bytes, std::size_t piece) {
  RequestReader reader([](const IncomingRequest& head) { return GuardStatus(head, kPort); });
  std::vector<std::string> read;
  while (!bytes.empty()) {
    reader.Append(bytes.substr(0, piece));
    bytes.remove_prefix(std::min(piece, bytes.size()));
    for (RequestReader::Step step; (step = reader.Advance()) != RequestReader::Step::kMore;) {
      if (step == RequestReader::Step::kGoAhead) break;
      if (step == RequestReader::Step::kRefused) {
        Expect(reader.Status() >= 400 && reader.Status() < 600);
        read.push_back("refused " + std::to_string(reader.Status()));
        return read;
      }
      const bool tooLarge = step == RequestReader::Step::kTooLarge;
      const IncomingRequest request = reader.Take();
      Expect(request.body.size() <= RequestReader::kMaxBodyBytes && (!tooLarge || request.body.empty()));
      std::map<std::string, std::string> fields;
      ReadForm(request.body, fields);
      read.push_back(request.method + " " + request.target + " " + request.body);
      if (tooLarge) return read;
    }
  }
  return read;
}

}  // namespace
}  // namespace trellway

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % trellway::kMaxPiece;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  trellway::Expect(trellway::Read(bytes, bytes.size() + 1) == trellway::Read(bytes, piece));
  return 0;
}
