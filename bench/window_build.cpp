// Builds puzzles in the real main window (offscreen, its real grids) with
// every PaintingDegree and sets each build's time against the same build on
// tessellon-solve's path, the engine with no window. Prints one row per
// puzzle: the engine-only time, the window time per degree and their ratios.
//
// Every build runs in a child process of its own (this program started
// again), so a build over the time limit is killed without losing the table.
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/PuzzleFile.h"
#include "cli/SolveFile.h"
#include "solver/SolverMessages.h"
#include "ui/AppState.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/StatusPanels.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kDegreeNames[] = {"полная", "частичная", "средняя", "отсутствует"};

struct Options {
  long TimeoutMs = 120000;  // per build
  long MinEngineMs = 50;    // corpus puzzles faster than this are left out
  unsigned Solutions = 2;   // as tessellon-solve answers the search's question
  int Repeat = 5;           // runs of each build; the median counts
  int Cpu = -1;             // the processor every build runs on; -1: the one we start on
  std::vector<std::string> Files;
  std::vector<std::string> AlwaysShown;  // name parts measured whatever their time
};

// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process: on a machine shared with other work the
// elapsed time says as much about the others as about the build.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Answers as tessellon-solve does: the file asked for in "Открыть", OK to
// every trace confirmation and to "Найти следующий вариант?" until the wanted
// number of solutions was seen, then Cancel.
class BenchPrompter : public Prompter {
 public:
  BenchPrompter(QString path, unsigned solutions) : path_(std::move(path)), wanted_(solutions) {}
  void ShowMessage(const QString& text) override { lastMessage = text; }
  bool Confirm(const QString& text) override {
    if (text != QString::fromStdString(NextVariantQuestion())) return true;
    ++seen;
    return wanted_ == 0 || seen < wanted_;
  }
  Answer AskYesNoCancel(const QString&) override { return Answer::No; }
  QString GetOpenFileName(const FileRequest&) override { return path_; }
  QString GetSaveFileName(const FileRequest&) override { return {}; }
  std::optional<RgbColor> ChooseColor() override { return std::nullopt; }
  bool SetUpPrinter(QPrinter&) override { return false; }
  void OpenUrl(const QString&) override {}

  QString lastMessage;
  unsigned seen = 0;

 private:
  QString path_;
  unsigned wanted_;
};

// The child's side of a window build: one line "ms cpu_ms same|differs",
// the last word comparing the picture with the engine-only build's.
int WindowBuildChild(int argc, char** argv, const std::string& path, int degree,
                     unsigned solutions) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir settingsDir;
  const QString settingsFile = settingsDir.filePath(QStringLiteral("bench.ini"));
  AppState state;
  BenchPrompter prompter(QString::fromStdString(path), solutions);
  MainWindow form(state, prompter, [settingsFile] {
    return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
  });
  state.settings.ShowIntro = false;
  state.settings.IntroPending = false;
  form.show();
  QApplication::processEvents();
  form.openFile();
  QApplication::processEvents();
  state.settings.PaintingDegree = static_cast<std::uint8_t>(degree);

  const auto start = Clock::now();
  const double cpuStart = CpuMs();
  form.build();
  const double ms = MsSince(start);
  const double cpuMs = CpuMs() - cpuStart;

  SolveOptions solve;
  solve.MaxSolutions = solutions;
  DiscardingListener discard;
  const SolveReport engine = SolvePuzzleFile(path, solve, discard);
  const bool same = engine.Picture == state.puzzle.Picture;
  std::printf("%.1f %.1f %s %s\n", ms, cpuMs, same ? "same" : "differs",
              form.statusPanels->PanelText(0).toStdString().c_str());
  std::fflush(stdout);
  std::_Exit(0);  // the table needs nothing more; skip tearing the window down
}

// The child's side of an engine-only build: one line "ms cpu_ms status".
int EngineBuildChild(const std::string& path, unsigned solutions) {
  const ReadResult<LoadedPuzzle> loaded = ReadPuzzleFile(path);
  if (!loaded) {
    std::printf("0 0 unreadable\n");
    return 0;
  }
  SolveOptions solve;
  solve.MaxSolutions = solutions;
  const auto start = Clock::now();
  const double cpuStart = CpuMs();
  DiscardingListener discard;
  const SolveReport report = SolveLoadedPuzzle(path, loaded.value(), solve, discard);
  const double ms = MsSince(start);
  const double cpuMs = CpuMs() - cpuStart;
  std::printf("%.1f %.1f %s %u\n", ms, cpuMs, StatusName(report.Status), report.TimeMs);
  std::fflush(stdout);
  return 0;
}

// Runs this program again with args; the first line it prints, or empty on
// a timeout or crash.
std::string RunChild(const std::vector<std::string>& args, long timeoutMs) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(fds[1]);
  const auto start = Clock::now();
  std::string received;
  bool timedOut = false;
  for (;;) {
    const long left = timeoutMs - static_cast<long>(MsSince(start));
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd wait{fds[0], POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    received.append(buffer, n);
  }
  if (timedOut && child > 0) kill(child, SIGKILL);
  if (child > 0) waitpid(child, nullptr, 0);
  close(fds[0]);
  return timedOut ? std::string() : received;
}

struct Times {
  double Wall = -1;  // -1: over the time limit
  double Cpu = -1;
};

struct Row {
  std::string Name;
  Times Engine;
  std::string Status;
  Times Window[4];
  Times Ratio[4];  // window / engine-only, elapsed and processor time
  bool Same[4] = {true, true, true, true};
};

Times MedianTimes(const std::vector<Times>& runs) {
  std::vector<double> wall, cpu;
  for (const Times& t : runs) {
    wall.push_back(t.Wall);
    cpu.push_back(t.Cpu);
  }
  return Times{Median(wall), Median(cpu)};
}

// The median of the ratios of window runs to the engine-only runs made
// beside them.
Times MedianRatio(const std::vector<Times>& window, const std::vector<Times>& engine) {
  std::vector<Times> ratios;
  for (std::size_t run = 0; run < window.size(); ++run)
    ratios.push_back(Times{window[run].Wall / std::max(engine[run].Wall, 1.0),
                           window[run].Cpu / std::max(engine[run].Cpu, 1.0)});
  return MedianTimes(ratios);
}

// "elapsed/processor" ratio of a window build to the engine-only one.
std::string RatioText(const Times& window, const Times& ratio) {
  if (window.Wall < 0) return "timeout";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f/%.2f", ratio.Wall, ratio.Cpu);
  return text;
}

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> files;
  const char* env = std::getenv("TESSELLON_CORPUS");
  const fs::path corpus = env ? fs::path(env) : fs::path(TESSELLON_SHARED_DIR) / "corpus";
  const fs::path tsn = corpus / "tsn";
  if (!fs::is_directory(tsn)) return files;
  for (const auto& entry : fs::directory_iterator(tsn))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

bool ShownAlways(const Options& options, const std::string& file) {
  return std::any_of(options.AlwaysShown.begin(), options.AlwaysShown.end(),
                     [&](const std::string& part) { return file.find(part) != std::string::npos; });
}

// Keeps this program and every child it starts on one processor. The
// processors of a virtual machine may run at different speeds (here one
// takes half as long again as the other for the same build), and a child
// landing on either at random makes the medians, and the ratio between
// engine-only and window builds, jump from run to run.
int PinToOneProcessor(int cpu) {
  if (cpu < 0) cpu = sched_getcpu();
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return cpu >= 0 && sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

const char* const kUsage =
    "Usage: window_build [--timeout-ms N] [--min-ms N] [--solutions N] [--repeat N] [--cpu N]\n"
    "                    [FILE...]\n"
    "Builds each file (default: every .tsn of the shared corpus, or of $TESSELLON_CORPUS,\n"
    "taking more than --min-ms ms on the engine-only path, 50 by default, plus lancaster\n"
    "and forever) in the main window with each PaintingDegree, and prints the window's\n"
    "time against the engine-only build's as a ratio; each build runs --repeat times (5)\n"
    "and the median counts, elapsed and processor time each. Every build runs on one\n"
    "processor, --cpu N or the one this program starts on.\n";
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--window-child") == 0)
    return WindowBuildChild(1, argv, argv[2], std::atoi(argv[3]),
                            static_cast<unsigned>(std::atoi(argv[4])));
  if (argc >= 4 && std::strcmp(argv[1], "--engine-child") == 0)
    return EngineBuildChild(argv[2], static_cast<unsigned>(std::atoi(argv[3])));

  Options options;
  options.AlwaysShown = {"lancaster", "06574-forever"};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--timeout-ms" && hasValue)
      options.TimeoutMs = std::atol(argv[++i]);
    else if (arg == "--min-ms" && hasValue)
      options.MinEngineMs = std::atol(argv[++i]);
    else if (arg == "--repeat" && hasValue)
      options.Repeat = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--cpu" && hasValue)
      options.Cpu = std::atoi(argv[++i]);
    else if (arg == "--solutions" && hasValue)
      options.Solutions = static_cast<unsigned>(std::atoi(argv[++i]));
    else if (!arg.empty() && arg[0] == '-') {
      std::cerr << kUsage;
      return 2;
    } else {
      options.Files.push_back(arg);
    }
  }
  const bool fromCorpus = options.Files.empty();
  if (fromCorpus) options.Files = CorpusFiles();
  if (options.Files.empty()) {
    std::cout << "corpus not found; nothing to measure\n";
    return 0;
  }

  const std::string solutions = std::to_string(options.Solutions);
  const int cpu = PinToOneProcessor(options.Cpu);
  if (cpu >= 0)
    std::printf("Every build on processor %d.\n", cpu);
  else
    std::printf("Builds not held to one processor: %s.\n", std::strerror(errno));
  std::printf("Times in ms, elapsed/processor; ratios window / engine-only, elapsed/processor.\n");
  std::printf("%-40s %14s", "puzzle", "engine-only");
  for (const char* name : kDegreeNames) std::printf(" %14s", name);
  for (int degree = 0; degree < 4; ++degree) std::printf(" %11s%d", "x", degree);
  std::printf("\n");
  for (const std::string& file : options.Files) {
    Row row;
    row.Name = fs::path(file).stem().string();
    // Each run builds engine-only and then in every degree, so that a change
    // of the machine's speed during the row (a shared host) weighs on both
    // sides of a ratio alike. Times are the medians of the runs, elapsed and
    // processor time each, and a ratio is the median of the runs' ratios.
    auto runChild = [&](const std::vector<std::string>& args, Times& t, std::string& word) {
      std::istringstream out(RunChild(args, options.TimeoutMs));
      return static_cast<bool>(out >> t.Wall >> t.Cpu >> word);
    };
    std::vector<Times> engineRuns, windowRuns[4];
    bool failed[4] = {false, false, false, false};
    bool leftOut = false;
    for (int run = 0; run < options.Repeat; ++run) {
      Times engine;
      if (!runChild({argv[0], "--engine-child", file, solutions}, engine, row.Status)) {
        std::printf("%-40s engine-only build over the time limit or failed; left out\n",
                    row.Name.c_str());
        leftOut = true;
        break;
      }
      if (run == 0 && fromCorpus && engine.Wall < options.MinEngineMs &&
          !ShownAlways(options, file)) {
        leftOut = true;
        break;
      }
      engineRuns.push_back(engine);
      for (int degree = 0; degree < 4; ++degree) {
        if (failed[degree]) continue;
        Times t;
        std::string same;
        if (!runChild({argv[0], "--window-child", file, std::to_string(degree), solutions}, t,
                      same)) {
          failed[degree] = true;
          continue;
        }
        windowRuns[degree].push_back(t);
        row.Same[degree] = row.Same[degree] && same == "same";
      }
    }
    if (leftOut) continue;
    row.Engine = MedianTimes(engineRuns);
    for (int degree = 0; degree < 4; ++degree) {
      if (failed[degree]) continue;
      row.Window[degree] = MedianTimes(windowRuns[degree]);
      row.Ratio[degree] = MedianRatio(windowRuns[degree], engineRuns);
    }
    auto pair = [](const Times& t) {
      char text[32];
      std::snprintf(text, sizeof text, "%.0f/%.0f", t.Wall, t.Cpu);
      return std::string(t.Wall < 0 ? "timeout" : text);
    };
    std::printf("%-40s %14s", row.Name.substr(0, 40).c_str(), pair(row.Engine).c_str());
    for (const Times& t : row.Window) std::printf(" %14s", pair(t).c_str());
    for (int degree = 0; degree < 4; ++degree)
      std::printf(" %12s", RatioText(row.Window[degree], row.Ratio[degree]).c_str());
    for (int degree = 0; degree < 4; ++degree)
      if (!row.Same[degree])
        std::printf("  (%s: the picture differs from the engine's)", kDegreeNames[degree]);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
