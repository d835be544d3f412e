// Where the game's files are, and reading and replacing them whole.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trellway {

// Where a program in this folder finds the game's files: "../assets" in a build folder, which CMakeCache.txt marks, and
// "../share/trellway" in an installed tree, wherever that was installed or moved to.
std::filesystem::path AssetDirBeside(const std::filesystem::path& programFolder);

// The asset folder of the running program.
std::filesystem::path DefaultAssetDir();

// "$XDG_DATA_HOME/trellway", or "~/.local/share/trellway".
std::filesystem::path DefaultDataDir();

// "$XDG_CACHE_HOME/trellway", or "~/.cache/trellway": what was downloaded and can be downloaded again.
std::filesystem::path DefaultCacheDir();

// Moves each file of `from` whose name `isMoved` accepts into `to`, and each such folder with all its files. A file
// that `to` holds already stays there, and the one in `from` goes. One that cannot be moved or copied stays where it
// is.
void MoveFiles(const std::filesystem::path& from, const std::filesystem::path& to,
               const std::function<bool(std::string_view name)>& isMoved);

// Creates the folder if need be. Throws std::runtime_error with one clear line when files cannot be made in it.
void EnsureWritableFolder(const std::filesystem::path& folder);

// The number of the build, which the build writes into the asset folder: a folder without it was never filled.
inline constexpr std::string_view kBuildStampFile = "buildversion.txt";

// Throws std::runtime_error with one clear line, naming the folder, when it is missing, cannot be read or holds no
// build of the game's files.
void EnsureReadableFolder(const std::filesystem::path& folder);

// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The rows of a tab-separated file, without blank lines and "#" comments; none when the file is missing.
std::vector<std::vector<std::string>> ReadTsv(const std::filesystem::path& file);

enum class Durability { Synced, Cached };

// Writes a draft beside the file, syncs and renames it, so that a reader finds the old or the new content and never a
// mix. Missing folders are made. Returns false, with the old content intact, when it fails. The first write into a
// folder clears the drafts that ended processes left there.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content,
                 Durability durability = Durability::Synced);

// Deletes the drafts in the folder that no running process is writing. A draft is named "NAME.PID-XXXXXX.draft", which
// no file that the game keeps is.
void RemoveDrafts(const std::filesystem::path& folder);
bool IsDraftName(std::string_view name);

// Adds a line to the end of the file, whole or not at all: a line that a full disk or an ended process cut short is
// taken off again. Returns false when nothing was added.
bool AppendLine(const std::filesystem::path& file, std::string_view line);

// Renames a damaged file to "NAME.damagedN", so that it can be looked into and a fresh one take its place.
void SetAside(const std::filesystem::path& file);

// Whether a name from outside can be joined to a folder without leaving it or hiding in it.
bool IsPlainFileName(std::string_view name);

// A fresh folder that is deleted with everything in it when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace trellway
