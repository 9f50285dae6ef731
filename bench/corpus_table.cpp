// Builds every puzzle of the shared corpus the way tessellon-solve does and
// prints a table of status, time, lines analysed and peak memory per puzzle,
// with totals; optionally the same as CSV. Each puzzle runs in a child
// process, so a puzzle over its time limit is killed without losing the
// table, and the child's peak resident size is the puzzle's own.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SolveFile.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  long TimeoutMs = 60000;
  SolveOptions Solve;
  std::string CsvPath;
  std::string Filter;
  std::vector<std::string> Dirs;
};

struct TableRow {
  std::string Name;
  std::string Status = "timeout";  // until the child reports
  std::string Size;
  unsigned long EngineMs = 0;
  unsigned long WallMs = 0;
  unsigned long CpuMs = 0;  // the child's user and system time
  unsigned long long Lines = 0;
  long PeakKb = 0;  // growth of the peak resident size during the build
  unsigned long Solutions = 0;
};

long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The child's side: build, then one line to the parent.
[[noreturn]] void BuildInChild(const std::string& path, const Options& options, int out) {
  const long before = MaxRssKb();
  DiscardingListener listener;
  const SolveReport report = SolvePuzzleFile(path, options.Solve, listener);
  const long after = MaxRssKb();
  std::ostringstream line;
  const size_t rows = report.Picture.size();
  const size_t cols = rows ? report.Picture[0].size() : 0;
  line << StatusName(report.Status) << ' ' << rows << 'x' << cols << ' ' << report.TimeMs << ' '
       << report.LinesAnalysed << ' ' << (after - before) << ' ' << report.SolutionCount << '\n';
  const std::string text = line.str();
  if (write(out, text.data(), text.size()) < 0) _exit(3);
  _exit(0);
}

unsigned long CpuMsOf(const rusage& usage) {
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000L + t.tv_usec / 1000; };
  return static_cast<unsigned long>(ms(usage.ru_utime) + ms(usage.ru_stime));
}

TableRow Measure(const fs::path& path, const Options& options) {
  TableRow row;
  row.Name = path.parent_path().filename().string() + '/' + path.filename().string();
  int fds[2];
  if (pipe(fds) != 0) {
    row.Status = "error";
    return row;
  }
  const auto start = Clock::now();
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    BuildInChild(path.string(), options, fds[1]);
  }
  close(fds[1]);
  std::string received;
  bool timedOut = false;
  for (;;) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    if (elapsed >= options.TimeoutMs) {
      timedOut = true;
      break;
    }
    pollfd wait{fds[0], POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(options.TimeoutMs - elapsed)) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    received.append(buffer, n);
  }
  if (timedOut && child > 0) kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  if (child > 0) wait4(child, &status, 0, &usage);
  row.CpuMs = CpuMsOf(usage);
  close(fds[0]);
  row.WallMs = static_cast<unsigned long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  if (timedOut) return row;
  std::istringstream fields(received);
  if (!(fields >> row.Status >> row.Size >> row.EngineMs >> row.Lines >> row.PeakKb >>
        row.Solutions))
    row.Status = "crashed";
  return row;
}

std::vector<fs::path> CorpusFiles(const Options& options) {
  std::vector<fs::path> files;
  for (const std::string& dir : options.Dirs) {
    std::vector<fs::path> here;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file() &&
          entry.path().filename().string().find(options.Filter) != std::string::npos)
        here.push_back(entry.path());
    std::sort(here.begin(), here.end());
    files.insert(files.end(), here.begin(), here.end());
  }
  return files;
}

void PrintRow(const TableRow& r) {
  std::printf("%-58s %-10s %-7s %9lu %9lu %9lu %12llu %9ld %5lu\n", r.Name.c_str(),
              r.Status.c_str(), r.Size.c_str(), r.EngineMs, r.WallMs, r.CpuMs, r.Lines, r.PeakKb,
              r.Solutions);
  std::fflush(stdout);
}

const char* const kUsage =
    "Usage: corpus_table [--timeout-ms N] [--solutions N] [--min N|off] [--max N|off]\n"
    "                    [--line-cache-kb N] [--csv FILE] [--filter TEXT] [DIR...]\n"
    "Builds every puzzle in the DIRs (default: the shared corpus's tsn/ and cwd/) as\n"
    "tessellon-solve does (--min/--max: the lines examined per pass, as there),\n"
    "each in a child process killed after --timeout-ms\n"
    "(default 60000), and prints status, size, engine ms, wall ms, lines analysed,\n"
    "peak memory growth (KB, from getrusage) and solutions found; --csv writes the\n"
    "same rows as CSV. --line-cache-kb: memory for remembered line results\n"
    "(default 16384; 0: every line analysed afresh).\n";
}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--timeout-ms" && hasValue)
      options.TimeoutMs = std::atol(argv[++i]);
    else if (arg == "--solutions" && hasValue)
      options.Solve.MaxSolutions = std::strtoull(argv[++i], nullptr, 10);
    else if ((arg == "--min" || arg == "--max") && hasValue) {
      Settings& a = options.Solve.Algorithm;
      const bool isMin = arg == "--min";
      if (!ParseLineCountSetting(argv[++i], isMin ? a.MinOn : a.MaxOn,
                                 isMin ? a.MinNmb : a.MaxNmb)) {
        std::cerr << kUsage;
        return 2;
      }
    } else if (arg == "--line-cache-kb" && hasValue)
      options.Solve.LineCacheBytes = std::strtoull(argv[++i], nullptr, 10) << 10;
    else if (arg == "--csv" && hasValue)
      options.CsvPath = argv[++i];
    else if (arg == "--filter" && hasValue)
      options.Filter = argv[++i];
    else if (!arg.empty() && arg[0] != '-')
      options.Dirs.push_back(arg);
    else {
      std::cerr << kUsage;
      return arg == "--help" ? 0 : 2;
    }
  }
  if (options.TimeoutMs <= 0) options.TimeoutMs = 60000;
  if (options.Dirs.empty()) {
    const fs::path corpus = fs::path(TESSELLON_SHARED_DIR) / "corpus";
    if (!fs::is_directory(corpus / "tsn")) {
      std::cout << "corpus not found at " << corpus.string() << "; nothing to measure\n";
      return 0;
    }
    options.Dirs = {(corpus / "tsn").string()};
    if (fs::is_directory(corpus / "cwd")) options.Dirs.push_back((corpus / "cwd").string());
  }

  const Settings& a = options.Solve.Algorithm;
  std::printf("settings: min %s, max %s\n", a.MinOn ? std::to_string(a.MinNmb).c_str() : "off",
              a.MaxOn ? std::to_string(a.MaxNmb).c_str() : "off");
  std::printf("%-58s %-10s %-7s %9s %9s %9s %12s %9s %5s\n", "puzzle", "status", "size",
              "engine_ms", "wall_ms", "cpu_ms", "lines", "peak_kb", "sols");
  std::vector<TableRow> rows;
  for (const fs::path& file : CorpusFiles(options)) {
    rows.push_back(Measure(file, options));
    PrintRow(rows.back());
  }

  unsigned long engineMs = 0, wallMs = 0;
  unsigned long long lines = 0;
  long peak = 0;
  std::vector<std::pair<std::string, int>> counts;
  for (const TableRow& r : rows) {
    engineMs += r.EngineMs;
    wallMs += r.WallMs;
    lines += r.Lines;
    peak = std::max(peak, r.PeakKb);
    auto it = std::find_if(counts.begin(), counts.end(),
                           [&](const auto& c) { return c.first == r.Status; });
    if (it == counts.end())
      counts.emplace_back(r.Status, 1);
    else
      ++it->second;
  }
  std::printf(
      "\n%zu puzzles; engine %lu ms, wall %lu ms, %llu lines analysed, largest peak %ld KB\n",
      rows.size(), engineMs, wallMs, lines, peak);
  for (const auto& [status, n] : counts) std::printf("  %-10s %d\n", status.c_str(), n);

  if (!options.CsvPath.empty()) {
    std::ofstream csv(options.CsvPath);
    csv << "puzzle,status,size,engine_ms,wall_ms,lines_analyzed,peak_kb,solutions\n";
    for (const TableRow& r : rows)
      csv << r.Name << ',' << r.Status << ',' << r.Size << ',' << r.EngineMs << ',' << r.WallMs
          << ',' << r.Lines << ',' << r.PeakKb << ',' << r.Solutions << '\n';
    if (!csv) {
      std::cerr << "cannot write " << options.CsvPath << '\n';
      return 1;
    }
  }
  return 0;
}
