// Uploads one file to an FTP server. It blocks until the transfer has ended, and does not say how.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trellway {

struct FtpUploader {
  static void Upload(const std::filesystem::path& filename, std::string_view server, std::string username,
                     std::string password, std::string_view initialPath);
  // To the server of the settings, with their credentials.
  static void Upload(const std::filesystem::path& filename, std::string_view initialPath);
};

}  // namespace trellway
