#include "services/diagnostics/log_reporter_to_parse.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/player_data_manager.h"
#include "engine/diagnostics/exception_watch.h"
#include "platform/http.h"
#include "platform/services/device.h"
#include "platform/settings.h"
#include "services/global_setting.h"

namespace trellway {

std::string LogJson::ToJson() const {
  const nlohmann::json record = {{"AppName", AppName},
                                 {"AppVersion", AppVersion},
                                 {"CCID", CCID},
                                 {"Device", Device},
                                 {"DeviceUniqueKey", DeviceUniqueKey},
                                 {"ExceptionLog", ExceptionLog},
                                 {"OS", OS},
                                 {"UID", UID},
                                 {"UserName", UserName}};
  return record.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
}

LogReporterToParse* LogReporterToParse::instance() {
  if (!s_instance) s_instance = Object::Create("LogReport")->Add<LogReporterToParse>();
  return s_instance;
}

void LogReporterToParse::Awake() {
  OnExceptionCaught().Add(this, [this](std::string_view message, std::string_view where) {
    CaptureLog(message, where, MessageType::Exception);
  });
  const DeviceInfo& device = Device().Info();
  logJson.AppName = "Trellway";
  logJson.AppVersion = GlobalSetting::ConfigData->AppVersion;
  logJson.Device = device.model + ":" + device.name;
  logJson.DeviceUniqueKey = PlayerDataManager::GetDeviceID();
  logJson.OS = device.operatingSystem;
}

void LogReporterToParse::SetUserInfo(std::string uid, std::string userName) {
  logJson.UID = std::move(uid);
  logJson.UserName = std::move(userName);
}

void LogReporterToParse::CaptureLog(std::string_view condition, std::string_view stacktrace, MessageType type) {
  if (type != MessageType::Exception) return;
  logJson.ExceptionLog = fmt::format("Exception {}\n{}", condition, stacktrace);
  const Settings& settings = GetSettings();
  HttpRequest post =
      HttpRequest::PostJson(ServiceUrl(settings.crashReportHost, "/1/classes/CrashReport"), logJson.ToJson());
  post.headers.emplace_back("X-Parse-Application-Id", settings.crashReportAppId);
  post.headers.emplace_back("X-Parse-REST-API-Key", settings.crashReportApiKey);
  Http().Send(std::move(post));
}

}  // namespace trellway
