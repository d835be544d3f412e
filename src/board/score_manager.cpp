#include "board/score_manager.h"

#include <array>

namespace trellway {
namespace {

// clang-format off
constexpr std::array<int, static_cast<std::size_t>(ScoreType::Max)> scoreArray = {
    60, 60,                                            // A match of three; a chip crushed by a special.
    120, 200, 120, 200,                                // Making a special.
    120, 200, 120, 200,                                // Crushing one.
    240, 240, 320, 520, 320, 240, 520, 400, 600, 800,  // Mixing two.
    3000, 4000,                                        // A move left over; a goal item.
};
// clang-format on

}  // namespace

int ScoreManager::GetScoreUnit(ScoreType type) {
  return type == ScoreType::None ? 0 : scoreArray.at(static_cast<std::size_t>(type));
}

}  // namespace trellway
