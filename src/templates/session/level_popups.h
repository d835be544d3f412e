// The templates of the popups around one play of a level.
#pragma once

namespace trellway {

// The start popup, the start message and the tutorial.
void RegisterStartPopups();
// The result, the gift boxes, the offer to continue and the question before quitting.
void RegisterEndPopups();

}  // namespace trellway
