// A look at a drawn frame for what a player would see as broken: texts that run out of their box or off the screen,
// words cut in two, letters squeezed too small to read or that no font draws, texts drawn over each other, and captions
// never filled in.
#pragma once

#include <string>
#include <vector>

namespace trellway {

struct DrawList;

// One line per fault, empty when the frame looks right. The fonts are those of the game's assets.
std::vector<std::string> FaultsInFrame(const DrawList& frame);

}  // namespace trellway
