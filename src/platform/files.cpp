#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace trellway {
namespace fs = std::filesystem;
namespace {

// mkostemp's six letters after the file's own name.
constexpr std::size_t kDraftMarkLength = 6;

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
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

fs::path AssetDirBeside(const fs::path& programFolder) {
  const fs::path root = programFolder.parent_path();
  std::error_code ignored;
  return fs::exists(root / "CMakeCache.txt", ignored) ? root / "assets" : root / "share/trellway";
}

fs::path DefaultAssetDir() { return AssetDirBeside(fs::read_symlink("/proc/self/exe").parent_path()); }

fs::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "trellway";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("no data folder: set HOME or pass --data-dir");
  return fs::path(home) / ".local/share/trellway";
}

void EnsureWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), error.message()));
}

void EnsureReadableFolder(const fs::path& folder) {
  std::error_code error;
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0 || access(folder.c_str(), R_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (descriptor >= 0) close(descriptor);
  if (error)
    throw std::runtime_error(fmt::format("cannot read the game's files in {}: {}", folder.string(), error.message()));
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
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
    for (std::string cell; std::getline(cells, cell, '\t');) row.push_back(std::move(cell));
  }
  return rows;
}

bool ReplaceFile(const fs::path& file, std::string_view content, Durability durability) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  std::string draft = file.string() + "." + std::string(kDraftMarkLength, 'X');
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool sync = durability == Durability::Synced;
  const bool written = WriteAll(descriptor, content) && (!sync || fsync(descriptor) == 0);
  if (close(descriptor) != 0 || !written || std::rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  if (sync) SyncFolder(folder);
  return true;
}

void RemoveDrafts(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string prefix = file.filename().string() + ".";
  const auto isMark = [](unsigned char c) { return std::isalnum(c) != 0; };
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + kDraftMarkLength || !name.starts_with(prefix)) continue;
    if (!std::ranges::all_of(name.substr(prefix.size()), isMark) || !entry.is_regular_file(error)) continue;
    fs::remove(entry.path(), error);
  }
}

bool IsPlainFileName(std::string_view name) {
  const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isUnsafe);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = (fs::temp_directory_path() / "trellway-XXXXXX").string();
  if (!mkdtemp(name.data())) {
    throw std::runtime_error(fmt::format("cannot make a temporary folder: {}", std::strerror(errno)));
  }
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace trellway
