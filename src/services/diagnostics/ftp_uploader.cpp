#include "services/diagnostics/ftp_uploader.h"

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace trellway {

void FtpUploader::Upload(const std::filesystem::path& filename, std::string_view server, std::string username,
                         std::string password, std::string_view initialPath) {
  std::optional<std::string> content = ReadFile(filename);
  if (server.empty() || !content) return;
  const std::filesystem::path target = std::filesystem::path(initialPath) / UrlEncode(filename.filename().string());
  Http().SendAndWait({.url = "ftp://" + std::string(server) + "/" + target.string(),
                      .method = HttpRequest::Method::FtpUpload,
                      .body = std::move(*content),
                      .user = std::move(username),
                      .password = std::move(password)});
}

void FtpUploader::Upload(const std::filesystem::path& filename, std::string_view initialPath) {
  const Settings& settings = GetSettings();
  Upload(filename, settings.ftpServer, settings.ftpUser, settings.ftpPassword, initialPath);
}

}  // namespace trellway
