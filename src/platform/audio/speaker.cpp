#include "platform/audio/speaker.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/diagnostics/log.h"

namespace trellway {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
constexpr int kMusicFadeInMilliseconds = 300;
// A stopped sound falls silent over this long, sample by sample: the mixer's own fades step once a buffer, and a
// sound cut off mid-wave clicks.
constexpr int kReleaseSamples = kSampleRate / 200;
// The mixer ends an expired channel at the start of a buffer, and the release must have run before then, also on a
// busy machine whose mixing lags; after it the channel only plays silence.
constexpr int kReleaseMilliseconds = 250;

// ALSA prints a screenful when a machine has no sound card, which is no fault here.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }

 private:
  int saved = dup(STDERR_FILENO);
};

// After a device failed to open, the sound system is left up, idle: quitting it waits for its device watcher to wake,
// which would hold up the start of a machine with no sound device by a tenth of a second. Another try quits it first,
// so that it starts afresh.
bool leftUp = false;

bool OpenDevice() {
  const QuietStandardError quiet;
  if (std::exchange(leftUp, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) == 0) return true;
  leftUp = true;
  return false;
}

// The channel's own samples, before they are mixed; `data` holds how many are left of its release.
void Release(int /*channel*/, void* stream, int length, void* data) {
  int& left = *static_cast<int*>(data);
  const std::span samples(static_cast<Sint16*>(stream), static_cast<std::size_t>(length) / sizeof(Sint16));
  for (Sint16& sample : samples) {
    sample = static_cast<Sint16>(sample * left / kReleaseSamples);
    left = std::max(left - 1, 0);
  }
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(std::filesystem::path folder) {
  if (OpenDevice()) return std::make_unique<Speaker>(std::move(folder));
  LogInfo("no audio device; the game is silent");
  return nullptr;
}

Speaker::Speaker(std::filesystem::path folder) : folder(std::move(folder)), releases(kChannels) {
  Mix_AllocateChannels(kChannels);
}

Speaker::~Speaker() {
  Mix_HaltChannel(kAllChannels);
  music.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer has no pitch control, so a pitched clip is resampled as if it had been recorded at another rate.
Speaker::Sample& Speaker::Load(const std::string& clip, float pitch) {
  const auto [entry, isNew] = samples.try_emplace({clip, pitch});
  Sample& sample = entry->second;
  if (!isNew) return sample;

  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(FileOf(clip).c_str(), &format, &bytes, &size)) {
    LogWarning("cannot load the clip {}: {}", clip, SDL_GetError());
    return sample;
  }
  const int rate = static_cast<int>(static_cast<float>(format.freq) * pitch);
  if (SDL_AudioStream* stream =
          SDL_NewAudioStream(format.format, format.channels, rate, AUDIO_S16SYS, 1, kSampleRate)) {
    SDL_AudioStreamPut(stream, bytes, static_cast<int>(size));
    SDL_AudioStreamFlush(stream);
    sample.bytes.resize(SDL_AudioStreamAvailable(stream));
    SDL_AudioStreamGet(stream, sample.bytes.data(), static_cast<int>(sample.bytes.size()));
    SDL_FreeAudioStream(stream);
  }
  SDL_FreeWAV(bytes);
  sample.chunk = {
      .abuf = sample.bytes.data(), .alen = static_cast<Uint32>(sample.bytes.size()), .volume = MIX_MAX_VOLUME};
  return sample;
}

Speaker::Ticket Speaker::Play(const std::string& clip, float pitch, bool loop) {
  const int channel = Mix_PlayChannel(kAllChannels, &Load(clip, pitch).chunk, loop ? kForever : 0);
  ++lastTicket;
  if (channel >= 0) Mix_GroupChannel(channel, lastTicket);
  return lastTicket;
}

// The mixer drops a channel's effects when the channel ends, so the release is gone before the channel is reused.
void Speaker::Stop(Ticket ticket) {
  const int channel = Mix_GroupOldest(ticket);
  if (channel < 0) return;
  releases.at(static_cast<std::size_t>(channel)) = kReleaseSamples;
  if (Mix_RegisterEffect(channel, Release, nullptr, &releases[static_cast<std::size_t>(channel)]) == 0) {
    Mix_HaltChannel(channel);
    return;
  }
  Mix_ExpireChannel(channel, kReleaseMilliseconds);
}

void Speaker::PlayMusic(const std::string& clip) {
  music.reset(Mix_LoadMUS(FileOf(clip).c_str()));
  if (!music || Mix_FadeInMusic(music.get(), kForever, kMusicFadeInMilliseconds) != 0) {
    LogWarning("cannot play the music {}: {}", clip, Mix_GetError());
  }
}

void Speaker::StopMusic() { music.reset(); }

void Speaker::SetMusicVolume(float volume) { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

void Speaker::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

}  // namespace trellway
