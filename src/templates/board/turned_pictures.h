// The rails and tunnels, as the board and the editor both draw them.
#pragma once

namespace trellway {

struct Turned {
  const char* sprite;
  double degrees = 0;
};

// By rail image and by tunnel number, each from 1.
constexpr Turned kRails[] = {
    {"rail_straight", 0},   {"rail_straight", 180},   {"rail_straight", 270},   {"rail_straight", 90},
    {"rail_turn_right", 0}, {"rail_turn_right", 270}, {"rail_turn_right", 180}, {"rail_turn_right", 90},
    {"rail_turn_left", 90}, {"rail_turn_left", 180},  {"rail_turn_left", 270},  {"rail_turn_left", 0},
    {"rail_straight", 0},   {"rail_straight", 180},   {"rail_straight", 270},   {"rail_straight", 90},
};
constexpr Turned kTunnels[] = {
    {"tunnel_straight", 0}, {"tunnel_straight", 90}, {"tunnel_bend", 0},
    {"tunnel_bend", 90},    {"tunnel_bend", 180},    {"tunnel_bend", 270},
};

}  // namespace trellway
