// Sprite: a picture by name, out of the table that the art build wrote, or one made from pixels while running.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace trellway {

// The borders of a nine-sliced picture, in design units.
struct Slice {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  bool operator==(const Slice&) const = default;
};

struct SpriteData {
  std::string name;
  Vec2 size;  // In design units.
  Slice slice;

  // Where the pixels are in their atlas page, with y down.
  std::string page;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // A sprite made from pixels has no page. It has RGBA rows from the top, or the bytes of the picture file that holds
  // them, read again each time they are needed; and a number that no other one gets.
  std::vector<std::uint8_t> pixels;
  std::string file;
  std::uint64_t pixelsId = 0;
};

class Sprite {
 public:
  Sprite() = default;
  // A name that is not in the table is a failure and gives no sprite. The table is loaded as the program starts, so
  // static data holds names, not sprites.
  explicit Sprite(std::string_view name);
  // One design unit a pixel.
  static Sprite FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // Of a picture file that holds pixels of that size, which the caller has read.
  static Sprite FromFile(int width, int height, std::string bytes);

  // The table lasts for the process; a later entry replaces an earlier one of the same name.
  static void Register(SpriteData data);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;
  std::string_view Name() const { return data ? std::string_view(data->name) : std::string_view(); }
  Vec2 Size() const { return data ? data->size : Vec2{}; }
  const SpriteData* Data() const { return data.get(); }

 private:
  static Sprite Made(SpriteData data);

  std::shared_ptr<const SpriteData> data;
};

}  // namespace trellway
