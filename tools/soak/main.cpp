// trellway-soak: makes soak runs, each in a process of its own so that a crash or a hang also gets its seed printed.
#include <cstdlib>
#include <cstring>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "soak/soak.h"

namespace trellway {
namespace {

// One run in so many is made twice and compared.
constexpr int kRepeatedEvery = 10;
// Ample for a run under the sanitizers on a busy machine.
constexpr unsigned kHangSeconds = 900;

// The parser checks against the same table that the lookup uses, so a kind that passes the check
// is found.
const std::map<std::string, SoakKind> kKinds{{"shipped", SoakKind::Shipped},
                                             {"generated", SoakKind::Generated},
                                             {"monkey", SoakKind::Monkey},
                                             {"editor", SoakKind::Editor}};

// `first` serves as the pattern for every run; only its seed changes from one to the next.
struct Request {
  std::string kind;
  SoakRun first;
  int runs = 1;
  int jobs = 1;
};

// Must not return, or the child would go on with the parent's loop and start processes of its own.
[[noreturn]] void RunAsChild(const Request& request, const SoakRun& run) {
  // Nothing here handles the alarm signal, so by default it ends a hung child, and the parent sees
  // a death by signal.
  alarm(kHangSeconds);
  // Seed 20 is run twice and seed 21 once. The choice hangs on the seed alone, so a replay makes
  // it again.
  const SoakReport report = run.seed % kRepeatedEvery == 0 ? SoakTwice(run) : Soak(run);
  if (report.fault) fmt::print("{} {}: {}\n", request.kind, run.seed, *report.fault);
  std::exit(report.fault ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Returns how many failed.
int RunAll(const Request& request) {
  std::map<pid_t, std::uint64_t> running;
  int failed = 0;
  const auto awaitOne = [&] {
    int status = 0;
    // Children end in any order, so the process id tells whose seed this was. At least one must be
    // running, or there is no entry to extract.
    const std::uint64_t seed = running.extract(wait(&status)).mapped();
    // Zero means a normal exit with success; a failure code or a signal gives another value.
    if (status == 0) return;
    ++failed;
    fmt::print("FAILED{}; replay it with: trellway-soak {} {} --trace\n",
               WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "", request.kind, seed);
  };

  SoakRun run = request.first;
  for (int started = 0; started < request.runs; ++started, ++run.seed) {
    // At the limit, one child must end before the next starts.
    if (std::ssize(running) == request.jobs) awaitOne();
    // Text still in the buffer would be copied by the fork and printed by the child as well.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) RunAsChild(request, run);
    running[child] = run.seed;
  }
  while (!running.empty()) awaitOne();
  return failed;
}

int Main(int argc, char** argv) {
  Request request;
  CLI::App line("Plays Trellway with no window, on and on, and prints the seed of each run that goes wrong.");
  line.add_option("kind", request.kind, "What to run")->required()->check(CLI::IsMember(kKinds));
  line.add_option("seed", request.first.seed, "The seed of the first run")->required();
  line.add_option("--runs", request.runs, "How many seeds to run")->check(CLI::PositiveNumber);
  line.add_option("--jobs", request.jobs, "How many to run at a time")->check(CLI::PositiveNumber);
  line.add_flag("--trace", request.first.isTraced, "Print each step and the state after it");
  line.add_option("--shot", request.first.shot, "A PNG file for the screen at a fault");
  // On a request for help or a bad argument, this macro returns from Main with the parser's exit
  // code.
  CLI11_PARSE(line, argc, argv);
  request.first.kind = kKinds.at(request.kind);

  const int failed = RunAll(request);
  const int passed = request.runs - failed;
  fmt::print("{}: {} runs passed, with {}; {} failed\n", request.kind, passed,
             IsBotKind(request.first.kind) ? fmt::format("{} plays", passed * SoakRun::kPlays)
                                           : fmt::format("{} monkey actions", passed * SoakRun::kMonkeyActions),
             failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  try {
    return trellway::Main(argc, argv);
  } catch (const std::exception& error) {
    // An exception from a run in a child arrives here too, so that child exits with failure and
    // the parent counts it.
    fmt::print(stderr, "trellway-soak: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
