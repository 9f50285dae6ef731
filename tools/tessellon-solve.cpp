// tessellon-solve: builds puzzle files the way the window's "Построить" does
// and prints what came out, for people or as JSON lines.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/ReportFormat.h"
#include "cli/SolveFile.h"

namespace {
const char* const kHelp =
    R"(Usage: tessellon-solve [--solutions N] [--trace] [--json] FILE...

Reads each puzzle file as "Открыть" does (.tsn, .cwd, .xml, .non, .g; the
extension in any case) and builds it as "Построить" (F9) does, the picture
drawn only at the end. Every trace confirmation is answered OK; the question
"Найти следующий вариант?" is answered OK until N solutions were found, then
Cancel.

Options:
  --solutions N  solutions to look for (default 2; 0 = every one)
  --trace        build in trace mode and print each confirmation text
                 ("Строка 3", "Столбец 0", ...)
  --json         one JSON object per file per line instead of text
  --help         this text
  --             every later argument is a file

Per file the text output gives the status, the program's closing message
("Конец", "Больше вариантов нет", "Некорректное условие: ...", "Пустo: строка 0",
...), the number of solutions, the engine time in ms, the lines analysed,
then each solution found, or the picture left when there is none: one line
per row, '.' background, '1'-'9' then 'a'-'z' then 'A'-'Z' for colours 1..61,
'#' beyond, '?' undetermined.

JSON: {"file", "status", "message", "solutions": [[[int...]...]...],
"picture": [[int...]...], "time_ms", "lines_analyzed", "trace": [...]};
cells are colour indices, 255 undetermined; "picture" is what the window
shows at the end; "trace" only with --trace.

Status:
  solved      the deduction alone decided every cell
  unique      the search ran out after exactly one solution
  multiple    two or more solutions were found
  found       one solution, and the search was stopped there (--solutions 1),
              so whether it is unique is not known
  none        the search ran out without a solution
  conflict    the clues contradict each other
  invalid     a clue check failed ("Некорректные данные", "Пустo: ...",
              "Много: ...", "Недопустимый цвет: ...")
  unreadable  the file cannot be read or its format is refused

Exit status: 0 when every file had a solution, 1 when one had none or was
conflict or invalid, 2 for usage errors or unreadable files.
)";

struct Arguments {
  SolveOptions Solve;
  bool Json = false;
  bool Help = false;
  std::vector<std::string> Files;
};

bool ParseCount(const std::string& text, unsigned& count) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  count = static_cast<unsigned>(std::stoul(text));
  return true;
}

// The error text of a usage error, empty when the arguments are good.
std::string ParseArguments(int argc, char** argv, Arguments& args) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      args.Files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      args.Help = true;
    } else if (arg == "--trace") {
      args.Solve.Trace = true;
    } else if (arg == "--json") {
      args.Json = true;
    } else if (arg == "--solutions" || arg.rfind("--solutions=", 0) == 0) {
      std::string value;
      if (arg == "--solutions") {
        if (i + 1 >= argc) return "--solutions needs a number";
        value = argv[++i];
      } else {
        value = arg.substr(std::string("--solutions=").size());
      }
      if (!ParseCount(value, args.Solve.MaxSolutions))
        return "--solutions needs a whole number 0 or more, not '" + value + "'";
    } else {
      return "unknown option '" + arg + "'";
    }
  }
  if (!args.Help && args.Files.empty()) return "no puzzle file given";
  return {};
}
}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  const std::string error = ParseArguments(argc, argv, args);
  if (args.Help) {
    std::cout << kHelp;
    return EXIT_SUCCESS;
  }
  if (!error.empty()) {
    std::cerr << "tessellon-solve: " << error << "\nTry 'tessellon-solve --help'.\n";
    return 2;
  }

  int exitCode = 0;
  for (size_t i = 0; i < args.Files.size(); ++i) {
    const SolveReport report = SolvePuzzleFile(args.Files[i], args.Solve);
    if (args.Json)
      std::cout << JsonReport(report, args.Solve.Trace) << '\n';
    else
      std::cout << (i ? "\n" : "") << TextReport(report);
    // Long runs report each file as soon as it is done.
    std::cout.flush();
    exitCode = std::max(exitCode, ExitCodeOf(report.Status));
  }
  return exitCode;
}
