// The stamps that the build left among the assets. One that is missing reads as empty.
#pragma once

#include <string>

namespace trellway {

struct BuildNumber {
  static std::string GetSVNRevision();
  static std::string GetSVNRevisionDate();
  static std::string GetJenkinsBuildVersion();
  static std::string GetGitLashHash();

  // Such as "Ver : 1.0.0-123.4f2a9c1".
  static std::string VersionLabel();
};

}  // namespace trellway
