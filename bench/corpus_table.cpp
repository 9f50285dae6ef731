// Builds every puzzle of the shared corpus (or of the given folders) the way
// tessellon-solve does and prints a table of status, time, lines analysed
// and peak memory per puzzle, with totals; optionally the same as CSV. Each
// puzzle runs in a child process, so a puzzle over its time limit is killed
// without losing the table, and the child's CPU time and peak resident
// size are the puzzle's own.
//
// With --peer, another solver program runs on the same puzzles, written for
// it as webpbn XML, and the table adds its CPU time and the ratio ours /
// peer, with the median and total ratio over the puzzles both finished.
// With --groups, the rows are also summed up by name with the seed taken
// off, for the puzzles random_puzzles writes.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "cli/PuzzleFile.h"
#include "cli/SolveFile.h"
#include "io/FileAccess.h"
#include "io/WebpbnXml.h"

namespace {
namespace fs = std::filesystem;

// Solve reaches the solver in two ways: BuildInChild hands it whole to SolvePuzzleFile, while
// RunSolveTool spells it out as command-line flags. A setting that should count under
// --whole-process too has to be added to that list of flags.
struct Options {
  long TimeoutMs = 60000;
  SolveOptions Solve;
  std::string CsvPath;
  std::string Filter;
  std::vector<std::string> Dirs;
  std::vector<std::string> Peer;  // program and its arguments; empty: no peer
  bool Groups = false;
  bool WholeProcess = false;  // ours as tessellon-solve run afresh, like the peer
};

// Without a peer the defaults stay, so the CSV shows "-" and 0. "ok" says only that the program
// ended with exit code 0; what it printed is thrown away and not judged.
struct PeerResult {
  std::string Status = "-";  // ok, exit N, timeout, unreadable ..
  double CpuMs = 0;
};

// Measure fills a row from ReadChildLine or ReadToolReport, or sets the status itself when neither
// report can be read. The printing functions and the CSV then only read it.
struct TableRow {
  std::string Name;
  std::string Status = "timeout";  // until the child reports
  std::string Size;
  unsigned long EngineMs = 0;
  unsigned long WallMs = 0;
  double CpuMs = 0;
  unsigned long long Lines = 0;
  long PeakKb = 0;  // growth of the peak resident size during the build
  unsigned long Solutions = 0;
  PeerResult Peer;

  // A refused puzzle ("invalid", "unreadable") was not solved, so it is no finish to compare.
  bool Finished() const {
    // The list names the failures, so a status word not in it counts as a finish. A new word for a
    // failure must be added here, or its time enters the ratios and medians as if the puzzle had
    // been solved.
    for (const char* notFinished : {"timeout", "crashed", "error", "invalid", "unreadable"})
      if (Status == notFinished) return false;
    return true;
  }
  bool PeerFinished() const { return Peer.Status == "ok"; }
  bool Compared() const { return Finished() && PeerFinished(); }
  // Ours over the peer's; a peer under the clock's resolution counts 0.01 ms.
  double Ratio() const { return CpuMs / std::max(Peer.CpuMs, 0.01); }
  // The same with a run that gave no answer (timed out, failed, refused) charged
  // the whole limit, as solver competitions score them: a puzzle neither side
  // answers is a tie, and a failure is never cheaper than the slowest finish.
  double ChargedRatio(long limitMs) const {
    // With a limit of 60000: ours timed out and the peer at 30000 ms gives 2; ours at 300 ms and
    // the peer failed gives 0.005; both failed gives 1.
    const double limit = static_cast<double>(limitMs);
    return (Finished() ? CpuMs : limit) / std::max(PeerFinished() ? Peer.CpuMs : limit, 0.01);
  }
};

// The figure is a high-water mark and does not fall when memory is freed. Two readings therefore
// differ only if the process grew past its earlier peak in between, and the difference is 0 if it
// did not.
long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The child's side: build, then one line to the parent.
void BuildInChild(const std::string& path, const Options& options, int out) {
  // Read before the listener and the build exist, so that what the process already used is taken
  // off the puzzle's figure.
  const long before = MaxRssKb();
  DiscardingListener listener;
  const SolveReport report = SolvePuzzleFile(path, options.Solve, listener);
  const long after = MaxRssKb();
  std::ostringstream line;
  const size_t rows = report.Picture.size();
  // An empty picture gives "0x0"; without the test, Picture[0] would be read from an empty vector.
  const size_t cols = rows ? report.Picture[0].size() : 0;
  // ReadChildLine takes these fields back in the same order, split at spaces. A field added or
  // moved here must change there too, and none may contain a space. After the status, a line may
  // read "20x30 12 340 128 1": size, engine ms, lines, peak growth in KB, solutions.
  line << StatusName(report.Status) << ' ' << rows << 'x' << cols << ' ' << report.TimeMs << ' '
       << report.LinesAnalysed << ' ' << (after - before) << ' ' << report.SolutionCount << '\n';
  const std::string text = line.str();
  // _exit leaves without flushing the stdio buffers copied from the parent at the fork. The parent
  // does not look at the code 3: it finds no line in the pipe and marks the row "crashed".
  if (write(out, text.data(), text.size()) < 0) _exit(3);
}

// The puzzle as the peer reads it: webpbn XML of its clues, without a goal.
std::optional<std::string> WritePeerPuzzle(const fs::path& path) {
  auto loaded = ReadPuzzleFile(path.string());
  if (!loaded) return std::nullopt;
  Puzzle puzzle = loaded.value().puzzle;
  // Blanks every cell, so that a picture stored with the clues is not handed to the peer as the
  // answer.
  for (ByteRow& row : puzzle.Picture) std::fill(row.begin(), row.end(), kUndetermined);
  // A writable array, because mkstemps replaces the six X in place; the 4 passed to it is the
  // length of the ".xml" suffix it must leave alone.
  char name[] = "/tmp/corpus_table-XXXXXX.xml";
  const int fd = mkstemps(name, 4);
  if (fd < 0) return std::nullopt;
  // The descriptor served only to create a file under a unique name; SaveFile writes to it by
  // name.
  close(fd);
  // A true result from SaveFile means failure, so the file is removed here, since the caller gets
  // no name to remove it by.
  if (SaveFile(name, WriteWebpbnXml(puzzle))) {
    unlink(name);
    return std::nullopt;
  }
  // From here on the file belongs to the caller, which must unlink it.
  return std::string(name);
}

PeerResult RunPeer(const fs::path& path, const Options& options) {
  PeerResult result;
  const auto xml = WritePeerPuzzle(path);
  if (!xml) {
    result.Status = "unreadable";
    return result;
  }
  const ChildRun run = RunProgram(options.Peer, *xml, options.TimeoutMs);
  // RunProgram returns only after the peer has been reaped, so nothing reads the file any more.
  unlink(xml->c_str());
  result.CpuMs = run.CpuMs;
  // The order of the tests matters: a run that never started and one killed at the limit both have
  // ExitCode -1 as well, and would be shown as "killed" if that were tested first.
  result.Status = !run.Started        ? "not started"
                  : run.TimedOut      ? "timeout"
                  : run.ExitCode == 0 ? "ok"
                  : run.ExitCode < 0  ? "killed"
                                      : "exit " + std::to_string(run.ExitCode);
  return result;
}

// The "N|off" form of --min and --max: (true, 5) gives "5", (false, 5) gives "off".
std::string SettingWord(bool on, int number) { return on ? std::to_string(number) : "off"; }

// tessellon-solve as a whole process, program start included, as the peer is
// measured; it reports in JSON, one line.
ChildRun RunSolveTool(const fs::path& path, const Options& options) {
  const Settings& a = options.Solve.Algorithm;
  // Each flag and each value is a word of its own, as no shell splits them. RunProgram appends the
  // puzzle's path as the last argument.
  const std::vector<std::string> command = {
      TESSELLON_SOLVE_PATH,
      "--engine",
      options.Solve.Engine == SolveEngine::Fast ? "fast" : "exact",
      "--count-only",
      "--json",
      "--solutions",
      std::to_string(options.Solve.MaxSolutions),
      "--min",
      SettingWord(a.MinOn, a.MinNmb),
      "--max",
      SettingWord(a.MaxOn, a.MaxNmb)};
  // The final true keeps the tool's standard output, which ReadToolReport parses; by default
  // RunProgram discards it.
  return RunProgram(command, path.string(), options.TimeoutMs, true);
}

// The number after "key": in the tool's JSON line.
bool JsonNumber(const std::string& json, const std::string& key, unsigned long long& value) {
  // Finds the first place where the quoted key is directly followed by a colon. The 3 added below
  // skips the two quotes and the colon: for "time_ms":12 it is 7 + 3 characters from the match to
  // the 1. A missing key leaves value as it was.
  const std::size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return false;
  value = std::strtoull(json.c_str() + at + key.size() + 3, nullptr, 10);
  return true;
}

// "picture":[[0,1,0],[1,0,1]] -> "2x3"; a puzzle refused has no picture.
std::string PictureSize(const std::string& json) {
  const std::size_t start = json.find("\"picture\":[[");
  if (start == std::string::npos) return "0x0";
  const std::size_t end = json.find("]]", start);
  // Needs no check of its own: where "]]" is found, a single "]" is found too, and the function
  // returns before using either if it is not.
  const std::size_t firstRowEnd = json.find(']', start);
  if (end == std::string::npos) return "0x0";
  // In the example above, three "[" stand before the closing "]]"; less the outer one, that makes
  // 2 rows. The first row has two commas, so 3 columns.
  const auto rows = std::count(json.begin() + start, json.begin() + end, '[') - 1;
  const auto cols = std::count(json.begin() + start, json.begin() + firstRowEnd, ',') + 1;
  return std::to_string(rows) + 'x' + std::to_string(cols);
}

bool ReadToolReport(const ChildRun& run, TableRow& row) {
  static const std::regex status("\"status\":\"([a-z]+)\"");
  std::smatch match;
  unsigned long long engineMs = 0, solutions = 0;
  // The line count is read last and straight into the row, so a report lacking any of the four
  // fields leaves the row untouched.
  if (!std::regex_search(run.Output, match, status) ||
      !JsonNumber(run.Output, "time_ms", engineMs) ||
      !JsonNumber(run.Output, "solution_count", solutions) ||
      !JsonNumber(run.Output, "lines_analyzed", row.Lines))
    return false;
  row.Status = match[1];
  row.Size = PictureSize(run.Output);
  row.EngineMs = engineMs;
  row.Solutions = solutions;
  // The peak of the whole process, where ReadChildLine stores only the growth during the build;
  // the two modes' memory columns are not comparable.
  row.PeakKb = run.MaxRssKb;
  return true;
}

// A child that died before writing leaves an empty Output, so the first extraction fails and the
// result is false. Fields read before a failure stay in the row; Measure then overwrites the
// status.
bool ReadChildLine(const ChildRun& run, TableRow& row) {
  std::istringstream fields(run.Output);
  return static_cast<bool>(fields >> row.Status >> row.Size >> row.EngineMs >> row.Lines >>
                           row.PeakKb >> row.Solutions);
}

TableRow Measure(const fs::path& path, const Options& options) {
  TableRow row;
  // The folder is kept in the name so that files of the same name in two folders can be told apart
  // in the table.
  row.Name = path.parent_path().filename().string() + '/' + path.filename().string();
  // The lambda may capture by reference, because RunChild runs it in the forked copy of this
  // process, where path and options still exist.
  const ChildRun run = options.WholeProcess
                           ? RunSolveTool(path, options)
                           : RunChild([&](int out) { BuildInChild(path.string(), options, out); },
                                      options.TimeoutMs);
  // Set before any early return, so a puzzle that timed out still shows, and adds to the totals,
  // the time it used up.
  row.WallMs = run.WallMs;
  row.CpuMs = run.CpuMs;
  // Returns before the peer is run, so the peer's columns stay "-" and 0 in such a row.
  if (!run.Started) {
    row.Status = "error";
    return row;
  }
  // The peer runs on a puzzle we did not finish too: the table shows what it does there.
  if (!options.Peer.empty()) row.Peer = RunPeer(path, options);
  // Keeps the default status "timeout" and does not parse Output, which the kill may have cut
  // short.
  if (run.TimedOut) return row;
  // The exit code is not consulted: a complete report decides whether the run counts.
  if (!(options.WholeProcess ? ReadToolReport(run, row) : ReadChildLine(run, row)))
    row.Status = "crashed";
  return row;
}

// Takes regular files directly in each folder and does not descend into subfolders. Filter is a
// plain substring of the file name, not a pattern.
std::vector<fs::path> CorpusFiles(const Options& options) {
  std::vector<fs::path> files;
  for (const std::string& dir : options.Dirs) {
    std::vector<fs::path> here;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file() &&
          entry.path().filename().string().find(options.Filter) != std::string::npos)
        here.push_back(entry.path());
    // directory_iterator gives no particular order, so each folder is sorted by itself to make
    // tables comparable between runs; the folders keep the order they were given in.
    std::sort(here.begin(), here.end());
    files.insert(files.end(), here.begin(), here.end());
  }
  return files;
}

// The column widths repeat those in PrintRow and must be changed together with them.
void PrintHeader(const Options& options) {
  std::printf("%-58s %-10s %-7s %9s %9s %9s %12s %9s %5s", "puzzle", "status", "size", "engine_ms",
              "wall_ms", "cpu_ms", "lines", "peak_kb", "sols");
  if (!options.Peer.empty()) std::printf(" %-10s %9s %8s", "peer", "peer_ms", "ratio");
  std::printf("\n");
}

void PrintRow(const TableRow& r, const Options& options) {
  std::printf("%-58s %-10s %-7s %9lu %9lu %9.1f %12llu %9ld %5lu", r.Name.c_str(), r.Status.c_str(),
              r.Size.c_str(), r.EngineMs, r.WallMs, r.CpuMs, r.Lines, r.PeakKb, r.Solutions);
  if (!options.Peer.empty()) {
    std::printf(" %-10s %9.1f", r.Peer.Status.c_str(), r.Peer.CpuMs);
    if (r.Compared())
      std::printf(" %8.2f", r.Ratio());
    else
      std::printf(" %8s", "-");
  }
  std::printf("\n");
  // Shows each row as soon as it is measured, even when the output goes to a pipe or file, where
  // it would otherwise wait in the buffer.
  std::fflush(stdout);
}

// Takes its argument by value because it sorts it. {1, 3, 10} gives 3, {1, 3, 10, 20} gives 6.5,
// and an empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void PrintPeerSummary(const std::vector<TableRow>& rows) {
  std::vector<double> ratios;
  double ours = 0, peer = 0;
  const TableRow* worst = nullptr;
  int onlyOurs = 0, onlyPeer = 0;
  for (const TableRow& r : rows) {
    // Unequal means that exactly one side finished, and PeerFinished then tells which. Puzzles
    // that both or neither finished are not counted here.
    if (r.Finished() != r.PeerFinished()) ++(r.PeerFinished() ? onlyPeer : onlyOurs);
    if (!r.Compared()) continue;
    ratios.push_back(r.Ratio());
    ours += r.CpuMs;
    peer += r.Peer.CpuMs;
    if (!worst || r.Ratio() > worst->Ratio()) worst = &r;
  }
  std::printf("\ncompared with the peer on %zu puzzles both finished:\n", ratios.size());
  std::printf("  finished by us only: %d; by the peer only: %d\n", onlyOurs, onlyPeer);
  // With no ratios, worst is still null and the lines below would read through it.
  if (ratios.empty()) return;
  // The total is ruled by the long puzzles, the median weighs all alike: 10 ms against 5 and 1000
  // against 1000 give a total ratio of 1.00 but a median of 1.50.
  std::printf("  CPU ours %.1f ms, peer %.1f ms, total ratio %.2f; median ratio %.2f\n", ours, peer,
              ours / std::max(peer, 0.01), Median(ratios));
  std::printf("  largest ratio %.2f (%s)\n", worst->Ratio(), worst->Name.c_str());
}

// "tsn/r50-c6-d30-s2.tsn" -> "r50-c6-d30": the table's cell of a random puzzle.
std::string GroupOf(const std::string& name) {
  static const std::regex seed("-s[0-9]+$");
  // stem() is taken after the folder is dropped and removes the extension, so the seed stands at
  // the very end, where the pattern expects it. A name without a seed forms a group under its own
  // stem, and equal stems from different folders share one.
  const std::string stem = fs::path(name).stem().string();
  return std::regex_replace(stem, seed, "");
}

void PrintGroups(const std::vector<TableRow>& rows, const Options& options) {
  // Holds pointers into rows, which must not change while the groups are in use. The map also puts
  // the groups in name order.
  std::map<std::string, std::vector<const TableRow*>> groups;
  for (const TableRow& r : rows) groups[GroupOf(r.Name)].push_back(&r);
  std::printf("\n%-16s %3s %-28s %10s", "group", "n", "statuses", "median_ms");
  if (!options.Peer.empty()) std::printf(" %10s %8s %9s", "peer_ms", "ratio", "charged");
  std::printf("\n");
  const std::string* worstGroup = nullptr;
  double worstCharged = 0;
  for (const auto& [group, members] : groups) {
    std::map<std::string, int> statuses;
    std::vector<double> ours, peer, ratios, charged;
    for (const TableRow* r : members) {
      ++statuses[r->Status];
      // A timeout counts with the limit, so the median does not flatter.
      ours.push_back(r->Finished() ? r->CpuMs : static_cast<double>(options.TimeoutMs));
      // Only the peer's finishes enter its median, whereas ours takes in failures at the full
      // limit. The two medians may thus cover different puzzles; the ratio columns are built
      // puzzle by puzzle.
      if (r->PeerFinished()) peer.push_back(r->Peer.CpuMs);
      if (r->Compared()) ratios.push_back(r->Ratio());
      // One value for each member, finished or not, so this median is never taken of an empty
      // list.
      charged.push_back(r->ChargedRatio(options.TimeoutMs));
    }
    std::string counts;
    for (const auto& [status, n] : statuses)
      counts += (counts.empty() ? "" : " ") + std::to_string(n) + " " + status;
    std::printf("%-16s %3zu %-28s %10.1f", group.c_str(), members.size(), counts.c_str(),
                Median(ours));
    if (!options.Peer.empty()) {
      std::printf(" %10.1f", Median(peer));
      if (ratios.empty())
        std::printf(" %8s", "-");
      else
        std::printf(" %8.2f", Median(ratios));
      const double groupCharged = Median(charged);
      std::printf(" %9.2f", groupCharged);
      // The null test lets the first group in whatever its value; on a tie the group earlier in
      // name order stays. The pointer to the key stays valid because the map is not changed in
      // this loop.
      if (!worstGroup || groupCharged > worstCharged) {
        worstGroup = &group;
        worstCharged = groupCharged;
      }
    }
    std::printf("\n");
  }
  if (worstGroup)
    std::printf("largest charged ratio of a group: %.2f (%s)\n", worstCharged, worstGroup->c_str());
}

// Splits at white space only, with no quoting, so an argument of the peer cannot itself contain a
// space.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The defaults quoted in this text are written out by hand; a change to TimeoutMs in Options, for
// one, must be repeated here.
const char* const kUsage =
    "Usage: corpus_table [--engine exact|fast] [--timeout-ms N] [--solutions N]\n"
    "                    [--min N|off] [--max N|off] [--line-cache-kb N]\n"
    "                    [--peer 'PROGRAM ARGS'] [--groups] [--whole-process]\n"
    "                    [--csv FILE] [--filter TEXT] [DIR...]\n"
    "Builds every puzzle in the DIRs (default: the shared corpus's tsn/ and cwd/) as\n"
    "tessellon-solve does (--engine, --min/--max: as there; exact by default),\n"
    "each in a child process killed after --timeout-ms (default 60000), and prints\n"
    "status, size, engine ms, wall ms, CPU ms, lines analysed, peak memory growth\n"
    "(KB, from getrusage) and solutions found; --csv writes the same rows as CSV.\n"
    "--line-cache-kb: memory for remembered line results of the exact engine\n"
    "(default 4096; 0: every line analysed afresh).\n"
    "--peer: runs PROGRAM ARGS PUZZLE.xml on every puzzle too (the puzzle written as\n"
    "webpbn XML, the output discarded, the same time limit) and adds its CPU time\n"
    "and the ratio ours / peer, with median and total ratio. Ours is measured from\n"
    "a forked child, the peer as a whole process, program start included.\n"
    "--whole-process: ours too as a whole process: tessellon-solve --json run on\n"
    "the puzzle, program start included. Peak memory is then the kernel's figure\n"
    "for the process, which takes in this benchmark's own resident size (some MB)\n"
    "from before the program started; --line-cache-kb does not apply.\n"
    "--groups: medians per group of puzzles whose names differ only in -sSEED\n"
    "(the puzzles of random_puzzles); with --peer also the median ratio with\n"
    "every run that gave no answer charged the whole limit (\"charged\").\n";
}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last without its value matches none of the branches that need one and ends
    // in the usage text with status 2.
    const bool hasValue = i + 1 < argc;
    if (arg == "--timeout-ms" && hasValue)
      options.TimeoutMs = std::atol(argv[++i]);
    else if (arg == "--solutions" && hasValue)
      options.Solve.MaxSolutions = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--engine" && hasValue &&
             (argv[i + 1] == std::string("exact") || argv[i + 1] == std::string("fast")))
      options.Solve.Engine =
          argv[++i] == std::string("fast") ? SolveEngine::Fast : SolveEngine::Exact;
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
    else if (arg == "--peer" && hasValue && !Words(argv[i + 1]).empty())
      options.Peer = Words(argv[++i]);
    else if (arg == "--groups")
      options.Groups = true;
    else if (arg == "--whole-process")
      options.WholeProcess = true;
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
  // atol gives 0 for text that is not a number, so such a limit, like a negative one, falls back
  // to the default.
  if (options.TimeoutMs <= 0) options.TimeoutMs = 60000;
  if (options.Dirs.empty()) {
    const fs::path corpus = fs::path(TESSELLON_SHARED_DIR) / "corpus";
    // A missing corpus ends with status 0, so it does not count as a failed run. Only tsn/ is
    // required; cwd/ is added if it is there.
    if (!fs::is_directory(corpus / "tsn")) {
      std::cout << "corpus not found at " << corpus.string() << "; nothing to measure\n";
      return 0;
    }
    options.Dirs = {(corpus / "tsn").string()};
    if (fs::is_directory(corpus / "cwd")) options.Dirs.push_back((corpus / "cwd").string());
  }

  const Settings& a = options.Solve.Algorithm;
  std::printf("engine %s; settings: min %s, max %s\n",
              options.Solve.Engine == SolveEngine::Fast ? "fast" : "exact",
              a.MinOn ? std::to_string(a.MinNmb).c_str() : "off",
              a.MaxOn ? std::to_string(a.MaxNmb).c_str() : "off");
  PrintHeader(options);
  std::vector<TableRow> rows;
  for (const fs::path& file : CorpusFiles(options)) {
    // The vector may move its rows as it grows, so the summaries take pointers to them only after
    // this loop.
    rows.push_back(Measure(file, options));
    PrintRow(rows.back(), options);
  }

  unsigned long engineMs = 0, wallMs = 0;
  double cpuMs = 0;
  unsigned long long lines = 0;
  long peak = 0;
  std::map<std::string, int> counts;
  for (const TableRow& r : rows) {
    // A timed-out puzzle adds wall and CPU time but no engine time, since it never reported any;
    // the engine total can therefore lie far below the other two.
    engineMs += r.EngineMs;
    wallMs += r.WallMs;
    cpuMs += r.CpuMs;
    lines += r.Lines;
    peak = std::max(peak, r.PeakKb);
    ++counts[r.Status];
  }
  std::printf(
      "\n%zu puzzles; engine %lu ms, wall %lu ms, CPU %.0f ms, %llu lines analysed, largest "
      "peak %ld KB\n",
      rows.size(), engineMs, wallMs, cpuMs, lines, peak);
  for (const auto& [status, n] : counts) std::printf("  %-10s %d\n", status.c_str(), n);
  if (!options.Peer.empty()) PrintPeerSummary(rows);
  if (options.Groups) PrintGroups(rows, options);

  if (!options.CsvPath.empty()) {
    std::ofstream csv(options.CsvPath);
    // The column names are written by hand in the order of the values below. The peer's columns
    // are there without --peer too, so the layout does not depend on the options.
    csv << "puzzle,status,size,engine_ms,wall_ms,cpu_ms,lines_analyzed,peak_kb,solutions,peer_"
           "status,peer_cpu_ms\n";
    for (const TableRow& r : rows)
      csv << r.Name << ',' << r.Status << ',' << r.Size << ',' << r.EngineMs << ',' << r.WallMs
          << ',' << r.CpuMs << ',' << r.Lines << ',' << r.PeakKb << ',' << r.Solutions << ','
          << r.Peer.Status << ',' << r.Peer.CpuMs << '\n';
    // A stream that failed to open ignores what is written to it and stays in the failed state, so
    // this one test after the loop covers the opening too.
    if (!csv) {
      std::cerr << "cannot write " << options.CsvPath << '\n';
      return 1;
    }
  }
  return 0;
}
