// Plays the game's sound effects by index.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/sound_manager.h"
#include "shell/sfx_index.h"

namespace trellway {

class Component;

// An index that has no clip plays nothing and gives an empty source.
class SoundSFX {
 public:
  static SoundSource Play(SFXIndex index, SoundOptions options = {});
  static SoundSource Play(std::string_view clipName, SoundOptions options = {});
  static SoundSource PlayPitch(SFXIndex index, double pitch, SoundOptions options = {});

  // Only so many sounds are heard at once under one id; an empty id is the clip's group.
  static SoundSource PlayCap(SFXIndex index, std::string_view cappedId = {});
  // The same after scaled seconds, unless the host is gone or inactive by then.
  static void PlayCapDelay(Component* host, double delay, SFXIndex index, std::string cappedId = {});

  // The sound manager reports a missing clip when it is played.
  static void CheckMissingAudioFile() {}

  // Empty for an index that has no clip.
  static std::string_view ClipName(SFXIndex index);
};

}  // namespace trellway
