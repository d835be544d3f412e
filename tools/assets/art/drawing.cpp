/*
 * Reads SVG drawings and makes one self-contained drawing for each variant they declare. The size,
 * scale and slice come from the root's attributes, then shared definitions are copied in, and then
 * each variant gets its own copy with its name, its hidden elements and its variables filled in.
 * The text is searched and edited as a string, not parsed as XML, so the drawings must keep to the
 * spelling these searches expect. Errors are thrown as exceptions, to which the two public
 * functions add the file's path.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace trellway {
namespace {

namespace fs = std::filesystem;
using Variables = std::map<std::string, std::string>;
using Variant = std::vector<std::string>;

constexpr size_t kNone = std::string::npos;
constexpr std::string_view kSharedFiles[] = {"shared.svg", "interface.svg"};
constexpr char kDefaultScale[] = "2";
constexpr int kMaxSubstitutions = 10000;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

// Takes the first opening and the first close after it. Without the opening the result is empty;
// without the close it runs to the end of the text.
std::string Between(const std::string& text, std::string_view open, std::string_view close) {
  size_t start = text.find(open);
  if (start == kNone) return "";
  start += open.size();
  return text.substr(start, text.find(close, start) - start);
}

std::string Trimmed(const std::string& text) {
  const size_t start = text.find_first_not_of(" \n");
  return start == kNone ? "" : text.substr(start, text.find_last_not_of(" \n") + 1 - start);
}

std::string RootAttribute(const std::string& svg, const std::string& name, const std::string& fallback = "") {
  std::string root = Between(svg, "<svg", ">");
  // Attributes may stand on lines of their own, and the search below wants a blank before the
  // name. That blank keeps "width" from matching inside "stroke-width".
  std::ranges::replace(root, '\n', ' ');
  const std::string value = Between(root, " " + name + "=\"", "\"");
  return value.empty() ? fallback : value;
}

double PositiveRootAttribute(const std::string& svg, const std::string& name, const std::string& fallback = "") {
  double value = 0;
  std::istringstream(RootAttribute(svg, name, fallback)) >> value;
  // A missing attribute or one that is not a number leaves the value at 0 or below, so it ends
  // here as well.
  if (value <= 0) throw std::runtime_error("the root needs a positive " + name);
  return value;
}

// Adds the "--name: value;" declarations of every rule written as "selector {".
void CollectVariables(const std::string& css, const std::string& selector, Variables& variables) {
  const std::string opening = selector + " {";
  // The opening must match exactly, with one blank before the brace. Later declarations overwrite
  // earlier ones, so the order of rules and of calls decides which value wins.
  for (size_t rule = css.find(opening); rule != kNone; rule = css.find(opening, rule + 1)) {
    const size_t end = css.find('}', rule);
    for (size_t name = css.find("--", rule); name < end;) {
      const size_t colon = css.find(':', name);
      // The last declaration of a rule may lack its semicolon, so the value stops at the closing
      // brace at the latest.
      const size_t stop = std::min(css.find(';', colon), end);
      variables[css.substr(name, colon - name)] = Trimmed(css.substr(colon + 1, stop - colon - 1));
      name = css.find("--", stop);
    }
  }
}

// The rasteriser does not know var(). Going from the last one backwards resolves a fallback before its user.
void SubstituteVariables(std::string& svg, const Variables& variables) {
  constexpr std::string_view kOpen = "var(";
  int count = 0;
  for (size_t at = svg.rfind(kOpen); at != kNone; at = svg.rfind(kOpen)) {
    // No other var( follows the last one, so the first closing bracket after it is its own. In
    // "var(--a, var(--b))" the inner one is replaced first, leaving for example "var(--a, red)".
    const size_t close = svg.find(')', at);
    const std::string inside = svg.substr(at + kOpen.size(), close - at - kOpen.size());
    const size_t comma = inside.find(',');
    const std::string name = Trimmed(inside.substr(0, comma));
    const auto found = variables.find(name);
    if (found == variables.end() && comma == kNone) throw std::runtime_error("the palette has no " + name);
    // A value may itself contain var(), which the next pass then finds. Variables that refer to
    // each other would go on for ever, so the count puts an end to it.
    if (++count > kMaxSubstitutions) throw std::runtime_error(name + " refers to itself");
    svg.replace(at, close + 1 - at, found != variables.end() ? found->second : Trimmed(inside.substr(comma + 1)));
  }
}

void AppendToRoot(std::string& svg, const std::string& elements) {
  const size_t end = svg.rfind("</svg>");
  if (end == kNone) throw std::runtime_error("the root is never closed");
  svg.insert(end, elements);
}

// The rasteriser refuses to follow references out of a drawing's own folder.
void InlineShared(std::string& svg, const fs::path& folder, std::string_view file) {
  if (svg.find(file) == kNone) return;
  // With the file name gone, "shared.svg#gem" becomes "#gem", a reference within the drawing, and
  // the definitions added below supply its target. A drawing that does not mention the file is
  // left alone and the file is not read.
  for (size_t at = svg.find(file); at != kNone; at = svg.find(file, at)) svg.erase(at, file.size());
  AppendToRoot(svg, "<defs>" + Between(ReadFile(folder / file), "<defs>", "</defs>") + "</defs>");
}

// "red blue * 1 2" gives {red, 1}, {red, 2}, {blue, 1}, {blue, 2}; no words give one empty variant.
std::vector<Variant> ParseVariants(const std::string& text) {
  // Starting from one empty variant lets the first group extend something, and it is also the
  // result when there are no groups. Each group multiplies the list by its number of words.
  std::vector<Variant> variants(1);
  std::istringstream groups(text);
  for (std::string group; std::getline(groups, group, '*');) {
    std::vector<Variant> longer;
    for (const Variant& variant : variants) {
      std::istringstream words(group);
      for (std::string word; words >> word;) longer.emplace_back(variant).push_back(word);
    }
    if (longer.empty()) throw std::runtime_error("data-variants has an empty group");
    variants = std::move(longer);
  }
  return variants;
}

Drawing VariantOf(Drawing drawing, const Variant& variant, const std::string& palette) {
  // The palette comes first, so the drawing's own style overrides it. Likewise ":root" is
  // collected before the variant's words, and a later word overrides an earlier one.
  const std::string css = palette + Between(drawing.svg, "<style>", "</style>");
  Variables variables;
  CollectVariables(css, ":root", variables);
  std::string hidden = "[data-only]";
  for (const std::string& word : variant) {
    drawing.name += "_" + word;
    CollectVariables(css, "." + word, variables);
    // An element with data-only stays visible if it lists at least one word of the variant. For
    // {red, 1} the selector hides those that list neither "red" nor "1"; the empty variant hides
    // them all.
    hidden += ":not([data-only~=\"" + word + "\"])";
  }
  AppendToRoot(drawing.svg, "<style>" + hidden + " { display: none }</style>");
  SubstituteVariables(drawing.svg, variables);
  return drawing;
}

// An atlas's drawing finds the shared files one folder up; a loose one beside it.
void LoadFile(const fs::path& path, const std::string& palette, const std::string& sharedFolder,
              std::vector<Drawing>& drawings) {
  Drawing drawing{.name = path.stem(), .atlas = path.parent_path().filename(), .svg = ReadFile(path)};
  drawing.width = PositiveRootAttribute(drawing.svg, "width");
  drawing.height = PositiveRootAttribute(drawing.svg, "height");
  const double scale = PositiveRootAttribute(drawing.svg, "data-scale", kDefaultScale);
  // Rounded up so that no part of the drawing is cut off: a width of 10.3 at scale 2 needs 21
  // pixels. The width and height themselves stay unscaled.
  drawing.pixelWidth = static_cast<int>(std::ceil(drawing.width * scale));
  drawing.pixelHeight = static_cast<int>(std::ceil(drawing.height * scale));

  std::istringstream slice(RootAttribute(drawing.svg, "data-slice", "0 0 0 0"));
  for (double& border : drawing.slice) {
    if (!(slice >> border)) throw std::runtime_error("data-slice needs four numbers");
  }

  // This must come before the variants are made, so that var() and data-only in the shared
  // definitions are resolved for each variant too.
  for (std::string_view file : kSharedFiles)
    InlineShared(drawing.svg, path.parent_path(), sharedFolder + std::string(file));
  for (const Variant& variant : ParseVariants(RootAttribute(drawing.svg, "data-variants"))) {
    drawings.push_back(VariantOf(drawing, variant, palette));
  }
}

}  // namespace

std::vector<Drawing> LoadDrawings(const fs::path& artFolder) {
  const std::string palette = ReadFile(artFolder / "palette.css");
  std::vector<Drawing> drawings;
  for (auto entry = fs::recursive_directory_iterator(artFolder); entry != end(entry); ++entry) {
    // Only files directly inside a subfolder count, and that folder's name becomes the atlas.
    // Drawings at the top, such as the shared ones, and those nested deeper are skipped.
    if (entry.depth() != 1 || entry->path().extension() != ".svg") continue;
    try {
      LoadFile(entry->path(), palette, "../", drawings);
    } catch (const std::exception& error) {
      throw std::runtime_error(entry->path().string() + ": " + error.what());
    }
  }
  // Directories are listed in no fixed order, so sorting makes the result repeatable. It also
  // brings equal names together for the check below, which spans all atlases: "gem.svg" with a
  // variant "red" clashes with a "gem_red.svg" anywhere.
  std::ranges::sort(drawings, {}, &Drawing::name);
  if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name); twin != drawings.end()) {
    throw std::runtime_error("two sprites are named " + twin->name + ", in " + twin->atlas + " and " + twin[1].atlas);
  }
  return drawings;
}

Drawing LoadLooseDrawing(const fs::path& file) {
  std::vector<Drawing> drawings;
  try {
    LoadFile(file, ReadFile(file.parent_path() / "palette.css"), "", drawings);
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  // The caller gets a single drawing, so a file whose data-variants gives several is refused.
  if (drawings.size() != 1) throw std::runtime_error(file.string() + ": a loose drawing has one variant");
  return drawings.front();
}

}  // namespace trellway
