// pack-art RASTERISER ART_FOLDER CACHE_FOLDER OUTPUT_FOLDER: builds the atlas pages and their index.
// pack-art --loose DRAWING OUTPUT: writes a drawing that is in no atlas as an SVG that needs no other file.
//
// Sprites and pages are cached under a hash of what they are made from, so only what changed is made again.

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <iostream>
#include <set>
#include <thread>

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bitmap.h"
#include "drawing.h"
#include "layout.h"

namespace trellway {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPageExtension = ".page";
// Where the pages for windows that show at most a pixel a unit go, beside the others.
constexpr const char* kOnePixelFolder = "1px";

template <typename Item, typename Work>
void ForEachInParallel(const std::vector<Item>& items, Work work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index = next++; index < items.size(); index = next++) work(items[index]);
    }));
  }
  for (auto& worker : workers) worker.get();
}

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

class Packer {
 public:
  Packer(std::string rasteriser, fs::path cache) : rasteriser(std::move(rasteriser)), cache(std::move(cache)) {
    fs::create_directories(this->cache);
  }

  void Rasterise(const Drawing& drawing) const {
    MakeOnce(FileOf(drawing), [&](const fs::path& draft) {
      const std::string source = draft.string() + ".svg";
      std::ofstream(source) << drawing.svg;
      const bool drawn = Run({rasteriser, "-w", std::to_string(drawing.pixelWidth), "-h",
                              std::to_string(drawing.pixelHeight), "-o", draft, source});
      fs::remove(source);
      if (!drawn) throw std::runtime_error("cannot draw " + drawing.atlas + "/" + drawing.name);
    });
  }

  void WritePage(const Page& page, const fs::path& output) const {
    MakeOnce(FileOf(page), [&](const fs::path& draft) {
      Bitmap sheet(page.width, page.height);
      for (const auto& [drawing, x, y] : page.placements) {
        sheet.Paste(Bitmap::Load(FileOf(*drawing)), x, y, page.margin);
      }
      sheet.SaveAsPage(draft);
    });
    fs::copy_file(FileOf(page), output / (page.name + kPageExtension));
  }

 private:
  // A file gets its name only when whole, so an interrupted or parallel build never finds half of one.
  template <typename Make>
  static void MakeOnce(const fs::path& file, Make make) {
    if (fs::exists(file)) return;
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    make(draft);
    fs::rename(draft, file);
  }

  fs::path CacheFile(const std::string& name, const std::string& recipe, const char* extension) const {
    return cache / (name + "." + std::to_string(std::hash<std::string>{}(recipe)) + extension);
  }

  fs::path FileOf(const Drawing& drawing) const {
    return CacheFile(drawing.name,
                     drawing.svg + std::to_string(drawing.pixelWidth) + "x" + std::to_string(drawing.pixelHeight),
                     ".png");
  }

  fs::path FileOf(const Page& page) const {
    std::string recipe;
    for (const auto& [drawing, x, y] : page.placements) {
      recipe += FileOf(*drawing).filename().string() + std::to_string(x) + "," + std::to_string(y);
    }
    return CacheFile(page.name, recipe, kPageExtension);
  }

  std::string rasteriser;
  fs::path cache;
};

void WriteIndex(const std::vector<Page>& pages, const fs::path& path) {
  std::ofstream index(path);
  for (const Page& page : pages) {
    for (const auto& [drawing, x, y] : page.placements) {
      index << drawing->name << '\t' << page.name;
      for (int pixels : {x, y, drawing->pixelWidth, drawing->pixelHeight}) index << '\t' << pixels;
      index << '\t' << drawing->width << '\t' << drawing->height;
      for (double border : drawing->slice) index << '\t' << border;
      index << '\n';
    }
  }
  if (!index.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The drawings of the atlases that have some drawn at more than a pixel a unit, all at most at one: the pages of the
// others serve both densities.
std::vector<Drawing> AtOnePixel(const std::vector<Drawing>& drawings) {
  const auto isDetailed = [](const Drawing& drawing) {
    return drawing.pixelWidth > std::ceil(drawing.width) || drawing.pixelHeight > std::ceil(drawing.height);
  };
  std::set<std::string> detailed;
  for (const Drawing& drawing : drawings) {
    if (isDetailed(drawing)) detailed.insert(drawing.atlas == kUnpackedAtlas ? drawing.name : drawing.atlas);
  }
  std::vector<Drawing> lower;
  for (Drawing drawing : drawings) {
    if (!detailed.contains(drawing.atlas == kUnpackedAtlas ? drawing.name : drawing.atlas)) continue;
    if (isDetailed(drawing)) {
      drawing.pixelWidth = static_cast<int>(std::ceil(drawing.width));
      drawing.pixelHeight = static_cast<int>(std::ceil(drawing.height));
    }
    lower.push_back(std::move(drawing));
  }
  return lower;
}

// The pages of these drawings and their index, into a folder that holds nothing else of its kind.
void WritePages(const Packer& packer, const std::vector<Drawing>& drawings, const fs::path& output) {
  const std::vector<Page> pages = LayOutPages(drawings);
  ForEachInParallel(drawings, [&](const Drawing& drawing) { packer.Rasterise(drawing); });
  fs::create_directories(output);
  for (const fs::path& old : fs::directory_iterator(output)) {
    if (old.extension() == kPageExtension) fs::remove(old);
  }
  ForEachInParallel(pages, [&](const Page& page) { packer.WritePage(page, output); });
  WriteIndex(pages, output / "sprites.tsv");
}

void PackArt(const Packer& packer, const fs::path& art, const fs::path& output) {
  const std::vector<Drawing> drawings = LoadDrawings(art);
  IMG_Init(IMG_INIT_PNG);  // The first load would do it, but not safely from several threads.
  // The index of all is written last, as the build's mark that the art is done.
  WritePages(packer, AtOnePixel(drawings), output / kOnePixelFolder);
  WritePages(packer, drawings, output);
}

void WriteLoose(const fs::path& drawing, const fs::path& output) {
  std::ofstream file(output);
  if (!(file << LoadLooseDrawing(drawing).svg << std::flush))
    throw std::runtime_error("cannot write " + output.string());
}

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  const bool loose = argc == 4 && argv[1] == std::string_view("--loose");
  if (argc != 5 && !loose) {
    std::cerr << "usage: pack-art RASTERISER ART_FOLDER CACHE_FOLDER OUTPUT_FOLDER\n"
                 "       pack-art --loose DRAWING OUTPUT\n";
    return 2;
  }
  try {
    loose ? trellway::WriteLoose(argv[2], argv[3]) : trellway::PackArt({argv[1], argv[3]}, argv[2], argv[4]);
  } catch (const std::exception& error) {
    std::cerr << "pack-art: " << error.what() << '\n';
    return 1;
  }
}
