// The audio device: plays the clips' files and knows no rules.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

namespace trellway {

class Speaker {
 public:
  // Names one play, so that stopping it late cannot hit the next user of its channel.
  using Ticket = int;

  // Null when there is no audio device.
  static std::unique_ptr<Speaker> Open(std::filesystem::path folder);

  explicit Speaker(std::filesystem::path folder);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  Ticket Play(const std::string& clip, float pitch, bool loop);
  void Stop(Ticket ticket);

  void PlayMusic(const std::string& clip);
  void StopMusic();
  void SetMusicVolume(float volume);
  void SetPaused(bool paused);

 private:
  struct Sample {
    std::vector<Uint8> bytes;
    Mix_Chunk chunk{};
  };

  Sample& Load(const std::string& clip, float pitch);
  std::filesystem::path FileOf(const std::string& clip) const { return folder / (clip + ".wav"); }

  std::filesystem::path folder;
  std::map<std::pair<std::string, float>, Sample> samples;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  Ticket lastTicket = 0;
  // For each channel, what is left of the release of a sound that was stopped; the mixer's thread counts it down.
  std::vector<int> releases;
};

}  // namespace trellway
