// The maker's other services: the two that promote its titles, and the family policy.
#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "server/routes/routes.h"

namespace trellway {
namespace {

using nlohmann::json;

constexpr std::string_view kPicturePath = "/xpm/images/";

struct Title {
  int id;
  std::string_view code;
  std::string_view name;
  std::string_view pictures;  // Its files are <pictures>_icon.png and so on, from assets/promotion.
};

constexpr Title kPromoted{2, "FZWK", "Fizzwick Falls", "fizzwick"};
constexpr Title kListed{3, "PLMP", "Plumkin Peaks", "plumkin"};
constexpr std::array kTitles = {kPromoted, kListed};

std::string PictureName(const Title& title, std::string_view kind) {
  return fmt::format("{}_{}.png", title.pictures, kind);
}

std::string PictureFolder(const ServerContext& context) { return context.origin + std::string(kPicturePath); }

std::string Link(const ServerContext& context, const Title& title) {
  return fmt::format("{}/xpm/title?code={}", context.origin, title.code);
}

ServerReply PromotionInfo(ServerContext& context, const ServerRequest&) {
  return ServerReply::Json({{"show_on", 1},
                            {"data_version", {{"table_version", 1}}},
                            {"xpm_url", Link(context, kPromoted)},
                            {"xpm_image_info",
                             {{"app_id", kPromoted.id},
                              {"url", PictureFolder(context)},
                              {"icon_name", PictureName(kPromoted, "icon")},
                              {"banner_name", PictureName(kPromoted, "banner")},
                              {"front_popup_name", PictureName(kPromoted, "popup")}}}});
}

ServerReply BannerList(ServerContext& context, const ServerRequest&) {
  const json title = {{"destination_app", kListed.code},
                      {"store_url", Link(context, kListed)},
                      {"icon_url", PictureFolder(context) + PictureName(kListed, "icon")},
                      {"image_url", PictureFolder(context) + PictureName(kListed, "popup")}};
  return ServerReply::Json(json::array({title}));
}

ServerReply Picture(ServerContext& context, const ServerRequest& request) {
  const std::string name = request.path.substr(kPicturePath.size());
  auto bytes = IsPlainFileName(name) ? ReadFile(context.options.seedDir / "promotion" / name) : std::nullopt;
  if (!bytes) throw RequestError("No such picture", RequestError::kNotFound);
  return {.contentType = "image/png", .body = std::move(*bytes)};
}

// Where a promotion's link leads, in place of a store.
ServerReply TitlePage(ServerContext&, const ServerRequest& request) {
  const auto title = std::ranges::find(kTitles, request.Text("code"), &Title::code);
  if (title == kTitles.end()) throw RequestError("No such title", RequestError::kNotFound);
  return {
      .contentType = "text/html",
      .body = fmt::format(R"(<!DOCTYPE html><title>{0}</title><body style="text-align:center;font-family:sans-serif">)"
                          R"(<h1>{0}</h1><img src="{1}{2}" width="520" alt="">)"
                          "<p>This title is an example of the local server's. There is nothing to download.</p>",
                          title->name, kPicturePath, PictureName(*title, "popup"))};
}

ServerReply FamilyPolicy(ServerContext& context, const ServerRequest&) {
  const int status = context.options.ageGate;
  return ServerReply::Json(
      {{"popup_on_android", status}, {"popup_on_ios", status}, {"string_en", ""}, {"string_kr", ""}});
}

}  // namespace

Routes PromotionRoutes() {
  return {{"POST", "/xpm/get_xpm_info", PromotionInfo},
          {"POST", "/mobile_xpromo/list.php", BannerList},
          {"GET", std::string(kPicturePath), Picture},
          {"GET", "/xpm/title", TitlePage},
          {"POST", "/common/gg_family", FamilyPolicy}};
}

}  // namespace trellway
