// Feeds arbitrary bytes to the game as each kind of reply, and as each cache file, both as they are and enciphered.
#include <cstdlib>
#include <fstream>

#include "data/cache/data_encryption.h"
#include "data/cache/local_data_manager.h"
#include "data/net/responses.h"
#include "data/net/web_command.h"
#include "data/resources/asset_bundle.h"
#include "data/server_data_table.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace trellway {
namespace {

// Has no shipped tables, which would only slow every run down.
struct BareDevice {
  BareDevice() { platform.settings.assetDir = folder.Path(); }

  // Declared before the platform, which takes its path: members are built in this order and
  // destroyed in reverse, so the folder outlives its user.
  TemporaryFolder folder;
  Platform platform{{.dataDir = folder.Path(), .logLevel = "off"}, Platform::Mode::Headless};
};

// Drives a command by hand, without a connection: UnPack reads the body and Complete passes the
// result on. The owner is declared first so that it is still alive when the handler is called.
template <class Response>
void Receive(std::string_view body, std::function<void(const Response*)> handler = [](const Response*) {}) {
  const Entity owner;
  const auto command = WebCommand<Response>::MakeForm("any", ReqPacketBase(), {&owner, std::move(handler)});
  command->UnPack(body);
  command->Complete();
}

void ReceiveAsEveryReply(std::string_view body) {
  Receive<ResPacketCheckTableVersion>(body);
  Receive<ResPacketUserCSReward>(body);
  Receive<ResPacketLoadGameData>(body);
  Receive<ResPacketLoadMapData>(body);
  Receive<ResPacketLanguage>(body);
  Receive<ResPacketLevelStartLog>(body);
  // These handlers take the parsed reply further, into the user's data and the tables, so that the
  // bytes are tried there as well.
  Receive<ResPacketLoadUserData>(body, [](const auto* res) {
    if (res && res->f_USER_DATA) res->f_USER_DATA->LoadData();
  });
  Receive<ResPacketLoadGameTable>(body, [](const auto* res) { ServerDataTable::Instance()->SetTable(res); });
  ServerDataTable::Instance()->LoadTableFromLocalFile();
  BundleManifest::FromBundle(body);
}

void ReadAsEveryCacheFile(std::string_view content) {
  for (const char* file : {"TableVersion.txt", "SpecCoin.txt", "Option.txt", "Event.txt", "EventReward.txt",
                           "LevelData.txt", "MapData.txt"}) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the readers below open it.
    std::ofstream(GetSettings().dataDir / file) << content;
  }
  LocalDataManager::GetTableVersion();
  ServerDataTable::Instance()->InitTable();
  ServerDataTable::Instance()->LoadTableFromLocalFile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first input, and kept for later ones; the world is new for each.
  static BareDevice device;
  const World world;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReceiveAsEveryReply(bytes);
  ReadAsEveryCacheFile(bytes);
  // Enciphered first, so that the bytes come through decryption intact and reach the parsers
  // behind it.
  ReadAsEveryCacheFile(DataEncryption::EncryptString(bytes));
  // Makes a counted failure a crash that the fuzzer notices: bad input has to be turned down
  // without one.
  if (FailureCount() > 0) std::abort();
  return 0;
}

}  // namespace trellway
