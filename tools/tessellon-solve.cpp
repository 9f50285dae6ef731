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
// The raw literal is printed exactly as written and would end at the first closing parenthesis
// directly followed by a double quote, so the text must not contain that pair. A new option needs
// a line here and a branch in ParseArguments, and one that takes a value also needs a place in the
// list of OptionWithValue.
const char* const kHelp =
    R"(Usage: tessellon-solve [--engine exact|fast] [--solutions N | --check]
                      [--count-only] [--min N|off] [--max N|off] [--trace]
                      [--json] FILE...

Reads each puzzle file as "Открыть" does (.tsn, .cwd, .xml, .non, .g; the
extension in any case) and builds it as "Построить" (F9) does, the picture
drawn only at the end (or solves it with the fast engine: --engine fast,
--check). Every trace confirmation is answered OK; the question
"Найти следующий вариант?" is answered OK until N solutions were found, then
Cancel.

Options:
  --engine E     exact (default): the window's step-by-step build, line by
                 line as F9 does; fast: complete line solving, probing,
                 guessing and a SAT search, much faster on large or hard
                 puzzles, without a trace, with the solutions in its own
                 order, and a line without clues taken as all background
                 instead of refused ("Пустo: ..."); "lines_analyzed" counts
                 its line solutions
  --solutions N  solutions to look for (default 2; 0 = every one)
  --check        whether the puzzle has exactly one solution: looks for two
                 with the fast engine (whatever --solutions and --engine
                 say), prints both and the cells where they differ
                 ("differing_cells: row,col ..."; JSON "differing_cells":
                 [[row, col], ...], 0-based, row by row)
  --count-only   count the solutions without printing them
  --min N|off    the least number of lines examined per pass (default 1),
                 or no least number: the window's "Алгоритм" settings
  --max N|off    the most lines examined per pass (default 5), or no limit;
                 N is brought into 1..127 as the settings dialog does
  --trace        build in trace mode and print each confirmation text
                 ("Строка 3", "Столбец 0", ...); exact engine only, so a
                 usage error with --engine fast or --check
  --json         one JSON object per file per line instead of text
  --help         this text
  --             every later argument is a file

Everything is printed as the build produces it, so memory stays bounded
however many solutions there are. Per file the text output gives "file:",
each trace text and each solution the moment it is found, then the status,
the program's closing message ("Конец", "Больше вариантов нет",
"Некорректное условие: ...", "Пустo: строка 0", ...), the number of
solutions, the engine time in ms, the lines analysed, the settings used,
and the picture left when there was no solution. Pictures are one line per
row: '.' background, '1'-'9' then 'a'-'z' then 'A'-'Z' for colours 1..61, '#'
beyond, '?' undetermined.

JSON: {"file", "trace": [...], "solutions": [[[int...]...]...],
"solution_count", "status", "message", "picture": [[int...]...], "time_ms",
"lines_analyzed", "settings": {"min": N|"off", "max": N|"off"},
"differing_cells" (--check only)}; cells are
colour indices, 255 undetermined; "picture" is what the window shows at the
end; "trace" only with --trace, "solutions" not with --count-only.

Status:
  solved      the deduction alone decided every cell (fast engine: line
              solving and probing, without the search)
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

// What one command line asks for. Files keeps the order given, which is also the order of the
// reports, and a name given twice is solved twice.
struct Arguments {
  SolveOptions Solve;
  bool Json = false;
  bool CountOnly = false;
  bool Help = false;
  std::vector<std::string> Files;
};

// The limit of 18 digits keeps the number below 10^18, so std::stoull cannot throw on a text
// accepted here. Leading zeros count towards the limit, and an empty text, a sign or a space is
// refused, so "+5" and "-1" both fail.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The option an argument names when it takes a value ("--min 3" or
// "--min=3"), else null.
const char* OptionWithValue(const std::string& arg) {
  // Matching the name whole or followed by '=' keeps "--minimum" from passing as "--min". The
  // pointer returned is one of these literals, so it stays valid after the call.
  for (const char* name : {"--solutions", "--min", "--max", "--engine"}) {
    const std::string n = name;
    if (arg == n || arg.rfind(n + "=", 0) == 0) return name;
  }
  return nullptr;
}

// The error text of a usage error, empty when the arguments are good.
std::string ParseArguments(int argc, char** argv, Arguments& args) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // After "--" even "--json" or a second "--" is a file name. A lone "-" and an empty argument
    // are file names too.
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
    } else if (arg == "--check") {
      args.Solve.Check = true;
    } else if (arg == "--count-only") {
      args.CountOnly = true;
    } else if (const char* name = OptionWithValue(arg)) {
      std::string value;
      if (arg == name) {
        if (i + 1 >= argc) return std::string(name) + " needs a value";
        // The next argument is taken whatever it looks like, so "--solutions --json" fails on the
        // value "--json" instead of switching JSON on. Advancing i keeps the value from being read
        // again as a file name.
        value = argv[++i];
      } else {
        // The 1 skips the '=': "--min=3" is cut at 6 and leaves "3". "--min=" leaves an empty
        // value, which goes through the same checks as any other.
        value = arg.substr(std::string(name).size() + 1);
      }
      if (std::string(name) == "--engine") {
        if (value != "exact" && value != "fast")
          return "--engine needs 'exact' or 'fast', not '" + value + "'";
        args.Solve.Engine = value == "fast" ? SolveEngine::Fast : SolveEngine::Exact;
      } else if (std::string(name) == "--solutions") {
        if (!IsWholeNumber(value))
          return "--solutions needs a whole number 0 or more, not '" + value + "'";
        args.Solve.MaxSolutions = std::stoull(value);
      } else {
        Settings& a = args.Solve.Algorithm;
        const bool isMin = std::string(name) == "--min";
        // Each conditional picks the field itself, not a copy, so the one call can store the
        // on/off state and the number of whichever bound was named.
        if (!ParseLineCountSetting(value, isMin ? a.MinOn : a.MaxOn, isMin ? a.MinNmb : a.MaxNmb))
          return std::string(name) + " needs a whole number or 'off', not '" + value + "'";
      }
    } else {
      return "unknown option '" + arg + "'";
    }
  }
  // Combinations are checked after the loop, so the order of the options does not matter and a
  // repeated --engine counts with its last value.
  if (args.Solve.Trace && args.Solve.Check) return "--trace cannot be used with --check";
  if (args.Solve.Trace && args.Solve.Engine == SolveEngine::Fast)
    return "--trace needs --engine exact";
  // Help needs no file, so its absence is no error then.
  if (!args.Help && args.Files.empty()) return "no puzzle file given";
  return {};
}
}  // namespace

int main(int argc, char** argv) {
  // Millions of solutions go through std::cout; C stdio is not used.
  std::ios::sync_with_stdio(false);
  Arguments args;
  const std::string error = ParseArguments(argc, argv, args);
  // Help comes before the error, so "--help --trace --check" still prints the text. An unknown
  // option ahead of --help ends the parsing before Help is set, and the error is shown instead.
  if (args.Help) {
    std::cout << kHelp;
    return EXIT_SUCCESS;
  }
  if (!error.empty()) {
    // Usage errors go to the error stream, so a program reading the reports from standard output
    // gets nothing it would have to tell apart from them.
    std::cerr << "tessellon-solve: " << error << "\nTry 'tessellon-solve --help'.\n";
    return 2;
  }

  TextReportWriter text(std::cout, args.Solve, args.CountOnly);
  JsonReportWriter json(std::cout, args.Solve, args.CountOnly);
  // Both writers exist for the whole run, but one alone receives the reports. The cast gives the
  // two branches the common type ReportWriter, so the reference binds to the chosen writer itself.
  ReportWriter& writer = args.Json ? static_cast<ReportWriter&>(json) : text;
  int exitCode = 0;
  for (const std::string& file : args.Files) {
    writer.Begin(file);
    // The writer is handed to the solver between Begin and End so that output can appear while the
    // file is still being built; End then adds what is known only from the finished report.
    const SolveReport report = SolvePuzzleFile(file, args.Solve, writer);
    writer.End(report);
    // The worst result wins and no file stops the ones after it: codes 0, 2 and 1 in turn give an
    // exit status of 2.
    exitCode = std::max(exitCode, ExitCodeOf(report.Status));
  }
  return exitCode;
}
