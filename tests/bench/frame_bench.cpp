// A frame of moving sprites against bare SDL drawing the same quads. Fails when it costs more than twice as much, or
// when a steady frame allocates.
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/video/page_file.h"
#include "platform/video/window.h"

namespace {

// Of this thread: the GL driver has others.
thread_local long allocations = 0;

}  // namespace

// Replaces the global operator for the whole program, so allocations by the standard library and
// the engine count as well. Direct calls to malloc, as C libraries make them, don't.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Both forms must be replaced along with `new`, as the memory comes from malloc and has to go back
// through free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace trellway {
namespace {

constexpr int kSprites = 400;
constexpr int kColumns = 16;
// Past the window's first frames, which are swapped whole while its size settles.
constexpr int kWarmUpFrames = 50;
// Also the divisor in Run, so the benchmarks must be registered with exactly this many iterations.
constexpr int kFrames = 300;
constexpr double kFrameSeconds = 0.02;
constexpr double kAllowedRatio = 2;
constexpr char kSprite[] = "candy_red";

struct Measure {
  double milliseconds = 0;
  long allocations = 0;
};

// Filled by the two benchmarks and compared by main after both have run.
Measure game;
Measure bare;

// From the middle of the screen.
Vec2 PlaceOf(int index, double time) {
  // A grid of 16 columns and 25 rows, from -300 to 300 across and -576 to 576 down, so its middle
  // is the screen's. Each sprite circles its place at a radius of 20, and `index * 37` starts each
  // at another angle. Index 17 is column 1, row 1, and circles (-260, -528).
  return Vec2{index % kColumns, index / kColumns} * Vec2{40, 48} - Vec2{300, 576} +
         Heading(index * 37 + time * 180) * 20;
}

// Moves by the same formula as the bare loop, so that both sides draw the same quads.
struct Wanderer : Component {
  explicit Wanderer(int index) : index(index) {}
  void Update() override { Owner()->SetLocalPosition(PlaceOf(index, Time::Now())); }

  int index;
};

template <class Frame>
Measure Run(benchmark::State& state, Frame frame) {
  // Warm-up frames run before the measured loop, so neither their time nor their allocations
  // count.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  Measure measure;
  for ([[maybe_unused]] auto iteration : state) {
    const long before = allocations;
    const auto start = std::chrono::steady_clock::now();
    frame();
    // Each frame adds its share of the mean, so the sum is milliseconds per frame. The allocations
    // below are a plain total: a single one in 300 frames is enough to fail the run.
    measure.milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    measure.allocations += allocations - before;
  }
  return measure;
}

void GameFrame(benchmark::State& state) {
  World world;
  Window window("bench", Screen::kPortrait, GetSettings().assetDir);
  Object::Create("Camera")->Add<Camera>(0, Layer());
  for (int i = 0; i < kSprites; ++i) {
    Object* candy = Object::Create("Candy");
    candy->Add<SpriteRenderer>(Sprite(kSprite));
    candy->Add<Wanderer>(i);
  }
  Object::Create("Label")->Add<Text>("A steady frame allocates nothing", TextStyle{.outlineWidth = 3});
  // Kept outside the frame so that its memory can be reused. A new list in each frame would
  // allocate every time.
  DrawList list;
  game = Run(state, [&] {
    window.PumpEvents();
    world.Step(kFrameSeconds, [] { Platform::Current().Poll(); });
    world.Draw(list);
    window.Present(list);
  });
  // Guards the result: a frame that skipped its sprites would look fast and pass.
  if (list.items.size() < kSprites) throw std::logic_error("the sprites were not drawn");
}

void BareSdlFrame(benchmark::State& state) {
  const SpriteData sprite = *Sprite(kSprite).Data();
  const glm::ivec2 size(Screen::kPortrait);
  const SdlPtr<SDL_Window> window(SDL_CreateWindow("bare", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL));
  const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  const PageFile file(GetSettings().assetDir / "art", sprite.page);
  // Needs no owner of its own, since SDL destroys a renderer's textures together with the
  // renderer.
  SDL_Texture* page = SDL_CreateTextureFromSurface(renderer.get(), file.Picture());
  if (!page) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
  const SDL_Rect source{sprite.x, sprite.y, sprite.width, sprite.height};
  const glm::vec2 extent(sprite.size);
  double time = 0;
  bare = Run(state, [&] {
    SDL_PumpEvents();
    SDL_RenderClear(renderer.get());
    for (int i = 0; i < kSprites; ++i) {
      // PlaceOf counts from the middle of the screen and gives a sprite's centre, while SDL wants
      // the top left corner from the screen's own corner.
      const glm::vec2 corner((Screen::kPortrait - sprite.size) / 2 + PlaceOf(i, time));
      const SDL_FRect destination{corner.x, corner.y, extent.x, extent.y};
      SDL_RenderCopyF(renderer.get(), page, &source, &destination);
    }
    SDL_RenderPresent(renderer.get());
    // Advances by the same step that the game's world gets, so the motion matches.
    time += kFrameSeconds;
  });
}

BENCHMARK(GameFrame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdlFrame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  using namespace trellway;
  benchmark::Initialize(&argc, argv);
  const TemporaryFolder folder;
  const Platform platform({.dataDir = folder.Path()}, Platform::Mode::Headless);
  benchmark::RunSpecifiedBenchmarks();
  // Both benchmarks must have run. If a filter leaves out the bare one, the divisor is 0, the
  // ratio is not within the limit, and the run fails.
  const double ratio = game.milliseconds / bare.milliseconds;
  fmt::print("A frame costs {:.2f} times bare SDL's; {} steady frames allocated {} times.\n", ratio, kFrames,
             game.allocations);
  // Both conditions must hold: 3 ms against 1.4 ms is a ratio of 2.14 and fails even without an
  // allocation.
  return ratio <= kAllowedRatio && game.allocations == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
