/*
 * Turns one line of text into work on a Driver and a JSON reply. RunCommand wraps the line in
 * Arguments, looks up its first word in kCommands and lets that entry read its arguments into a
 * Work closure. Only when nothing is left over does the closure run, act on the driver and fill
 * the reply. Failures of either stage are thrown and end as an error reply.
 */
#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "board/board_geometry.h"
#include "data/player_data_manager.h"
#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/engine.h"
#include "level/map_data.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "session/game_main.h"

namespace trellway {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t\r";
// 366 days, or 31,622,400 seconds, so that a leap year fits.
constexpr double kLongestWait = 366 * 24 * 60 * 60;

// The words of a command line, taken one after the other.
class Arguments {
 public:
  // Trailing blanks are cut here and leading ones by SkipBlanks, so rest is either empty or starts
  // with a word. For a line of blanks, find_last_not_of gives npos, and npos + 1 wraps to 0. The
  // view points into the caller's line, which must outlive it.
  explicit Arguments(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { SkipBlanks(); }

  bool AtEnd() const { return rest.empty(); }
  std::string_view Word() {
    if (AtEnd()) throw DriverError("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
  }
  // All that is left, blanks included.
  std::string Rest() {
    if (AtEnd()) throw DriverError("an argument is missing");
    return std::string(std::exchange(rest, {}));
  }
  template <class T>
  T Number() {
    const std::string_view word = Word();
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and is
    // caught by the end test. It also reads "inf" and "nan" as doubles, which isfinite turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
      throw DriverError(fmt::format("\"{}\" is not a number", word));
    }
    return value;
  }
  int Count() {
    const int count = Number<int>();
    if (count < 0) throw DriverError("a count cannot be negative");
    return count;
  }
  double Seconds() {
    const auto seconds = Number<double>();
    if (seconds < 0 || seconds > kLongestWait) throw DriverError("seconds must lie between 0 and a year");
    return seconds;
  }
  // Braces evaluate from left to right, so x is read before y; as plain function arguments the two
  // reads could come in either order.
  Vec2 Point() { return Vec2{Number<double>(), Number<double>()}; }
  BoardPosition Cell() { return BoardPosition{Number<int>(), Number<int>()}; }

 private:
  // With only blanks left the search gives npos, and min turns that into the whole length, as
  // remove_prefix must not go past the end.
  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

  std::string_view rest;
};

double Rounded(double value) { return std::round(value * 1000) / 1000; }

template <class Variant>
Json JsonOf(const Variant& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// Lists the grid row by row from y 0, with null where there is no cell, so that cell (x, y) is at
// index y * MaxWidth + x whatever the board's shape. It needs a board, which PlayState makes sure
// of.
Json CellsState() {
  Json cells = Json::array();
  for (int y = 0; y < LevelLimits::MaxHeight; ++y) {
    for (int x = 0; x < LevelLimits::MaxWidth; ++x) {
      const auto cell = ViewOfCell({x, y});
      cells.push_back(!cell ? Json()
                            : Json{{"chip", cell->chip},
                                   {"block", cell->block},
                                   {"hp", cell->hp},
                                   {"rock", cell->rock},
                                   {"jelly", cell->jelly},
                                   {"milk", cell->milk}});
    }
  }
  return cells;
}

Json PlayState() {
  if (!IsInLevel()) return {};
  const GameMain& game = *GameMain::main;
  Json goals = Json::object();
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType kind = goal.GetCollectBlockType();
    // Goals of the Null kind are left out, and a count below 0 is reported as 0.
    if (kind != CollectBlockType::Null) goals[goal.blockType] = std::max(game.countOfEachTargetCount[kind], 0);
  }
  const PlayResult result = CurrentResult();
  return {{"gid", MapData::main->gid},
          {"score", game.Score()},
          {"moves", game.MoveCount()},
          {"goals", goals},
          {"result", result == PlayResult::None  ? "none"
                     : result == PlayResult::Won ? "won"
                                                 : "lost"},
          {"ready", IsBoardReady()},
          {"stuck", StuckDeliveries()},
          {"cells", CellsState()}};
}

Json State() {
  const auto* player = PlayerDataManager::Instance();
  return {{"time", Rounded(Time::UnscaledNow())},
          {"errors", FailureCount()},
          {"scene", SceneName()},
          {"popups", OpenPopupNames()},
          {"level", player->CurrentLevelNo},
          {"coins", player->Coin},
          {"boosters", player->BoosterCount},
          {"play", PlayState()}};
}

Json Widgets() {
  Json widgets = Json::array();
  for (const WidgetView& widget : VisibleWidgets()) {
    const Vec2 size = widget.rect.Size();
    widgets.push_back(
        {{"name", widget.name},
         {"text", widget.text},
         {"rect", {Rounded(widget.rect.min.x), Rounded(widget.rect.min.y), Rounded(size.x), Rounded(size.y)}},
         {"enabled", widget.enabled}});
  }
  return widgets;
}

Json Events() {
  Json events = Json::array();
  for (const AppEvent& event : Platform::Current().social.analytics.Take())
    events.push_back(Json::parse(event.ToJson()));
  return events;
}

// A command reads its arguments and returns the work, so that a line with a fault in it does nothing at all.
using Work = std::function<void(Driver& driver, Json& reply)>;
using Command = Work (*)(Arguments& arguments);

// Work that calls one of the driver's operations and adds nothing to the reply.
template <class Operation, class... Values>
Work Call(Operation operation, Values... values) {
  // Captures by copy, as the closure runs after the command function has returned. A string_view
  // among the values, such as the booster's kind, still points into the command line, so the work
  // must run while that line is alive.
  return [=](Driver& driver, Json&) { (driver.*operation)(values...); };
}

Work Report(const char* key, Json (*read)()) {
  return [=](Driver&, Json& reply) { reply[key] = read(); };
}

Work Click(Arguments& in) {
  const Vec2 point = in.Point();
  const bool isRight = !in.AtEnd();
  if (isRight && in.Word() != "right") throw DriverError("only \"right\" can follow the point");
  return Call(&Driver::Click, point, isRight ? PointerButton::Right : PointerButton::Left);
}

Work PressKey(Arguments& in) {
  const std::string_view name = in.Word();
  const auto key = KeyNamed(name);
  if (!key) throw DriverError(fmt::format("there is no key \"{}\"", name));
  if (in.AtEnd()) return Call(&Driver::PressKey, *key);
  const std::string_view way = in.Word();
  if (way != "down" && way != "up") throw DriverError(R"(only "down" or "up" can follow the key)");
  return Call(&Driver::HoldKey, *key, way == "down");
}

Work Load(Arguments& in) {
  // The file is read while the line is parsed, so an unreadable path fails before the game is
  // touched. The text itself is checked later, by LoadLevels.
  const std::string file = in.Rest();
  const auto text = ReadFile(file);
  if (!text) throw DriverError("cannot read " + file);
  return Call(&Driver::LoadLevels, *text);
}

Work Swap(Arguments& in) {
  // Read into a local first, because the order in which function arguments are evaluated is
  // unspecified and the cells could change places.
  const BoardPosition from = in.Cell();
  return Call(&Driver::Swap, from, in.Cell());
}

Work Drag(Arguments& in) {
  const Vec2 from = in.Point();
  return Call(&Driver::Drag, from, in.Point());
}

Work Wheel(Arguments& in) {
  const Vec2 point = in.Point();
  return Call(&Driver::Wheel, point, in.Number<double>());
}

Work Pause(Arguments& in) {
  return Call(&Driver::Pause, std::chrono::round<TimeSpan>(std::chrono::duration<double>(in.Seconds())));
}

Work Bot(Arguments& in) {
  // Without an argument the bot plays to the result, whereas "bot 0" makes no move.
  const auto moves = in.AtEnd() ? std::nullopt : std::optional(in.Count());
  return [moves](Driver& driver, Json& reply) { reply["moves"] = driver.Bot(moves); };
}

Work Pref(Arguments& in) {
  return [key = in.Rest()](Driver&, Json& reply) {
    const auto value = Prefs().Get(key);
    reply["value"] = value ? JsonOf(*value) : Json();
  };
}

// The design point at which a cell is shown.
Work Where(Arguments& in) {
  return [cell = in.Cell()](Driver&, Json& reply) {
    const Vec2 point = Driver::PointOfCell(cell);
    reply["point"] = {Rounded(point.x), Rounded(point.y)};
  };
}

// Entries are plain function pointers, so the lambdas capture nothing. Those that return a closure
// directly must name Work as their return type, or they would not convert to Command.
const std::map<std::string_view, Command> kCommands{
    {"wait", [](Arguments& in) { return Call(&Driver::Wait, in.Seconds()); }},
    {"settle", [](Arguments&) { return Call(&Driver::Settle); }},
    {"pause", Pause},
    {"state", [](Arguments&) -> Work { return [](Driver&, Json& reply) { reply.update(State()); }; }},
    {"ui", [](Arguments&) { return Report("widgets", Widgets); }},
    {"tap", [](Arguments& in) { return Call(&Driver::Tap, in.Rest()); }},
    {"click", Click},
    {"drag", Drag},
    {"wheel", Wheel},
    {"key", PressKey},
    {"type", [](Arguments& in) { return Call(&Driver::Type, in.Rest()); }},
    {"load", Load},
    {"play", [](Arguments& in) { return Call(&Driver::Play, in.Number<int>()); }},
    {"swap", Swap},
    {"cell", [](Arguments& in) { return Call(&Driver::TapCell, in.Cell()); }},
    {"where", Where},
    {"booster", [](Arguments& in) { return Call(&Driver::TapBooster, in.Word()); }},
    {"bot", Bot},
    {"monkey", [](Arguments& in) { return Call(&Driver::Monkey, in.Count()); }},
    {"pref", Pref},
    {"events", [](Arguments&) { return Report("events", Events); }},
    {"shot", [](Arguments& in) { return Call(&Driver::Shot, in.Rest()); }},
    {"close", [](Arguments&) -> Work { return [](Driver& driver, Json& reply) { reply["closed"] = driver.Close(); }; }},
};

}  // namespace

// The line is read to its end before a frame or any work is run: "swap 1 2 1 3 4" is refused for
// its last word with no swap made. An empty line is looked up as "" and is an unknown command.
std::string RunCommand(Driver& driver, std::string_view line) {
  Json reply{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.AtEnd() ? "" : arguments.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriverError(fmt::format("unknown command \"{}\"", name));
    const Work work = command->second(arguments);
    if (!arguments.AtEnd()) throw DriverError("too many arguments");
    // The save is read as the first scene starts, so no command is answered before that.
    if (Time::FrameCount() == 0) driver.Step();
    // If the work throws, the handler replaces the whole reply, so fields already written are
    // dropped; what was done to the game stays done.
    work(driver, reply);
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Invalid UTF-8 is replaced, because the default handler would throw here, outside the try
  // block. An indent of -1 keeps the object on one line.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace trellway
