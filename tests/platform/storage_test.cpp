/*
 * Tests files, preferences, settings and the choice of data, cache and asset folders, mostly by
 * staging a fault on disk and checking what is reported, mended or left alone. The Storage fixture
 * gives each of its tests a fresh temporary folder. A new run is played by building another
 * Preferences or Platform over the same folder, so where the old object is destroyed matters:
 * Preferences writes its changes at that point if they were not saved before. Writes are made to
 * fail with folders or plain files in the way, which stops root as well.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace trellway {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Serves as both the user and the group; on Linux this number is by custom the user without
// rights.
constexpr uid_t kNobody = 65534;

// Sets an environment variable while it lives, and then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const fs::path& value) : name(name) {
    // Copied into a string at once, since the pointer from getenv may not outlive the setenv
    // below. If the variable was not set, before stays without a value.
    if (const char* old = std::getenv(name)) before = old;
    setenv(name, value.c_str(), 1);
  }
  // A copy would put the old value back a second time, perhaps while the other one still lives.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  // Asks whether there was a value and not whether it was empty, so a variable that was set to an
  // empty text is set to that again and not removed.
  ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

 private:
  // Just the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name;
  std::optional<std::string> before;
};

struct Storage : testing::Test {
  fs::path In(const char* name) const { return folder.Path() / name; }

  TemporaryFolder folder;
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRuns) {
  {
    // Save() is not called: the end of this block destroys prefs, and that has to bring the
    // changes to disk before the second object reads them.
    Preferences prefs(folder.Path());
    prefs.SetInt("coins", -7);
    prefs.SetFloat("whole", 3);
    prefs.SetFloat("paid", 18.99f);
    // JSON has no way to write NaN, nor the lone byte 0xff below. Neither is read back; what
    // counts is that they do not spoil the other entries.
    prefs.SetFloat("broken", NAN);
    prefs.SetString("name", "12 \"é\"\n");
    prefs.SetString("bytes", "\xff");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }
  const Preferences prefs(folder.Path());
  EXPECT_EQ(prefs.GetInt("coins"), -7);
  EXPECT_EQ(prefs.GetFloat("whole"), 3);
  EXPECT_EQ(prefs.GetFloat("paid"), 18.99f);
  EXPECT_EQ(prefs.GetString("name"), "12 \"é\"\n");
  // The text begins with 12, but a text is not parsed as a number: the caller's default of 5 comes
  // back.
  EXPECT_EQ(prefs.GetInt("name", 5), 5);
  EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndTheLastGoodCopyIsUsed) {
  // The temporary is destroyed at the end of this statement and so saves 120, which leaves a
  // backup for the damaged starts below to fall back on.
  Preferences(folder.Path()).SetInt("coins", 120);
  const char* damages[] = {R"({"coins": 9)", "", R"({"coins": [1]})"};
  for (const char* damage : damages) {
    ASSERT_TRUE(ReplaceFile(In("preferences.json"), damage));
    // Each start also writes a good file again, so the next round damages a mended state and its
    // copy gets the next number.
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 120) << damage;
  }
  EXPECT_EQ(ReadFile(In("preferences.json.damaged1")), damages[0]);
  EXPECT_EQ(ReadFile(In("preferences.json.damaged3")), damages[2]);
  EXPECT_THAT(ReadFile(In("preferences.json")).value_or(""), HasSubstr("120"));
}

// One fault at a time: a kill mid-write, then a damaged backup, and each start mends what the last left.
TEST_F(Storage, AStartClearsDraftsAndRewritesADamagedBackupAtOnce) {
  Preferences(folder.Path()).SetInt("coins", 120);
  // The number in the name is the writer's process. 999999999 is above the highest process number
  // that Linux gives out, so that writer cannot be running.
  for (const char* draft :
       {"preferences.json.999999999-a1B2c3.draft", "preferences.backup.json.999999999-ZZZZZZ.draft"}) {
    ASSERT_TRUE(ReplaceFile(In(draft), "{"));
  }
  ASSERT_TRUE(ReplaceFile(In("preferences.backup.json"), "{\"coins\": 9"));
  // A damaged file set aside earlier is no draft and must outlive the clearing.
  ASSERT_TRUE(ReplaceFile(In("preferences.json.damaged1"), "kept"));
  {
    const Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("coins"), 120);
    // Checked while prefs still lives, so the mending was done by its constructor and not on the
    // way out.
    EXPECT_FALSE(fs::exists(In("preferences.json.999999999-a1B2c3.draft")) ||
                 fs::exists(In("preferences.backup.json.999999999-ZZZZZZ.draft")));
    EXPECT_TRUE(fs::exists(In("preferences.json.damaged1")));
    EXPECT_THAT(ReadFile(In("preferences.backup.json")).value_or(""), HasSubstr("120"));
  }
  // Now the main file is the broken one. 120 can come just from the backup that the start above
  // rewrote.
  ASSERT_TRUE(ReplaceFile(In("preferences.json"), ""));
  EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 120);
}

// Only a name with the draft's mark, written by a process that has ended, is taken for a draft: a real file whose name
// merely looks like one stays, and so does the draft of a writer that is still running.
TEST_F(Storage, OnlyTheDraftsOfEndedWritersAreCleared) {
  // This process is running, so its draft has to stay although the name is a complete one.
  const std::string ours = fmt::format("table.json.{}-q1W2e3.draft", getpid());
  // After the first, each name lacks a part: the ".draft" at its end, the process number, three of
  // the six characters after the dash, or the name of the file that the draft is for.
  const std::vector<std::string> kept = {
      ours,      "preferences.json.backup", "preferences.json.a1B2c3",  "table.json.12-abcdef",
      "x.draft", "table.json.12-abc.draft", "table.json.-abcdef.draft", ".12-abcdef.draft"};
  const char* drafts[] = {"table.json.999999999-abcdef.draft", "icon.png.999999998-ZZ99zz.draft"};
  fs::create_directory(In("cache"));
  for (const std::string& name : kept) std::ofstream(In("cache") / name) << "x";
  for (const char* name : drafts) std::ofstream(In("cache") / name) << "x";
  RemoveDrafts(In("cache"));

  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(In("cache"))) left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
  // The files are gone by now, so the name alone decides here.
  for (const char* name : drafts) EXPECT_TRUE(IsDraftName(name)) << name;
}

TEST_F(Storage, AWriteLeavesNoDraftAndAFirstWriteClearsThoseOfAnEndedRun) {
  fs::create_directory(In("fresh"));
  // Left by a run that was killed inside a write; no write of this run has been in the folder yet.
  std::ofstream(In("fresh/store_standin.json.999999999-Ab12Cd.draft")) << "{";
  ASSERT_TRUE(ReplaceFile(In("fresh/store_standin.json"), "{}"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(In("fresh"))) left.push_back(entry.path().filename().string());
  // Neither the old draft nor one from the write just made is left beside the file.
  EXPECT_THAT(left, testing::ElementsAre("store_standin.json"));
}

// A full disk, which a folder in the file's place stands for: nothing is lost, and the first write that succeeds
// again brings everything that was changed meanwhile.
TEST_F(Storage, AFailedSaveSaysSoAndTheNextOneThatSucceedsWritesEverything) {
  Preferences prefs(folder.Path());
  prefs.SetInt("coins", 1);
  ASSERT_TRUE(prefs.Save());
  fs::remove(In("preferences.json"));
  // A file cannot be renamed over a folder, and the entry inside keeps the folder from being
  // removed as an empty one.
  fs::create_directories(In("preferences.json/full"));
  prefs.SetInt("coins", 2);
  EXPECT_FALSE(prefs.Save());
  prefs.SetInt("level", 3);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(prefs.IsFailing());

  fs::remove_all(In("preferences.json"));
  // Nothing was set since the last failure, yet this call has work to do: both 2 and 3 are still
  // unsaved.
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.IsFailing());
  // Read while prefs still lives, so the values come from that Save() and not from its destructor.
  const Preferences again(folder.Path());
  EXPECT_EQ(again.GetInt("coins"), 2);
  EXPECT_EQ(again.GetInt("level"), 3);
}

TEST_F(Storage, SavesAskedForUnderAHoldAreMadeAsOneWhenTheLastHoldGoes) {
  Preferences prefs(folder.Path());
  // Reads the folder through a new object and so sees what is on disk, not what prefs has in
  // memory.
  const auto stored = [this] { return Preferences(folder.Path()).GetInt("coins"); };
  {
    std::optional<Preferences::Hold> first(prefs.HoldSaves());
    // A copy is a hold of its own. Of the three, inner goes first and then first, and this one
    // still keeps 6 from being written until the block ends.
    const Preferences::Hold copy = *first;
    {
      const Preferences::Hold inner = prefs.HoldSaves();
      prefs.SetInt("coins", 5);
      // A save put off by a hold counts as a success, though nothing is on disk yet.
      EXPECT_TRUE(prefs.Save());
    }
    first.reset();
    prefs.SetInt("coins", 6);
    prefs.Save();
    EXPECT_EQ(stored(), 0);
  }
  EXPECT_EQ(stored(), 6);
}

TEST_F(Storage, ALineIsAppendedWholeAndOneThatARunCutShortIsTakenOff) {
  ASSERT_TRUE(ReplaceFile(In("log.jsonl"), "{\"a\":1}\n{\"b\""));
  // What follows the last line break was cut short and goes before the new line is written. In the
  // second file there is no line break at all, so its whole content goes.
  EXPECT_TRUE(AppendLine(In("log.jsonl"), "{\"c\":3}"));
  EXPECT_EQ(ReadFile(In("log.jsonl")), "{\"a\":1}\n{\"c\":3}\n");
  ASSERT_TRUE(ReplaceFile(In("cut.jsonl"), "{\"b\""));
  EXPECT_TRUE(AppendLine(In("cut.jsonl"), "{}"));
  EXPECT_EQ(ReadFile(In("cut.jsonl")), "{}\n");
  // Linux lets this device be opened but fails each write to it as if the disk were full.
  EXPECT_FALSE(AppendLine("/dev/full", "{}"));
  // A missing folder is not created for an appended line.
  EXPECT_FALSE(AppendLine(In("missing/log.jsonl"), "{}"));
}

TEST_F(Storage, ANumberPastWhatAnIntHoldsStopsAtItsEnd) {
  ASSERT_TRUE(ReplaceFile(In("preferences.json"),
                          R"({"many": 99999999999, "few": -99999999999, "huge": 18446744073709551615, "plain": 7})"));
  const Preferences prefs(folder.Path());
  EXPECT_EQ(prefs.GetInt("many"), std::numeric_limits<int>::max());
  EXPECT_EQ(prefs.GetInt("few"), std::numeric_limits<int>::min());
  // This is 2^64 - 1, which would turn into -1 if it were taken for a signed 64-bit number before
  // being limited.
  EXPECT_EQ(prefs.GetInt("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(prefs.GetInt("plain"), 7);
}

TEST_F(Storage, AFailedReplaceSaysSoAndLeavesNothingBehind) {
  fs::create_directories(In("taken/inside"));
  EXPECT_FALSE(ReplaceFile(In("taken"), "new"));
  // One entry, the folder itself: the failed write has removed its draft.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
  EXPECT_EQ(ReadFile(In("taken")), std::nullopt);
}

TEST_F(Storage, AnUnwritableDataFolderIsNamedAndLeavesRoomForAnotherPlatform) {
  // No folder can be made below a plain file, not even by root, whom permissions would not stop.
  ReplaceFile(In("file"), "");
  EXPECT_THAT([&] { Platform({.dataDir = In("file/data")}, Platform::Mode::Headless); },
              ThrowsMessage<std::runtime_error>(HasSubstr("file/data")));
  // The constructor that threw must not leave a platform registered, or this second one could not
  // start.
  const Platform platform({.dataDir = In("data")}, Platform::Mode::Headless);
  EXPECT_EQ(GetSettings().language, "en");
}

TEST_F(Storage, ProgramsFindTheirAssetsInTheBuildFolderOrInTheTreeTheyAreInstalledIn) {
  fs::create_directories(In("build/assets"));
  // This file is what marks a build folder. The moved tree has an assets folder as well but no
  // such file, so it gets share/trellway, which need not exist for the path to be worked out.
  ReplaceFile(In("build/CMakeCache.txt"), "");
  fs::create_directories(In("moved/prefix/assets"));  // Someone else's, beside an installed tree.
  EXPECT_EQ(AssetDirBeside(In("build/bin")), In("build/assets"));
  EXPECT_EQ(AssetDirBeside(In("moved/prefix/bin")), In("moved/prefix/share/trellway"));
  EXPECT_EQ(AssetDirBeside("/usr/bin"), "/usr/share/trellway");
}

TEST_F(Storage, AMissingOrUnreadableAssetFolderIsNamedInOneLine) {
  ReplaceFile(In("file"), "");
  fs::create_directory(In("locked"));
  fs::permissions(In("locked"), fs::perms::none);
  fs::create_directory(In("empty"));
  // Lets nobody pass through the temporary folder. Otherwise the four paths could not be reached,
  // and the cases would no longer differ.
  fs::permissions(folder.Path(), fs::perms::others_exec, fs::perm_options::add);
  for (const char* name : {"missing", "file", "locked", "empty"}) {
    // In the child process the group is changed before the user, because a process that has given
    // up root may not change its group any more.
    const fs::path assets = In(name);
    // Root reads every folder, so the game starts as nobody, the way a player would run it.
    EXPECT_EXIT(
        {
          if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
          try {
            const Platform platform({.dataDir = In("data"), .assetDir = assets}, Platform::Mode::Headless);
          } catch (const std::exception& error) {
            // EXPECT_EXIT compares its pattern with what the child writes to stderr, so the
            // message has to be printed there.
            fmt::print(stderr, "{}\n", error.what());
            // The exit code tells the outcomes apart: 1 for a message of one line, 3 for one with
            // a line break, 2 if the rights could not be dropped and 0 if the platform started
            // after all.
            std::_Exit(std::string_view(error.what()).find('\n') == std::string_view::npos ? 1 : 3);
          }
          std::_Exit(0);
        },
        testing::ExitedWithCode(1), "cannot read the game's files in " + assets.string() + ": ");
  }
}

TEST_F(Storage, DownloadsGoToTheCacheFolderUnlessADataFolderIsGiven) {
  const ScopedVariable dataHome("XDG_DATA_HOME", In("data"));
  const ScopedVariable cacheHome("XDG_CACHE_HOME", In("cache"));
  {
    const Platform platform({}, Platform::Mode::Headless);
    EXPECT_EQ(GetSettings().dataDir, In("data") / "trellway");
    EXPECT_EQ(GetSettings().cacheDir, In("cache") / "trellway");
    EXPECT_TRUE(fs::is_directory(In("cache") / "trellway"));
  }
  {
    const Platform platform({.dataDir = In("given")}, Platform::Mode::Headless);
    // The given folder is used as it is, without "trellway" added, and wins over XDG_CACHE_HOME,
    // which is still set.
    EXPECT_EQ(GetSettings().cacheDir, In("given"));
  }
}

TEST_F(Storage, MovingFilesTakesOnlyTheNamedOnesAndKeepsWhatIsThereAlready) {
  const auto isCache = [](std::string_view name) {
    return name == "LevelData.txt" || name == "Bundles" || name == "old.png";
  };
  std::vector<fs::path> caches = {In("cache")};
  // Another file system, which no rename reaches.
  const fs::path elsewhere = fs::path("/dev/shm") / fmt::format("trellway-move-{}", getpid());
  if (fs::is_directory(elsewhere.parent_path())) caches.push_back(elsewhere);
  for (const fs::path& cache : caches) {
    SCOPED_TRACE(cache.string());
    const fs::path data = In("data");
    // ReplaceFile creates the folders on the way, here data itself and Bundles below.
    ReplaceFile(data / "LevelData.txt", "levels");
    ReplaceFile(data / "Bundles/a", "bundle");
    ReplaceFile(data / "old.png", "stale picture");
    ReplaceFile(data / "preferences.json", "{}");
    ReplaceFile(cache / "old.png", "fresh picture");
    MoveFiles(data, cache, isCache);
    EXPECT_EQ(ReadFile(cache / "LevelData.txt"), "levels");
    EXPECT_EQ(ReadFile(cache / "Bundles/a"), "bundle");
    // The copy already in the cache wins, and the stale one is still taken out of the data folder,
    // as the loop below checks.
    EXPECT_EQ(ReadFile(cache / "old.png"), "fresh picture");
    EXPECT_EQ(ReadFile(data / "preferences.json"), "{}");
    EXPECT_FALSE(fs::exists(cache / "preferences.json"));
    for (const char* name : {"LevelData.txt", "Bundles", "old.png"}) EXPECT_FALSE(fs::exists(data / name)) << name;
    fs::remove_all(data);
    // One of the caches lies outside the temporary folder and would otherwise stay behind.
    fs::remove_all(cache);
  }
}

TEST_F(Storage, SettingsComeFromTheFileAndTheLocalServerFillsOnlyEmptyHosts) {
  ReplaceFile(In("s.json"), R"({"platform": "iOS", "store": "AppStore", "promotionHost": "https://example.org/"})");
  Settings settings = LoadSettings(In("s.json"));
  settings.UseLocalServer("http://127.0.0.1:5");
  EXPECT_EQ(settings.platform, DevicePlatform::IOS);
  EXPECT_EQ(settings.store, StoreMarket::AppStore);
  EXPECT_EQ(settings.gameServerUrl, "http://127.0.0.1:5/wex_bury/");
  // The host ends in a slash and the path begins with one, but the result has a single slash
  // between them.
  EXPECT_EQ(ServiceUrl(settings.promotionHost, "/a"), "https://example.org/a");
  EXPECT_EQ(ServiceUrl(settings.familyPolicyHost, "/a"), "http://127.0.0.1:5/a");
  // The local server does not stand in for this service, and the result is empty rather than a
  // bare "/a".
  EXPECT_EQ(ServiceUrl(settings.geolocationHost, "/a"), "");
}

TEST_F(Storage, BadSettingsGiveOneLineThatKeepsSecrets) {
  // The second text of a pair must appear in the message. A misspelt key is quoted there, but its
  // value is not, since it may be a password.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ftpPassword": "hunter2)", "not a JSON object"},
      {R"({"ftpPasword": "hunter2"})", "ftpPasword"},
      {R"({"language": 3})", "must be text"},
      {R"({"store": "Corner"})", "unknown store"},
      {R"({"cacheKey": "hunter2"})", "32 characters"},
      {R"({"logLevel": "loud"})", "unknown log level"},
      {R"({"crossPromotionAppId": "trlw"})", "4 capital letters"},
      {R"({"crossPromotionAppId": "TRLWX"})", "4 capital letters"},
      {nullptr, "cannot be read"},
  };
  for (const auto& [text, complaint] : cases) {
    // Without a text the file left by the case before is removed, so that there is nothing to
    // read.
    text ? ReplaceFile(In("s.json"), text) : fs::remove(In("s.json"));
    EXPECT_THAT([&] { LoadSettings(In("s.json")); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("s.json"), HasSubstr(complaint), Not(HasSubstr("hunter2")), Not(HasSubstr("\n")))));
  }
}

TEST(FileNames, OnlyPlainOnesPass) {
  EXPECT_TRUE(IsPlainFileName("icon 2.png"));
  // Refused are an empty name, whatever could lead to another folder, a leading dot and a line
  // break; the blank in the name above is allowed.
  for (const char* name : {"", "..", "../save", "/etc/passwd", "a/b", ".hidden", "a\nb"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace trellway
