// The player's account on the social network: signing in and out, and the token that server requests carry.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/singleton.h"
#include "services/analytics/vocabulary.h"
#include "services/social/graph_records.h"

namespace trellway {

class SpriteGraphic;
enum class PurchaseFailureReason;

class FacebookManager : public MonoSingleton<FacebookManager> {
 public:
  // A run always starts signed out.
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // ---- Signing in (facebook_manager.cpp)
  // However it ends, it hides the loading veil.
  void CallFBLogin(FacebookLoginFromWhere fbLoginWhere);
  void CallFBLogout();
  // Initialises the network, once, and then signs in.
  void CallFBInit();
  // Takes the token over, or starts a sign-in when there is none.
  void OnInitComplete();

  void CheckPermissions_Init();
  void CheckPermissions_CallFBLogin();
  void GetPermission_PublishActions();
  void GetPermission_UserFriends(GetPermissionAccessedBy accessedBy);

  Routine waitSendAppEventPushRemoteNoti(std::string pushId, std::string title, std::string message,
                                         std::map<std::string, std::string> dict);

  // ---- Names, friends and pictures (facebook_manager_friends.cpp). Only a good reply reaches a callback.
  void CallAPI_GetPlayerName(Owned<> callBack = {});
  void CallAPI_GetUserFullName(const std::string& fbID, Owned<> callBack = {});
  void CallAPI_friends(Owned<const FB_Friends&> callback);
  void CallAPI_invitable_friends(Owned<const FB_Friends&> callback);
  // Gives the friends' ids, joined with commas.
  void CallAPI_friends_ForGameInfo(Owned<const std::string&> callback = {});
  void CallAPI_AppRequest(std::vector<std::string> friends, const std::string& title, const std::string& msg,
                          int sendType, Owned<const FB_Request&> callback);

  // Pictures are loaded one at a time.
  void ReserveDownloadProfileImage(const std::string& fbID, const std::string& url, SpriteGraphic* targetImage);
  void CancelReserveDownloadProfileImage(const SpriteGraphic* targetImage);
  // The address holds the token, so it must not be logged.
  static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width = {},
                                   std::optional<int> height = {}, const std::optional<std::string>& type = {});

  // ---- The network's own store (facebook_manager_payments.cpp)
  void PurchaseItem(const std::string& productID, Owned<> success, Owned<PurchaseFailureReason> fail);
  void CallbackProductList(const SocialResult& result);
  // Null for a product that is not in the list.
  const ProductInfo* GetProductInfo(const std::string& productID) const;
  std::string GetProductMoneyString(const std::string& productID) const;
  static void Consume(const SocialResult& result);
  static void Restore();

  static inline PerRun<std::string> fbAccessToken;  // Empty while signed out; never stored or logged.
  static inline PerRun<std::string> FBName;
  static inline PerRun<std::string> FBFullName;
  static inline PerRun<bool> IsFacebookLoginUserControl;

  bool IsLogin = false;
  bool IsInitTrying = false;
  bool Permission_User_Friends = false;
  bool Permission_Publish_Actions = false;

 private:
  using ResultHandler = std::function<void(const SocialResult&)>;

  void InitializeAndActivate();
  void LoginCallback(const SocialResult& result);
  void ReadPermissions(Action then);
  void AskPermission(std::string permission, Action report);
  void ReportFriendsPermission() const;

  // Asks the graph, and drops a reply that is not good.
  void Query(const std::string& query, ResultHandler handle);
  void LoadName(const std::string& userId, const char* keySuffix, const char* member, PerRun<std::string>& name,
                Owned<> done);
  Routine DownloadProfileImage(std::string fbID, std::string url, Ref<SpriteGraphic> targetImage);
  bool IsReserved(const SpriteGraphic* targetImage) const;

  void CallbackInAppResult(const SocialResult& result);

  std::vector<Ref<SpriteGraphic>> dicLoadProfileImages;
  bool isLoadingProfileImage = false;

  std::vector<ProductInfo> _listProductInfo;
  std::string purchaseTargetProductID;
  Owned<> onPurchaseSuccess;
  Owned<PurchaseFailureReason> onPurchaseFail;
};

}  // namespace trellway
