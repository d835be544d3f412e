/*
 * Reads the build's stamps from text resources and keeps each in a variable once it has text. The
 * two SVN getters cut their fields out of one resource through RevisionField; the others take a
 * whole resource. VersionLabel joins two of these stamps to the configured app version.
 */
#include "services/build_number.h"

#include <fmt/format.h>

#include "engine/per_run.h"
#include "services/global_setting.h"
#include "shell/util/text.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

// Empty also means "not read yet", so a stamp that is missing is looked up again on each call.
PerRun<std::string> svnVersion;
PerRun<std::string> svnBuildDate;
PerRun<std::string> jenkinsBuildVersion;
PerRun<std::string> gitLastHash;

std::string OnOneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r", ""), "\n", ""); }

// The text of the revision resource between `tag` and the next `terminator`, or its end.
std::string RevisionField(std::string_view tag, std::string_view terminator) {
  const std::string revision = Utils::GetResourcesStringFile("revision");
  const std::size_t found = revision.find(tag);
  if (found == std::string::npos) return {};
  const std::string_view rest = std::string_view(revision).substr(found + tag.size());
  // Without a terminator, find returns npos and the rest of the text is taken. OnOneLine returns
  // its own string, so no view of the local revision escapes.
  return OnOneLine(rest.substr(0, rest.find(terminator)));
}

}  // namespace

std::string BuildNumber::GetSVNRevision() {
  if (svnVersion->empty()) svnVersion = RevisionField("Last Changed Rev: ", "\n");
  return *svnVersion;
}

std::string BuildNumber::GetSVNRevisionDate() {
  if (svnBuildDate->empty()) {
    // Cutting at " +" drops the zone offset; the T then joins date and time as ISO 8601 wants. A
    // text that fails to parse leaves the stamp empty.
    const auto date = ParseIso8601(ReplaceAll(RevisionField("Last Changed Date: ", " +"), " ", "T"));
    if (date) svnBuildDate = FormatDateTime(*date);
  }
  return *svnBuildDate;
}

std::string BuildNumber::GetJenkinsBuildVersion() {
  if (jenkinsBuildVersion->empty()) jenkinsBuildVersion = OnOneLine(Utils::GetResourcesStringFile("buildversion"));
  return *jenkinsBuildVersion;
}

std::string BuildNumber::GetGitLashHash() {
  if (gitLastHash->empty()) gitLastHash = OnOneLine(Utils::GetResourcesStringFile("gitlasthash"));
  return *gitLastHash;
}

std::string BuildNumber::VersionLabel() {
  return fmt::format("Ver : {}-{}.{}", GlobalSetting::ConfigData->AppVersion, GetJenkinsBuildVersion(),
                     GetGitLashHash());
}

}  // namespace trellway
