#include "services/social/facebook_manager.h"

#include <utility>

#include "data/localizing_string_manager.h"
#include "platform/services/social.h"
#include "services/analytics/app_event_manager.h"
#include "services/analytics/app_event_parameters.h"
#include "services/device/android_native_utils.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr char kUserFriends[] = "user_friends";
constexpr char kPublishActions[] = "publish_actions";
constexpr double kPushReportDelay = 1;

GetPermissionActionType ResponseTo(bool granted) {
  return granted ? GetPermissionActionType::Response_Confirm : GetPermissionActionType::Response_Later;
}

}  // namespace

void FacebookManager::Awake() {
  MonoSingleton::Awake();
  fbAccessToken->clear();
  InitializeAndActivate();
}

void FacebookManager::OnApplicationPause(bool paused) {
  if (paused) return;
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    InitializeAndActivate();
  }
}

void FacebookManager::InitializeAndActivate() {
  Social().Initialize({this, [] { Social().ActivateApp(); }});
}

void FacebookManager::CallFBInit() {
  if (std::exchange(IsInitTrying, true)) return;
  IsFacebookLoginUserControl = false;
  Social().Initialize({this, [this] { OnInitComplete(); }});
}

void FacebookManager::CallFBLogin(FacebookLoginFromWhere fbLoginWhere) {
  IsFacebookLoginUserControl = true;
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.fbLoginWhere = fbLoginWhere;
  box.permissionUserFriends = Permission_User_Friends;
  box.permissionAccessedBy = GetPermissionAccessedBy::AcceptDialog;
  AppEventManager::Instance()->SendAppEventGetPermissionFriendList(GetPermissionActionType::Impression);
  Social().LogIn({}, {this, [this](const SocialResult& result) { LoginCallback(result); }});
}

void FacebookManager::LoginCallback(const SocialResult& result) {
  UIManager::Instance()->HideLoading();
  const SocialOutcome outcome = OutcomeOf(result);
  if (outcome == SocialOutcome::Refused) {
    PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonAlarm, LocalizingStringManager::Caption("Error"),
                                              LocalizingStringManager::Caption("Facebook login failed"));
  }
  if (outcome != SocialOutcome::Accepted) return;
  IsLogin = Social().IsLoggedIn();
  if (IsLogin) OnInitComplete();
}

void FacebookManager::OnInitComplete() {
  IsLogin = Social().IsLoggedIn();
  AppEventManager::m_TempBox->dateTimeLoadGame = Clock::Now();
  if (IsLogin) {
    AppEventManager::Instance()->RestartSessionTime();
    fbAccessToken = Social().AccessToken();
  } else {
    CallFBLogin(FacebookLoginFromWhere::ETC);
  }
  AndroidNativeUtils::CheckFBPushOpen();
}

void FacebookManager::CallFBLogout() {
  IsFacebookLoginUserControl = false;
  Social().LogOut();
  Permission_User_Friends = false;
  Permission_Publish_Actions = false;
  IsLogin = false;
  IsInitTrying = false;
  fbAccessToken->clear();
}

void FacebookManager::Query(const std::string& query, ResultHandler handle) {
  Social().GraphGet(query, {this, [handle = std::move(handle)](const SocialResult& result) {
                              if (OutcomeOf(result) == SocialOutcome::Accepted) handle(result);
                            }});
}

void FacebookManager::ReadPermissions(Action then) {
  Query("/me/permissions", [this, then = std::move(then)](const SocialResult& result) {
    if (GrantsPermission(result, kPublishActions)) Permission_Publish_Actions = true;
    if (GrantsPermission(result, kUserFriends)) Permission_User_Friends = true;
    then();
  });
}

void FacebookManager::CheckPermissions_Init() {
  ReadPermissions([this] {
    CallAPI_GetPlayerName();
    CallAPI_GetUserFullName(Social().UserId());
  });
}

void FacebookManager::CheckPermissions_CallFBLogin() {
  ReadPermissions([this] {
    ReportFriendsPermission();
    OnInitComplete();
  });
}

void FacebookManager::ReportFriendsPermission() const {
  if (AppEventManager::m_TempBox->permissionUserFriends) return;
  AppEventManager::Instance()->SendAppEventGetPermissionFriendList(ResponseTo(Permission_User_Friends));
}

void FacebookManager::AskPermission(std::string permission, Action report) {
  Social().LogIn({std::move(permission)}, {this, [this, report = std::move(report)](const SocialResult& result) {
                                             if (OutcomeOf(result) == SocialOutcome::Accepted) ReadPermissions(report);
                                             UIManager::Instance()->HideLoading();
                                           }});
}

void FacebookManager::GetPermission_PublishActions() {
  AppEventManager::m_TempBox->permissionPublishActions = Permission_Publish_Actions;
  AppEventManager::Instance()->SendAppEventGetPermissionPublish(GetPermissionActionType::Impression);
  AskPermission(kPublishActions, [this] {
    if (AppEventManager::m_TempBox->permissionPublishActions) return;
    AppEventManager::Instance()->SendAppEventGetPermissionPublish(ResponseTo(Permission_Publish_Actions));
  });
}

void FacebookManager::GetPermission_UserFriends(GetPermissionAccessedBy accessedBy) {
  AppEventManager::m_TempBox->permissionUserFriends = Permission_User_Friends;
  AppEventManager::m_TempBox->permissionAccessedBy = accessedBy;
  AppEventManager::Instance()->SendAppEventGetPermissionFriendList(GetPermissionActionType::Impression);
  AskPermission(kUserFriends, [this] { ReportFriendsPermission(); });
}

Routine FacebookManager::waitSendAppEventPushRemoteNoti(std::string pushId, std::string title, std::string message,
                                                        std::map<std::string, std::string> dict) {
  co_await Seconds(kPushReportDelay);
  AppEventManager::Instance()->SendAppEventPushRemoteNoti(pushId, title, message, dict);
}

}  // namespace trellway
