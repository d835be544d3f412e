// The crash reporter: once it exists, it posts every exception to the crash service of the settings.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace trellway {

struct LogJson {
  // Plain ASCII.
  std::string ToJson() const;

  std::string AppName;
  std::string AppVersion;
  std::string CCID;
  std::string Device;
  std::string DeviceUniqueKey;
  std::string ExceptionLog;
  std::string OS;
  std::string UID;
  std::string UserName;
};

class LogReporterToParse : public Component {
 public:
  enum class MessageType { Note, Warning, Error, Exception };

  static LogReporterToParse* instance();

  void Awake() override;

  void SetUserInfo(std::string uid, std::string userName);
  void SetUserInfo_Guest(std::string ccid) { logJson.CCID = std::move(ccid); }
  // Posts an exception, and passes over any other message.
  void CaptureLog(std::string_view condition, std::string_view stacktrace, MessageType type);

  void CreateObject() {}
  void SomethingReallyBadHappened() {}

 private:
  static inline Ref<LogReporterToParse> s_instance;

  LogJson logJson;
};

}  // namespace trellway
