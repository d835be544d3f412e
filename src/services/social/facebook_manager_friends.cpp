/*
 * Fills in the player's name, the friend lists and the profile pictures from the social network. A
 * name comes from the stored preferences when there is one, and otherwise from a query whose reply
 * is stored for next time. Friend lists are asked for on each call. Each picture request records a
 * reservation and starts its own routine; a shared flag makes the routines take turns, and the
 * reservation decides whether a finished picture is still shown.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/draw/graphic.h"
#include "platform/codec.h"
#include "platform/http.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/services/social.h"
#include "platform/settings.h"
#include "services/picture_cache.h"
#include "services/social/facebook_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

// How often a waiting picture routine looks at the loading flag again.
constexpr double kPicturePollSeconds = 0.1;

// For a request that is made behind the loading veil.
template <class Record>
auto Unveiling(Record (*read)(const SocialResult&), Owned<const Record&> callback) {
  // The record reaches the callback only when the reply was accepted, but the veil is hidden on
  // every outcome. These requests go straight to the network instead of through Query, which would
  // drop a bad reply and leave the veil up.
  return [read, callback = std::move(callback)](const SocialResult& result) {
    if (OutcomeOf(result) == SocialOutcome::Accepted) callback(read(result));
    UIManager::Instance()->HideLoading();
  };
}

}  // namespace

void FacebookManager::CallAPI_GetPlayerName(Owned<> callBack) {
  LoadName(Social().UserId(), "_FirstName", "first_name", FBName, std::move(callBack));
}

void FacebookManager::CallAPI_GetUserFullName(const std::string& fbID, Owned<> callBack) {
  LoadName(fbID, "_FullName", "name", FBFullName, std::move(callBack));
}

void FacebookManager::LoadName(const std::string& userId, const char* keySuffix, const char* member,
                               PerRun<std::string>& name, Owned<> done) {
  // The key is the id plus the suffix, so id 42 has its first name under 42_FirstName and its full
  // name under 42_FullName. The shared field is overwritten at once, and stays empty during the
  // query when nothing is stored.
  name = Prefs().GetString(userId + keySuffix);
  if (!name->empty()) return done();
  // The reply comes after this call has returned, so name may be held by reference only because
  // both callers pass a static member.
  Query(fmt::format("/me?fields={}", member), [=, &name](const SocialResult& result) {
    const std::string id = ReadText(result, "id");
    const std::string received = ReadText(result, member);
    if (id.empty() || received.empty()) return;
    Prefs().SetString(id + keySuffix, received);
    if (id == Social().UserId()) name = received;
    done();
  });
}

void FacebookManager::CallAPI_friends(Owned<const FB_Friends&> callback) {
  Query("/me/friends?fields=id,name,first_name,picture&offset=0&width=50&height=50&limit=1000",
        [callback = std::move(callback)](const SocialResult& result) { callback(ReadFriends(result)); });
}

void FacebookManager::CallAPI_invitable_friends(Owned<const FB_Friends&> callback) {
  Social().GraphGet("/me/invitable_friends?fields=id,name,first_name,picture&width=50&height=50&offset=0&limit=1000",
                    {this, Unveiling(ReadFriends, std::move(callback))});
}

void FacebookManager::CallAPI_friends_ForGameInfo(Owned<const std::string&> callback) {
  Query("/me/friends?fields=id,name,first_name,picture&offset=0&limit=1000",
        [callback = std::move(callback)](const SocialResult& result) {
          std::string ids;
          // The comma is added once the text has something in it: 12, 34 and 56 become 12,34,56.
          // With no friends the callback still runs, with empty text.
          for (const FB_Friends_Data& each : ReadFriends(result).data) ids += (ids.empty() ? "" : ",") + each.id;
          callback(ids);
        });
}

void FacebookManager::CallAPI_AppRequest(std::vector<std::string> friends, const std::string& title,
                                         const std::string& msg, int /*sendType*/, Owned<const FB_Request&> callback) {
  Social().AppRequest(title, msg, std::move(friends), {this, Unveiling(ReadRequest, std::move(callback))});
}

std::string FacebookManager::GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                           std::optional<int> height, const std::optional<std::string>& type) {
  // The query part is opened here, so every later piece can simply start with an ampersand. Id 42
  // with width 50 and no height gives /42/picture?g&width=50, and then the token.
  std::string path = fmt::format("/{}/picture?g", UrlEncode(facebookID));
  if (width) path += fmt::format("&width={}", *width);
  if (height) path += fmt::format("&height={}", *height);
  if (type) path += "&type=" + UrlEncode(*type);
  return ServiceUrl(GetSettings().socialGraphHost, path + "&access_token=" + UrlEncode(*fbAccessToken));
}

void FacebookManager::ReserveDownloadProfileImage(const std::string& fbID, const std::string& url,
                                                  SpriteGraphic* targetImage) {
  if (fbID.empty()) return;
  // The reservation must be in the list before the routine starts, because the routine loads
  // nothing for a target it does not find there.
  dicLoadProfileImages.emplace_back(targetImage);
  StartRoutine(DownloadProfileImage(fbID, url, targetImage));
}

void FacebookManager::CancelReserveDownloadProfileImage(const SpriteGraphic* targetImage) {
  // Entries whose graphic is gone are swept out too, so they do not pile up.
  std::erase_if(dicLoadProfileImages, [targetImage](const auto& each) { return !each || each.Get() == targetImage; });
}

bool FacebookManager::IsReserved(const SpriteGraphic* targetImage) const {
  // The null test comes first, since a target that is gone would otherwise match entries that are
  // gone as well.
  return targetImage && std::ranges::count(dicLoadProfileImages, targetImage, &Ref<SpriteGraphic>::Get) > 0;
}

// The arguments are taken by value because the routine outlives the call that started it. The
// target is a Ref so that its disappearance can be noticed between frames.
Routine FacebookManager::DownloadProfileImage(std::string fbID, std::string url, Ref<SpriteGraphic> targetImage) {
  while (isLoadingProfileImage) co_await Seconds(kPicturePollSeconds);
  const std::string fileName = fbID + ".jpg";
  if (IsReserved(targetImage) && PictureCache::Accepts(fileName)) {
    // Nothing suspends between the end of the wait and this line, so two waiting routines cannot
    // both get through.
    isLoadingProfileImage = true;
    Sprite picture = PictureCache::Load(fileName);
    if (!picture) {
      const HttpCall download = Http().Send(HttpRequest::Get(url));
      while (!download.IsDone()) co_await NextFrame();
      if (download.Reply().IsSuccess()) picture = DecodePicture(download.Reply().body);
      // Only a body that decoded as a picture is stored, so a bad download is tried again next
      // time instead of being served from the cache.
      if (picture) PictureCache::Store(fileName, download.Reply().body);
    }
    // The reservation is checked a second time because the download spans frames, in which the
    // target may have been cancelled or destroyed.
    if (picture && IsReserved(targetImage)) targetImage->sprite = picture;
    isLoadingProfileImage = false;
  }
  // This runs on the skipped path as well, so a file name the cache does not accept leaves no
  // reservation behind.
  CancelReserveDownloadProfileImage(targetImage);
}

}  // namespace trellway
