// The social network: sign-in, graph requests, dialogs, payments and the app events that analytics are sent as.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/event.h"

namespace trellway {

struct SocialResult {
  std::string raw;    // The reply as JSON text. A cancel holds the member "cancelled", a refusal "error".
  std::string error;  // Set when the service could not be asked at all.
  bool cancelled = false;
};

struct AppEvent {
  using Parameter = std::variant<std::string, std::int64_t, double>;

  // {"name":…,"value":…,"params":{…}} on one line.
  std::string ToJson() const;

  std::string name;
  std::optional<double> value;
  std::map<std::string, Parameter> params;
};

class SocialService {
 public:
  using Callback = Owned<const SocialResult&>;

  virtual ~SocialService() = default;

  virtual void Initialize(Owned<> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  // No permissions asks for the default ones.
  virtual void LogIn(std::vector<std::string> permissions, Callback done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;  // Empty while signed out, as is the user id.
  virtual std::string UserId() const = 0;

  virtual void GraphGet(const std::string& query, Callback done) = 0;
  virtual void GraphPost(const std::string& query, Callback done) = 0;
  virtual void AppRequest(const std::string& title, const std::string& message, std::vector<std::string> recipients,
                          Callback done) = 0;
  virtual void Pay(const std::string& productId, const std::string& action, int quantity, Callback done) = 0;

  virtual void LogAppEvent(AppEvent event) = 0;
};

SocialService& Social();

}  // namespace trellway
