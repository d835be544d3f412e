// Runs the built programs themselves.
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/files.h"

namespace trellway {
namespace {

using testing::HasSubstr;

// Each run goes through the shell in a scratch folder, with its input, output and errors kept in
// files there.
class CommandLineTest : public testing::Test {
 protected:
  struct Outcome {
    int status = 0;
    std::string out;
    std::string error;
  };

  // In a scratch folder, with no display.
  Outcome Run(std::string_view program, std::string_view arguments, std::string_view input = "") const {
    Write("in", input);
    // The redirections apply after the change of folder, so the three file names are relative to
    // it. Pointing the XDG folders there keeps a run away from the user's own data. The arguments
    // stand unquoted so that the shell splits them, which means that they must not contain
    // characters special to it.
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=\"$PWD\" "
        "XDG_DATA_HOME=\"$PWD\" "
        "'{}/{}' {} <in >out 2>error",
        folder.Path().string(), (DefaultAssetDir().parent_path() / "bin").string(), program, arguments);
    const int status = std::system(command.c_str());
    // The call returns a wait status, not an exit code, so the code has to be extracted. The shell
    // creates both output files through the redirections, even if the program writes nothing.
    return {WEXITSTATUS(status), *ReadFile(folder.Path() / "out"), *ReadFile(folder.Path() / "error")};
  }

  void Write(std::string_view name, std::string_view text) const { ReplaceFile(folder.Path() / name, text); }

  TemporaryFolder folder;
};

TEST_F(CommandLineTest, ARunThatCannotStartSaysWhyInOneLine) {
  // Serves twice: as settings that do not parse, and as a plain file in the place of a parent
  // folder, under which no data folder can be made.
  Write("broken.json", "{");
  Write("unpacked.json", R"({"assetDir": "missing/assets"})");
  // Each row gives the program, its arguments and a part of the expected message. Several sit just
  // past an edge: 18446744073709551616 is 2 to the 64th, one more than an unsigned 64-bit seed
  // holds, and +14:01 is a minute beyond the last offset. At +14:00 the last second of 9999 falls
  // in the year 10000 by local time. The host localhost.example.org only begins like a loopback
  // name and must be refused.
  const std::array<std::string_view, 3> cases[] = {
      {"trellway-drive", "--colour red", "--colour"},
      {"trellway-drive", "--seed many", "--seed"},
      {"trellway-drive", "--seed", "--seed"},
      {"trellway-drive", "--now 2026-02-30", "2026-02-30"},
      {"trellway-drive", "--server ftp://host", "ftp://host"},
      {"trellway-drive", "--pref CCC", "KEY=VALUE"},
      {"trellway-drive", "--editor --test-tool", "--test-tool"},
      {"trellway-drive", "--settings missing.json", "missing.json"},
      {"trellway-drive", "--settings broken.json", "broken.json"},
      {"trellway-drive", "--data-dir broken.json/data", "broken.json/data"},
      {"trellway-drive", "--settings unpacked.json", "missing/assets: No such file"},
      {"trellway", "--pref CCC=9", "--pref"},
      {"trellway", "--data-dir broken.json/data", "broken.json/data"},
      {"trellway", "--settings unpacked.json", "missing/assets: No such file"},
      {"trellway", "--server off", "no display"},
      {"trellway-drive", "--lang xx", "\"xx\" is none of the game's languages: en, ko, ja,"},
      {"trellway-drive", "--lang ../../etc", "\"../../etc\" is none of the game's languages"},
      {"trellway-drive", "--settings language.json", "\"language\" \"sv\" is none of the game's languages"},
      {"trellway", "--lang xx", "is none of the game's languages"},
      {"trellway-drive", "--server http://example.org/", "http one on this machine's loopback"},
      {"trellway-drive", "--server http://localhost.example.org/", "loopback"},
      {"trellway-drive", "--settings ftp.json", "\"gameServerUrl\" must be an https address, or an http one"},
      {"trellway-drive", "--settings plain.json", "\"gameServerUrl\" must be an https address"},
      {"trellway-drive", "--settings unknown.json", "\"nosuchfield\" is no setting"},
      {"trellway-drive", "--seed 18446744073709551616", "from 0 to 18446744073709551615, not 18446744073709551616"},
      {"trellway-drive", "--seed -1", "not -1"},
      {"trellway-drive", "--zone +25:00", "from -12:00 to +14:00"},
      {"trellway-drive", "--zone +09:60", "+09:60"},
      {"trellway-drive", "--zone -99:99", "-99:99"},
      {"trellway-drive", "--zone +14:01", "+14:01"},
      {"trellway-drive", "--now 2026-10-31T18:00+99:99", "+99:99"},
      {"trellway-drive", "--now 9999-12-31T23:59:59Z --zone +14:00", "which the save can hold"},
      {"trellway-drive", "--now 0001-01-01", "which the save can hold"},
      {"trellway-server", "--colour red", "--colour"},
      {"trellway-server", "--port 99999", "99999"},
      {"trellway-server", "--port many", "many"},
      {"trellway-server", "--age-gate 0", "0 not in {1,3}"},
      {"trellway-server", "--age-gate 2", "2 not in {1,3}"},
  };
  // The table above merely names these files; they have to exist before the loop runs.
  Write("language.json", R"({"language": "sv"})");
  Write("ftp.json", R"({"gameServerUrl": "ftp://x"})");
  Write("plain.json", R"({"gameServerUrl": "http://example.org/wex_bury/"})");
  Write("unknown.json", R"({"nosuchfield": 1})");
  for (const auto& [program, arguments, reason] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", program, arguments));
    const Outcome outcome = Run(program, arguments);
    EXPECT_EQ(outcome.status, EXIT_FAILURE);
    EXPECT_THAT(outcome.error, testing::StartsWith(fmt::format("{}: ", program)));
    EXPECT_THAT(outcome.error, HasSubstr(reason));
    // One line break means one line of reason, with no usage text or trace after it.
    EXPECT_EQ(std::ranges::count(outcome.error, '\n'), 1) << outcome.error;
    // Replies go to the standard output, so a run that never started must leave it empty.
    EXPECT_EQ(outcome.out, "");
  }
}

TEST_F(CommandLineTest, EachProgramNamesItsVersionAndBuild) {
  for (const char* program : {"trellway", "trellway-server", "trellway-drive"}) {
    const Outcome outcome = Run(program, "--version");
    EXPECT_EQ(outcome.status, EXIT_SUCCESS) << program;
    // The pattern must match the whole output, including the final line break, so nothing may be
    // printed beside the version line.
    EXPECT_THAT(outcome.out, testing::MatchesRegex(
                                 fmt::format("{} [0-9]+\\.[0-9]+\\.[0-9]+ \\(build [0-9]+, [0-9a-f]+\\)\n", program)));
    EXPECT_EQ(outcome.error, "");
  }
}

// The accepted side of the limits: the seed is 2 to the 64th less 1, and the late date moved by
// +14:00 is still in the year 9999. Plain http passes here because the address is a loopback one.
// A language is taken both as zh-TW and as pt_BR.
TEST_F(CommandLineTest, TheEdgesOfEachRangeAreTaken) {
  Write("local.json", R"({"gameServerUrl": "http://127.0.0.1:9/wex_bury/", "language": "pt_BR"})");
  const Outcome outcome =
      Run("trellway-drive",
          "--seed 18446744073709551615 --now 9998-12-31T23:59:59Z --zone +14:00 --lang zh-TW --settings local.json",
          "pref CCC\nclose\n");
  // The preference was never set, so its value is null and not an error.
  EXPECT_EQ(outcome.out, "{\"ok\":true,\"value\":null}\n{\"ok\":true,\"closed\":true}\n") << outcome.error;
  EXPECT_EQ(Run("trellway-drive", "--zone -12:00 --now 0002-01-01 --server https://127.0.0.1:9/", "close\n").status,
            EXIT_SUCCESS);
}

// Four lines go in and three answers come out, as the blank line gets none. The last line has no
// line break and must still be run. A refused command does not change the exit status.
TEST_F(CommandLineTest, TheDriverAnswersEachLineAndOutlivesARefusedOne) {
  const Outcome outcome = Run("trellway-drive", "--server off --pref CCC=12", "dance\n\npref CCC\nclose");
  EXPECT_EQ(outcome.status, EXIT_SUCCESS);
  EXPECT_EQ(outcome.out, R"({"ok":false,"error":"unknown command \"dance\""}
{"ok":true,"value":12}
{"ok":true,"closed":true}
)");
}

TEST_F(CommandLineTest, TheSameSeedAndCommandsGiveTheSameOutput) {
  constexpr std::string_view kCommands = "play 2\nbot 2\nmonkey 30\nstate\nui\nevents\n";
  const Outcome first = Run("trellway-drive", "--seed 7", kCommands);
  // Guards the comparisons below: two runs that refused the same commands would also give equal
  // output.
  EXPECT_THAT(first.out, testing::Not(HasSubstr(R"("ok":false)")));
  EXPECT_EQ(Run("trellway-drive", "--seed 7", kCommands).out, first.out);
  // Shows that the seed reaches the game; output that ignored it would pass the check above.
  EXPECT_NE(Run("trellway-drive", "--seed 8", kCommands).out, first.out);
}

TEST_F(CommandLineTest, ACountedFailureFailsTheRun) {
  // Everything is there but the sounds.
  for (const auto& entry : std::filesystem::directory_iterator(DefaultAssetDir())) {
    const auto name = entry.path().filename();
    // Links stand in for copies, so the program sees a complete asset folder except for the one
    // entry left out.
    if (name != "audio") std::filesystem::create_symlink(entry.path(), folder.Path() / name);
  }
  // The dot means the scratch folder, where both the links and this file are.
  Write("settings.json", R"({"assetDir":"."})");
  const Outcome outcome = Run("trellway-drive", "--server off --settings settings.json", "settle\n");
  // The command itself is answered as a success; the failure shows only in the error output and
  // the exit status.
  EXPECT_EQ(outcome.out, "{\"ok\":true}\n");
  EXPECT_THAT(outcome.error, HasSubstr("Failure: "));
  EXPECT_EQ(outcome.status, EXIT_FAILURE);
}

}  // namespace
}  // namespace trellway
