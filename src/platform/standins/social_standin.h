// A social network with one local test account and one friend.
#pragma once

#include <set>

#include "platform/services/social.h"
#include "platform/standins/analytics_file.h"
#include "platform/standins/reachability_standin.h"

namespace trellway {

class SocialStandin : public SocialService {
 public:
  struct Script {
    // Refuse is a reply with an "error" member; Fail is no reply at all.
    enum class Answer { Accept, Cancel, Refuse, Fail, Garble };  // Garble: a reply that is no JSON.

    double delay = 0;
    Answer answer = Answer::Accept;
    std::map<std::string, std::string> graphReplies;  // JSON text by query, in place of the test account's.
  };

  SocialStandin(ReplyQueue& replies, const ReachabilityStandin& network, const std::filesystem::path& dataDir)
      : analytics(dataDir), replies(replies), network(network) {}

  // It is initialised at once, so that the first events of a run are not dropped.
  void Initialize(Owned<> done) override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override { ++activations; }

  void LogIn(std::vector<std::string> permissions, Callback done) override;
  void LogOut() override { granted.clear(); }
  bool IsLoggedIn() const override { return !granted.empty(); }
  std::string AccessToken() const override;
  std::string UserId() const override;

  void GraphGet(const std::string& query, Callback done) override;
  void GraphPost(const std::string& query, Callback done) override { GraphGet(query, std::move(done)); }
  void AppRequest(const std::string& title, const std::string& message, std::vector<std::string> recipients,
                  Callback done) override;
  void Pay(const std::string& productId, const std::string& action, int quantity, Callback done) override;

  void LogAppEvent(AppEvent event) override { analytics.Append(std::move(event)); }

  Script script;
  AnalyticsFile analytics;
  int activations = 0;

 private:
  // `accept` acts and gives the reply, unless the script or the network has another outcome.
  void Answer(Callback done, std::function<std::string()> accept);
  std::string GraphReply(const std::string& query) const;

  ReplyQueue& replies;
  const ReachabilityStandin& network;
  bool initialized = false;
  std::set<std::string> granted;
};

}  // namespace trellway
