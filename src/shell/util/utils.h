// Small helpers that every area uses: board sides, waits, number and time formats, curves and shuffling.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/date_time.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "level/board_position.h"
#include "level/kinds/rescue_ginger_man_size.h"
#include "level/kinds/side.h"

namespace trellway {

class Object;

class Utils {
 public:
  // The board relies on these orders.
  static constexpr std::array allSides = {Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                          Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
  static constexpr std::array straightSides = {Side::Top, Side::Bottom, Side::Right, Side::Left};
  static constexpr std::array slantedSides = {Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

  static BoardPosition SideOffset(Side side);
  static int SideOffsetX(Side side) { return SideOffset(side).x; }
  static int SideOffsetY(Side side) { return SideOffset(side).y; }
  static Side MirrorSide(Side side);

  static RescueGingerManSize GetRescueGingerManSize(int width, int height);
  static int GetRescueGingerManSizeWidth(RescueGingerManSize size);
  static int GetRescueGingerManSizeHeight(RescueGingerManSize size);

  // 1,234,567; rounded to a whole number.
  static std::string GetCurrencyNumberString(double number);
  // 00:59, 01:00:00 or 1d:01:01:01; a time that has run out shows as 00:00.
  static std::string GetTimeFormat(int seconds);

  static constexpr DateTime Epoch{};
  static std::int64_t ConvertToTimestamp(DateTime moment);
  static float ConvertToTimestampDouble(DateTime moment);
  static DateTime UnixTimeStampToDateTime(double seconds);

  // Ends once the condition has held without a break for more than `delay` unscaled seconds.
  static Routine WaitFor(std::function<bool()> condition, double delay);

  static Vec3 Bezier(double t, const Vec3& start, const Vec3& control, const Vec3& target);
  // Keeps the top of an object, which something else moves, pointing along its path.
  static Routine LookAtTarget(Ref<Object> object, double flyingTime);

  // Enabling reaches inactive children too, disabling does not. Both ignore null.
  static void EnableAllSpriteRenderer(Object* object);
  static void DisableAllSpriteRenderer(Object* object);

  // The shipped file <path>.txt under the asset folder; empty when there is none.
  static std::string GetResourcesStringFile(std::string_view path);
  // An empty object for text that is no JSON object.
  static nlohmann::json JsonToDict(std::string_view text);

  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
      std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
  }
};

}  // namespace trellway
