// Draws a frame with no display, by the same code as the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace trellway {

struct DrawList;

struct Screenshot {
  // One pixel to a screen unit.
  static Screenshot Take(const DrawList& list, const std::filesystem::path& assetDir);

  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // Rows from the top.
};

}  // namespace trellway
