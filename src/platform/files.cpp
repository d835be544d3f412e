/*
 * Finds the program's folders and reads, replaces, appends to and moves files so that a crash or a
 * full disk does little harm. Replacing goes through a draft in the same folder that is renamed
 * over the target. The draft's name carries the writer's process number, from which a later run
 * tells abandoned drafts from live ones. A set shared by the whole process remembers which folders
 * were swept, so the sweep comes before the first write into each. Most functions report failure
 * by their result; the folder checks throw instead, with a message fit for the user.
 */
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/diagnostics/log.h"

namespace trellway {
namespace fs = std::filesystem;
namespace {

// A draft is "NAME.PID-XXXXXX.draft": the writer's process, then mkostemps' six letters or digits.
constexpr std::string_view kDraftEnd = ".draft";
constexpr std::size_t kDraftLetters = 6;

// The system may take only part of the content at once, so the view shrinks by what was taken
// until it is empty. A call broken off by a signal is simply repeated.
bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

// A rename lasts through a power cut only once its folder is synced.
bool SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

// The process that was writing a draft; none for a name that is no draft.
std::optional<pid_t> DraftWriter(std::string_view name) {
  // "save.json.4711-aB3xY9.draft" loses its ending, then the six letters, then the dash; what
  // follows the last dot, 4711, is the writer. A dot at the very start would leave no file name,
  // and one at the very end no process number.
  if (!name.ends_with(kDraftEnd)) return std::nullopt;
  name.remove_suffix(kDraftEnd.size());
  const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0; };
  if (name.size() < kDraftLetters + 1 || !std::ranges::all_of(name.substr(name.size() - kDraftLetters), isLetter)) {
    return std::nullopt;
  }
  name.remove_suffix(kDraftLetters);
  if (!name.ends_with('-')) return std::nullopt;
  name.remove_suffix(1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  pid_t writer = 0;
  for (const char c : name.substr(dot + 1)) {
    if (!std::isdigit(static_cast<unsigned char>(c)) || writer > 1'000'000'000) return std::nullopt;
    writer = writer * 10 + (c - '0');
  }
  return writer;
}

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it does,
// under another user. A number that a new process has taken over also counts as running, which
// merely keeps an old draft longer.
bool IsRunning(pid_t process) { return process == getpid() || kill(process, 0) == 0 || errno == EPERM; }

// Whether the drafts of the folder were cleared in this run already; it is so from this call on.
bool WasCleared(const fs::path& folder) {
  static std::mutex guard;
  static std::set<fs::path> cleared;
  const std::scoped_lock lock(guard);
  // The insertion tells whether the path was new, so asking and marking are one step under the
  // lock, and two threads cannot both be told to sweep.
  return !cleared.insert(folder.lexically_normal()).second;
}

}  // namespace

fs::path AssetDirBeside(const fs::path& programFolder) {
  const fs::path root = programFolder.parent_path();
  std::error_code ignored;
  return fs::exists(root / "CMakeCache.txt", ignored) ? root / "assets" : root / "share/trellway";
}

// The link leads to the running binary itself, so the result does not depend on the working
// directory.
fs::path DefaultAssetDir() { return AssetDirBeside(fs::read_symlink("/proc/self/exe").parent_path()); }

namespace {

// The base-directory rule: an absolute $VARIABLE, or else a folder in the home folder.
fs::path UserFolder(const char* variable, const char* inHome, std::string_view what) {
  const char* base = std::getenv(variable);
  if (base && fs::path(base).is_absolute()) return fs::path(base) / "trellway";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error(fmt::format("no {} folder: set HOME or pass --data-dir", what));
  return fs::path(home) / inHome / "trellway";
}

// Renames, or copies and deletes across file systems. False, with the file where it was, when it could not.
bool MoveFile(const fs::path& file, const fs::path& destination) {
  std::error_code error;
  fs::rename(file, destination, error);
  if (!error) return true;
  const auto content = ReadFile(file);
  if (!content || !ReplaceFile(destination, *content, Durability::Cached)) return false;
  fs::remove(file, error);
  return true;
}

void MoveInto(const fs::path& entry, const fs::path& destination) {
  // The error codes are not looked at: an entry that fails stays where it is, and its neighbours
  // are still moved.
  std::error_code error;
  if (fs::is_directory(entry, error)) {
    for (const fs::directory_entry& inner : fs::directory_iterator(entry, error)) {
      MoveInto(inner.path(), destination / inner.path().filename());
    }
    fs::remove(entry, error);  // Only once it is empty.
  } else if (fs::exists(destination, error)) {
    fs::remove(entry, error);
  } else {
    fs::create_directories(destination.parent_path(), error);
    MoveFile(entry, destination);
  }
}

}  // namespace

fs::path DefaultDataDir() { return UserFolder("XDG_DATA_HOME", ".local/share", "data"); }

fs::path DefaultCacheDir() { return UserFolder("XDG_CACHE_HOME", ".cache", "cache"); }

void MoveFiles(const fs::path& from, const fs::path& to, const std::function<bool(std::string_view name)>& isMoved) {
  std::error_code error;
  // The entries are collected before the first is moved, since changing a folder during its
  // iteration may make entries show up or go missing. A missing source folder yields an empty
  // iteration, so nothing happens.
  std::vector<fs::path> moved;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    if (!entry.is_symlink(error) && isMoved(entry.path().filename().string())) moved.push_back(entry.path());
  }
  for (const fs::path& entry : moved) MoveInto(entry, to / entry.filename());
}

void EnsureWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // Creating a folder that exists already is no error, even when it is read-only, so the
  // permissions are asked for separately. Making a file needs both the right to write and the
  // right to search.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), error.message()));
}

void EnsureReadableFolder(const fs::path& folder) {
  std::error_code error;
  // O_DIRECTORY makes a plain file of that name fail as well. The error number is taken over
  // before the descriptor is closed, because closing could overwrite it.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0 || access(folder.c_str(), R_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (descriptor >= 0) close(descriptor);
  if (error)
    throw std::runtime_error(fmt::format("cannot read the game's files in {}: {}", folder.string(), error.message()));
  if (access((folder / kBuildStampFile).c_str(), R_OK) != 0) {
    throw std::runtime_error(fmt::format("cannot read the game's files in {}: it holds no {}, which the build writes",
                                         folder.string(), kBuildStampFile));
  }
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  // The buffer must be filled completely: a file that shrinks after it was measured gives nothing.
  // An empty file gives an empty string, which callers can tell from a missing one.
  std::string content(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

std::vector<std::vector<std::string>> ReadTsv(const fs::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    auto& row = rows.emplace_back();
    std::istringstream cells(line);
    // Rows can differ in length. "a\t\tb" gives three cells, the middle one empty, but a tab at
    // the end adds none, so "a\t" gives one.
    for (std::string cell; std::getline(cells, cell, '\t');) row.push_back(std::move(cell));
  }
  return rows;
}

bool ReplaceFile(const fs::path& file, std::string_view content, Durability durability) {
  // A bare file name has an empty parent path, which could be neither created nor opened; "."
  // stands in for it.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  if (!WasCleared(folder)) RemoveDrafts(folder);

  // Being in the target's own folder keeps the rename within one file system, where it is atomic.
  // mkostemps overwrites the X's in place, so afterwards this string holds the real name.
  std::string draft = fmt::format("{}.{}-{}{}", file.string(), getpid(), std::string(kDraftLetters, 'X'), kDraftEnd);
  const int descriptor = mkostemps(draft.data(), static_cast<int>(kDraftEnd.size()), O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool sync = durability == Durability::Synced;
  // The content has to be on the disk before the rename; otherwise a power cut could leave the
  // final name on an empty or partial file. Cached gives up that promise and saves the wait.
  const bool written = WriteAll(descriptor, content) && (!sync || fsync(descriptor) == 0);
  // Closing comes first in the condition so that the descriptor is released whatever happened
  // before, and an error reported only on closing still prevents the rename.
  if (close(descriptor) != 0 || !written || std::rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  // The new content is in place; only its lasting through a power cut is in doubt, and writing it again is harmless.
  return !sync || SyncFolder(folder);
}

bool IsDraftName(std::string_view name) { return DraftWriter(name).has_value(); }

void RemoveDrafts(const fs::path& folder) {
  // Marks the folder as swept, so a direct call also spares the next ReplaceFile there a sweep of
  // its own.
  WasCleared(folder);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
    const auto writer = DraftWriter(entry.path().filename().string());
    // A draft whose writer still runs may be about to be renamed, and deleting it would make that
    // write fail.
    if (!writer || IsRunning(*writer) || !entry.is_regular_file(error)) continue;
    fs::remove(entry.path(), error);
  }
}

bool AppendLine(const fs::path& file, std::string_view line) {
  // O_APPEND puts each write at the current end of the file, which after a cut below is the end of
  // the last whole line. Reading is needed to look at the last byte.
  const int descriptor = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  struct stat status{};
  bool added = fstat(descriptor, &status) == 0;
  off_t end = status.st_size;
  // What an earlier run left half-written goes, back to the last whole line.
  if (char last = '\n'; added && end > 0 && pread(descriptor, &last, 1, end - 1) == 1 && last != '\n') {
    const std::string content = ReadFile(file).value_or("");
    // With "a\nbc" the last newline is at 1, so the file is cut to 2 bytes and the new line starts
    // right after "a\n".
    const std::size_t lineEnd = content.rfind('\n');
    end = lineEnd == std::string::npos ? 0 : static_cast<off_t>(lineEnd + 1);
    added = ftruncate(descriptor, end) == 0;
  }
  // The newline goes out last, in the same buffer as the line, so a file that does not end in one
  // is known to hold a torn line.
  if (added && !WriteAll(descriptor, std::string(line) + '\n')) {
    added = false;
    if (ftruncate(descriptor, end) != 0) LogWarning("{} keeps a line cut short", file.string());
  }
  close(descriptor);
  return added;
}

void SetAside(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return;
  fs::path aside;
  // Takes the first free number, so earlier damaged copies are kept: with "x.damaged1" present,
  // the next is "x.damaged2".
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  LogWarning("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
}

bool IsPlainFileName(std::string_view name) {
  // Unsigned, so that the bytes of UTF-8 letters lie above the space and pass. The ban on a
  // leading dot below covers "." and ".." along with hidden names.
  const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isUnsafe);
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp fills in the X's in this very string, which is why the path is set only after it has
  // succeeded.
  std::string name = (fs::temp_directory_path() / "trellway-XXXXXX").string();
  if (!mkdtemp(name.data())) {
    throw std::runtime_error(fmt::format("cannot make a temporary folder: {}", std::strerror(errno)));
  }
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so whatever cannot be deleted is silently left behind.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace trellway
