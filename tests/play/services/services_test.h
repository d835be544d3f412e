// ServicesTest: the game with an eye on the events and requests that leave it.
#pragma once

#include <map>

#include "platform/platform.h"
#include "services/analytics/app_event_manager.h"
#include "support/game_test.h"

namespace trellway {

inline AppEventManager& Events() { return *AppEventManager::Instance(); }

class ServicesTest : public GameTest {
 protected:
  static std::vector<AppEvent> TakeEvents() { return Platform::Current().social.analytics.Take(); }

  static std::vector<std::string> NamesOf(const std::vector<AppEvent>& events) {
    std::vector<std::string> names;
    for (const AppEvent& event : events) names.push_back(event.name);
    return names;
  }

  // Expects these parameters among the event's.
  static void ExpectParams(const AppEvent& event, const std::map<std::string, AppEvent::Parameter>& expected) {
    EXPECT_THAT(event.params, testing::IsSupersetOf(expected)) << event.ToJson();
  }

  // Records this run's requests, and answers those whose address ends in a key of `replies`.
  void WatchRequests() {
    Game();
    requests.clear();
    Platform::Current().http.intercept = [this](const HttpRequest& request) -> std::optional<HttpReply> {
      requests.push_back(request);
      for (const auto& [ending, body] : replies) {
        if (request.url.ends_with(ending)) return HttpReply{.body = body};
      }
      return std::nullopt;
    };
  }

  std::vector<HttpRequest> RequestsTo(std::string_view part) const {
    std::vector<HttpRequest> found = requests;
    std::erase_if(found, [part](const HttpRequest& request) { return request.url.find(part) == std::string::npos; });
    return found;
  }

  std::map<std::string, std::string> replies;
  std::vector<HttpRequest> requests;
};

}  // namespace trellway
