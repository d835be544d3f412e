/*
 * Toggles a console sheet with F12 once Start has been called. The sheet shows the last 20 log
 * lines as they were when it opened, and its confirm button saves recent lines to the report file,
 * then replaces the text with the outcome.
 */
#include "platform/standins/console_standin.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/standins/sheet.h"

namespace trellway {
namespace {

constexpr size_t kLinesShown = 20;

std::string Joined(const std::vector<std::string>& lines) { return fmt::format("{}", fmt::join(lines, "")); }

}  // namespace

void ConsoleStandin::Update() {
  if (!started || !Input::Pressed(Key::F12)) return;
  sheet ? sheet->Close() : Open();
}

void ConsoleStandin::Open() {
  sheet = Sheet::Open(kConsoleSheet, "Console", Joined(log.RecentLines(kLinesShown)));
  sheet->confirm->onClick.Add(sheet, [this] { WriteBugReport(); });
  sheet->cancel->onClick.Add(sheet, [this] { sheet->Close(); });
  // Options are read at each opening, so one added while the sheet is up appears the next time.
  for (const auto& [label, action] : options) {
    if (action) sheet->addButton(label, action);
  }
}

void ConsoleStandin::WriteBugReport() {
  const bool written = ReplaceFile(reportFile, Joined(log.RecentLines()));
  sheet->body->SetText(fmt::format("{} {}", written ? "Saved" : "Cannot write", reportFile.string()));
}

}  // namespace trellway
