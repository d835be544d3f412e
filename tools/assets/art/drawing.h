// Reads the drawings in the art folder and expands each into the self-contained SVGs of its sprites.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace trellway {

struct Drawing {
  std::string name;
  std::string atlas;
  std::string svg;  // Needs no other file and has no variables left.
  double width = 0;
  double height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::array<double, 4> slice{};  // Left, bottom, right, top.
};

// Returns one drawing for every variant of every file, sorted by name. Throws, naming the file, on a faulty one.
std::vector<Drawing> LoadDrawings(const std::filesystem::path& artFolder);

// Expands a drawing that lies loose in the art folder, beside the palette, and so is in no atlas: the desktop icon.
Drawing LoadLooseDrawing(const std::filesystem::path& file);

}  // namespace trellway
