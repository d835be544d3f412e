/*
 * Keeps the process-wide table of named sprites and builds unnamed ones from pixels or file bytes.
 * Sprites share their immutable data through shared pointers.
 */
#include "engine/draw/sprite.h"

#include <map>
#include <stdexcept>

#include "engine/diagnostics/failure.h"
#include "engine/diagnostics/log.h"

namespace trellway {
namespace {

std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>>& Table() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> table;
  return table;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  const auto found = Table().find(name);
  if (found == Table().end()) {
    ReportFailure(fmt::format("there is no sprite \"{}\"", name));
  } else {
    data = found->second;
  }
}

Sprite Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Counted in 64 bits, since the product can outgrow an int; a 3 by 2 picture needs 24 bytes.
  if (width <= 0 || height <= 0 || std::ssize(rgba) != std::int64_t{4} * width * height) {
    throw std::invalid_argument("the pixels do not fill the sprite");
  }
  return Made(SpriteData{.size = {width, height}, .width = width, .height = height, .pixels = std::move(rgba)});
}

Sprite Sprite::FromFile(int width, int height, std::string bytes) {
  if (width <= 0 || height <= 0 || bytes.empty()) throw std::invalid_argument("the file holds no pixels");
  return Made(SpriteData{.size = {width, height}, .width = width, .height = height, .file = std::move(bytes)});
}

Sprite Sprite::Made(SpriteData data) {
  static std::uint64_t lastId = 0;
  // Numbers start at 1, which leaves the default 0 to data that did not come through here.
  data.pixelsId = ++lastId;
  Sprite sprite;
  sprite.data = std::make_shared<SpriteData>(std::move(data));
  return sprite;
}

void Sprite::Register(SpriteData data) {
  auto& entry = Table()[data.name];
  // Only the table's pointer changes, so sprites already handed out keep the old data.
  entry = std::make_shared<SpriteData>(std::move(data));
}

bool Sprite::Exists(std::string_view name) { return Table().contains(name); }

}  // namespace trellway
