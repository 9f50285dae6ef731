// End-to-end tests of tessellon-solve: puzzles with known answers are
// written into a temporary folder and the tool's output and exit status read
// back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JsonReader.h"
#include "PuzzleText.h"
#include "io/TsnFormat.h"

namespace {
namespace fs = std::filesystem;
using PictureRows = std::vector<std::string>;

// What one run of the tool left behind. ExitCode stays -1 when the pipe can't be opened or the
// command didn't exit normally, so it can't be mistaken for the statuses 0, 1 and 2 the tests
// expect.
struct CliRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Inside single quotes the shell expands nothing, so only the quote itself needs care: it closes
// the string, adds an escaped quote and opens the string again. For example, a'b becomes 'a'\''b'.
// Names with spaces, tabs, backslashes or double quotes therefore arrive unchanged as one
// argument.
std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Reads the bytes as they are. A file that can't be opened gives an empty string instead of an
// error.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets its own fixture object and so its own folder. Tests write inputs with Write or
// WriteTsnOf, pass the returned paths to Run or RunJson, and compare what comes back. File names
// need to be distinct only within one test.
class CliSolve : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tessellon-cli-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer of a named
    // string, and only afterwards does the pattern hold the real folder name. A fatal failure here
    // keeps the test body from running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the link to /dev/zero
  // made by one of the tests goes without touching the device.
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary that is destroyed at the end of its statement. This flushes and
  // closes the file before the path is returned, so a run started next sees the whole content. An
  // existing file of the same name is overwritten.
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Clues are written as number/colour, and a bare number means colour 1. The colour count
  // includes the background 0, so clues that use colours 1 and 2 need colors = 3.
  std::string WriteTsnOf(const std::string& name, const std::vector<std::string>& rows,
                         const std::vector<std::string>& cols, int colors = 2) {
    const Bytes bytes = WriteTsn(MakePuzzle(rows, cols, colors));
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }

  // Runs the tool through the shell and waits for it to end. popen gives a pipe for standard
  // output only, so standard error goes to a file, which also means the loop has just one stream
  // to drain and can't block on the other.
  CliRun Run(const std::vector<std::string>& args) {
    // Run inside the temporary folder, so relative names are found there.
    std::string command = "cd " + ShellQuoted(dir_.string()) + " && " +
                          ShellQuoted(std::string(TESSELLON_TOOLS_DIR) + "/tessellon-solve");
    for (const std::string& arg : args) command += ' ' + ShellQuoted(arg);
    const fs::path errFile = dir_ / "stderr.txt";
    command += " 2>" + ShellQuoted(errFile.string());
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    // pclose waits for the command to end, so stderr.txt is complete when it is read below. Its
    // result is a wait status, not an exit code, and has to be decoded with the macros.
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = FileText(errFile);
    return run;
  }

  // One JSON object per output line.
  std::vector<JsonValue> RunJson(std::vector<std::string> args, int expectedExit) {
    // The option goes in front of the caller's arguments, so it is still read as an option when
    // they hold file names. The checks here are non-fatal and a line that doesn't parse is left
    // out of the result, which is why callers assert the number of reports before they index into
    // them.
    args.insert(args.begin(), "--json");
    const CliRun run = Run(args);
    EXPECT_EQ(run.ExitCode, expectedExit) << run.Out << run.Err;
    std::vector<JsonValue> reports;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
      auto value = JsonReader::Read(line);
      EXPECT_TRUE(value) << "not JSON: " << line;
      if (value) reports.push_back(*value);
    }
    return reports;
  }

  // Set in SetUp and used as the working folder of each run. Run also keeps stderr.txt here and
  // overwrites it every time, so a test must not use that name for an input.
  fs::path dir_;
};

// A picture in JSON read back as text rows.
PictureRows PictureOf(const JsonValue& rows) {
  PictureRows text;
  for (const JsonValue& row : rows.Array) {
    std::string line;
    for (const JsonValue& cell : row.Array) {
      const int v = static_cast<int>(cell.Number);
      // 255 marks an undetermined cell and 0 the background. Colours from 2 up become '0' + v, so
      // 2 reads as '2'; from 10 on the result is no longer a digit. The expected pictures compared
      // through this function stay at colour 2 or below.
      line += v == 255 ? '?' : v == 0 ? '.' : v == 1 ? '#' : static_cast<char>('0' + v);
    }
    text.push_back(line);
  }
  return text;
}

// Keeps the order of the report, because several tests compare the last solution with the picture
// that was left.
std::vector<PictureRows> SolutionsOf(const JsonValue& report) {
  std::vector<PictureRows> solutions;
  for (const JsonValue& s : report["solutions"].Array) solutions.push_back(PictureOf(s));
  return solutions;
}

// Takes its argument by value, so the caller's list keeps its order. Used where two lists must
// hold the same pictures but the order of finding them is not fixed.
std::vector<PictureRows> Sorted(std::vector<PictureRows> pictures) {
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// The .cwd text of a black-and-white puzzle.
std::string Cwd(const std::vector<std::string>& rows, const std::vector<std::string>& cols) {
  // Row count, column count, the row clues, an empty line, then the column clues. Rows {"2", "1"}
  // with columns {"2", "1"} give "2\n2\n2\n1\n\n2\n1\n".
  std::string text = std::to_string(rows.size()) + "\n" + std::to_string(cols.size()) + "\n";
  for (const auto& r : rows) text += r + "\n";
  text += "\n";
  for (const auto& c : cols) text += c + "\n";
  return text;
}

// Puzzles the deduction leaves with undetermined cells (4 x 4), with every
// solution found by trying all pictures.
const std::vector<std::string> kUniqueRows = {"1", "3", "3", "3"};
const std::vector<std::string> kUniqueCols = {"2", "3", "3", "1 1"};
// Columns 1 and 2 can be settled line by line, but columns 0 and 3 can't. Each row has a block at
// exactly one of its ends, so column 0 must be the complement of column 3. Only rows 1 and 2 on
// the left against rows 0 and 3 on the right fit both "2" and "1 1".
const PictureRows kUniqueSolution = {"...#", "###.", "###.", ".###"};

// The two solutions differ only in that rows 2 and 3 are swapped: ".##." and "##.." both fit the
// clue "2", and columns 0 and 2 accept either order.
const std::vector<std::string> kTwoRows = {"3", "1", "2", "2"};
const std::vector<std::string> kTwoCols = {"1", "4", "1 1", "1"};
const std::vector<PictureRows> kTwoSolutions = {{".###", ".#..", ".##.", "##.."},
                                                {".###", ".#..", "##..", ".##."}};

// Having more than two solutions matters here: it separates a search that stops at the default
// limit of two from one that runs to the end.
const std::vector<std::string> kFourRows = {"1 1", "1", "2", "1"};
const std::vector<std::string> kFourCols = {"1 1", "1", "1 1", "1"};
const std::vector<PictureRows> kFourSolutions = {{"#..#", "..#.", "##..", "..#."},
                                                 {"#.#.", "...#", ".##.", "#..."},
                                                 {"#.#.", "...#", "##..", "..#."},
                                                 {"#.#.", ".#..", "..##", "#..."}};

// Row clues cover 6 cells, column clues 5: no picture, yet every line on
// its own still fits, so only the search can tell.
const std::vector<std::string> kNoneRows = {"2", "1", "2", "1"};
const std::vector<std::string> kNoneCols = {"1", "1", "1", "2"};

TEST_F(CliSolve, DeductionOutcomes) {
  struct Case {
    const char* Name;
    std::string File;
    const char* Status;
    const char* Message;
    PictureRows Picture;
  };
  // The initialisers write the files, so all of them exist before the loop starts. Messages count
  // lines and blocks from 0. In "conflict" row 0 fills both columns, which leaves no cell for the
  // clue of row 1. In "overfull column" the clue "1 1" needs 1 + 1 + 1 = 3 cells in a column of 2.
  // Blocks of different colours need no gap, so 3 + 2 fill a row of 5.
  const Case cases[] = {
      {"solved .tsn", WriteTsnOf("l.tsn", {"2", "1"}, {"2", "1"}), "solved", "Конец", {"##", "#."}},
      {"solved colours touch",
       WriteTsnOf("c.tsn", {"3/1 2/2"}, {"1", "1", "1", "1/2", "1/2"}, 3),
       "solved",
       "Конец",
       {"###22"}},
      {"solved .cwd",
       Write("x.cwd", Cwd({"1 1", "1", "1 1"}, {"1 1", "1", "1 1"})),
       "solved",
       "Конец",
       {"#.#", ".#.", "#.#"}},
      {"extension in any case", Write("UPPER.CwD", Cwd({"1"}, {"1"})), "solved", "Конец", {"#"}},
      {"conflict",
       WriteTsnOf("k.tsn", {"2", "1"}, {"1", "1"}),
       "conflict",
       "Некорректное условие: строка 1, отрезок 0",
       {"##", ".."}},
      {"empty row",
       WriteTsnOf("e.tsn", {"1", ""}, {"1", "1"}),
       "invalid",
       "Пустo: строка 1",
       {"??", "??"}},
      {"overfull column",
       WriteTsnOf("o.tsn", {"1", "1"}, {"1 1", "1"}),
       "invalid",
       "Много: столбец 0",
       {"??", "??"}},
  };
  for (const Case& c : cases) {
    const auto reports = RunJson({c.File}, c.Status == std::string("solved") ? 0 : 1);
    ASSERT_EQ(reports.size(), 1u) << c.Name;
    const JsonValue& r = reports[0];
    EXPECT_EQ(r["file"].String, c.File) << c.Name;
    EXPECT_EQ(r["status"].String, c.Status) << c.Name;
    EXPECT_EQ(r["message"].String, c.Message) << c.Name;
    EXPECT_EQ(PictureOf(r["picture"]), c.Picture) << c.Name;
    const bool solved = c.Status == std::string("solved");
    // A conflict leaves a picture too, as "##" over ".." shows, but that picture must not be
    // listed as a solution.
    EXPECT_EQ(SolutionsOf(r),
              solved ? std::vector<PictureRows>{c.Picture} : std::vector<PictureRows>{})
        << c.Name;
    EXPECT_EQ(r["time_ms"].Kind, JsonValue::Kind::Number) << c.Name;
    // An invalid puzzle is refused before any line is analysed, so its counter must be 0 and its
    // picture wholly undetermined. A conflict shows up only during the analysis, so there the
    // counter is above 0.
    const bool built = c.Status != std::string("invalid");
    EXPECT_EQ(r["lines_analyzed"].Number > 0, built) << c.Name;
    EXPECT_FALSE(r.Has("trace")) << c.Name;
  }
}

TEST_F(CliSolve, UnreadableFilesSayWhy) {
  const Bytes whole = WriteTsn(MakePuzzle({"1"}, {"1"}));
  struct Case {
    const char* Name;
    std::string File;
    std::string Message;
  };
  const std::string missing = (dir_ / "missing.tsn").string();
  const std::string fifo = (dir_ / "fifo.cwd").string();
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
  // The tool has to recognise the file type instead of waiting, or this test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = (dir_ / "zero.tsn").string();
  // The link has a supported extension but leads to a device that never reaches an end, so reading
  // it until end of file would not finish.
  fs::create_symlink("/dev/zero", zero);
  const std::string notAFile = ": это устройство или канал, а не файл";
  // The puzzle text is 9 bytes and 16 << 20 newlines add 16777216, which puts the file 9 bytes
  // over the limit. It starts with a well-formed puzzle, so the size alone is the reason for the
  // refusal.
  const std::string big = Write("big.cwd", Cwd({"1"}, {"1"}) + std::string(16 << 20, '\n'));
  const Case cases[] = {
      {"FIFO", fifo, "Не удалось прочитать файл " + fifo + notAFile},
      {"device", zero, "Не удалось прочитать файл " + zero + notAFile},
      {"text over 16 MB", big, "Файл слишком большой: " + big + " (больше 16 МБ)"},
      {"missing", missing, "Не удалось прочитать файл " + missing + ": No such file or directory"},
      {"unknown extension", Write("p.txt", Cwd({"1"}, {"1"})), "Неподдерживаемый формат файла"},
      {"truncated .tsn", Write("t.tsn", std::string(whole.begin(), whole.end() - 1)),
       "Ошибка чтения файла"},
      {"row line without a number", Write("z.cwd", Cwd({"0"}, {"1"})), ""},
  };
  for (const Case& c : cases) {
    const auto reports = RunJson({c.File}, 2);
    ASSERT_EQ(reports.size(), 1u) << c.Name;
    EXPECT_EQ(reports[0]["status"].String, "unreadable") << c.Name;
    // An empty Message means the wording is not fixed by this test. The check after this block
    // still demands that some reason is given.
    if (!c.Message.empty()) {
      EXPECT_EQ(reports[0]["message"].String, c.Message) << c.Name;
    }
    EXPECT_FALSE(reports[0]["message"].String.empty()) << c.Name;
    EXPECT_TRUE(reports[0]["picture"].Array.empty()) << c.Name;
    EXPECT_TRUE(reports[0]["solutions"].Array.empty()) << c.Name;
  }
}

// Until the search lands, a puzzle the deduction leaves open ends with its
// partial picture, no solution and "Больше вариантов нет".
TEST_F(CliSolve, StalledBuildEndsWithTheSearchsMessage) {
  const auto reports = RunJson({WriteTsnOf("n.tsn", kNoneRows, kNoneCols)}, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["status"].String, "none");
  EXPECT_EQ(reports[0]["message"].String, "Больше вариантов нет");
  EXPECT_TRUE(reports[0]["solutions"].Array.empty());
  // No cell is decided because no line forces one: a block of 2 in 4 cells can start at 0, 1 or 2
  // and these placements share no cell, and a single cell can stand anywhere.
  EXPECT_EQ(PictureOf(reports[0]["picture"]), (PictureRows{"????", "????", "????", "????"}));
}

// The limit of 5 is above the number of solutions, so the search ends by running out. That is what
// allows the status "unique" instead of "found", and finding a solution makes the exit status 0
// even though the message is the same as for a puzzle without any.
TEST_F(CliSolve, SearchRunsOutAfterTheUniqueSolution) {
  const auto reports =
      RunJson({"--solutions", "5", Write("u.cwd", Cwd(kUniqueRows, kUniqueCols))}, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["status"].String, "unique");
  EXPECT_EQ(reports[0]["message"].String, "Больше вариантов нет");
  EXPECT_EQ(SolutionsOf(reports[0]), std::vector<PictureRows>{kUniqueSolution});
  EXPECT_EQ(PictureOf(reports[0]["picture"]), kUniqueSolution);
}

TEST_F(CliSolve, SolutionLimitDecidesWhenTheSearchIsStopped) {
  const std::string two = WriteTsnOf("two.tsn", kTwoRows, kTwoCols);
  const std::string four = Write("four.cwd", Cwd(kFourRows, kFourCols));
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    const char* Status;
    size_t Count;
    std::vector<PictureRows> AllSolutions;
  };
  // Count is how many solutions must be printed, while AllSolutions holds every valid one, since a
  // limited search may print any of them. With a limit of 1 the search stops before it can learn
  // of a second solution, so the status is "found" and claims nothing about uniqueness.
  const Case cases[] = {
      {"default stops at two", {four}, "multiple", 2, kFourSolutions},
      {"zero finds all", {"--solutions", "0", four}, "multiple", 4, kFourSolutions},
      {"more than there are", {"--solutions=9", two}, "multiple", 2, kTwoSolutions},
      {"one cannot tell", {"--solutions", "1", two}, "found", 1, kTwoSolutions},
  };
  for (const Case& c : cases) {
    const auto reports = RunJson(c.Args, 0);
    ASSERT_EQ(reports.size(), 1u) << c.Name;
    const JsonValue& r = reports[0];
    EXPECT_EQ(r["status"].String, c.Status) << c.Name;
    EXPECT_EQ(r["message"].String, "Больше вариантов нет") << c.Name;
    const auto solutions = SolutionsOf(r);
    ASSERT_EQ(solutions.size(), c.Count) << c.Name;
    // Each a real solution, none twice; the window keeps the last one shown.
    for (const auto& s : solutions)
      EXPECT_NE(std::find(c.AllSolutions.begin(), c.AllSolutions.end(), s), c.AllSolutions.end())
          << c.Name;
    // std::unique finds only neighbouring duplicates, so the pictures are sorted first. The
    // sorting is done on a copy because solutions.back() must remain the last one found.
    auto distinct = Sorted(solutions);
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << c.Name;
    EXPECT_EQ(PictureOf(r["picture"]), solutions.back()) << c.Name;
  }
}

// --check looks for two solutions whatever --solutions says and names the
// cells where they differ, computed here from the two solutions printed.
TEST_F(CliSolve, CheckTellsWhetherTheSolutionIsUnique) {
  struct Case {
    const char* Name;
    std::string File;
    const char* Status;
    int Exit;
    size_t Solutions;
  };
  const Case cases[] = {
      {"solved", WriteTsnOf("s.tsn", {"2", "1"}, {"2", "1"}), "solved", 0, 1},
      // Probing decides what the step-by-step deduction leaves to the search.
      {"unique", Write("u.cwd", Cwd(kUniqueRows, kUniqueCols)), "solved", 0, 1},
      {"two", WriteTsnOf("two.tsn", kTwoRows, kTwoCols), "multiple", 0, 2},
      {"four", Write("four.cwd", Cwd(kFourRows, kFourCols)), "multiple", 0, 2},
      {"none", WriteTsnOf("n.tsn", kNoneRows, kNoneCols), "none", 1, 0},
      {"conflict", WriteTsnOf("k.tsn", {"2", "1"}, {"1", "1"}), "conflict", 1, 0},
      // The check solves with the fast engine, which takes a line without
      // clues as all background.
      {"empty lines", WriteTsnOf("e.tsn", {"1", ""}, {"1", ""}), "solved", 0, 1},
      {"invalid", WriteTsnOf("o.tsn", {"1", "1"}, {"1 1", "1"}), "invalid", 1, 0},
  };
  for (const Case& c : cases) {
    const auto reports = RunJson({"--solutions", "1", "--check", c.File}, c.Exit);
    ASSERT_EQ(reports.size(), 1u) << c.Name;
    const JsonValue& r = reports[0];
    EXPECT_EQ(r["status"].String, c.Status) << c.Name;
    const auto solutions = SolutionsOf(r);
    ASSERT_EQ(solutions.size(), c.Solutions) << c.Name;
    // The key must be present even when there is nothing to list. With no solution or just one,
    // the expected list below stays empty and the report must have an empty array.
    ASSERT_TRUE(r.Has("differing_cells")) << c.Name;
    std::vector<std::pair<int, int>> expected, reported;
    if (solutions.size() == 2) {
      // Cells are collected by row and then by column, and the lists are compared without sorting,
      // so the tool has to report them in this order as well.
      for (int row = 0; row < static_cast<int>(solutions[0].size()); ++row)
        for (int col = 0; col < static_cast<int>(solutions[0][row].size()); ++col)
          if (solutions[0][row][col] != solutions[1][row][col]) expected.emplace_back(row, col);
    }
    for (const JsonValue& cell : r["differing_cells"].Array) {
      ASSERT_EQ(cell.Array.size(), 2u) << c.Name;
      reported.emplace_back(static_cast<int>(cell.Array[0].Number),
                            static_cast<int>(cell.Array[1].Number));
    }
    EXPECT_EQ(reported, expected) << c.Name;
    if (c.Solutions == 2) {
      EXPECT_FALSE(reported.empty()) << c.Name;
    }
  }
  // The text report names them too; without --check neither report does.
  const CliRun text = Run({"--check", WriteTsnOf("t.tsn", kTwoRows, kTwoCols)});
  // Each pair is row,column. The solutions have ".##." and "##.." swapped in rows 2 and 3, and
  // these strings differ at columns 0 and 2, which gives the four cells.
  EXPECT_NE(text.Out.find("differing_cells: 2,0 2,2 3,0 3,2\n"), std::string::npos) << text.Out;
  const auto plain = RunJson({WriteTsnOf("p.tsn", kTwoRows, kTwoCols)}, 0);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_FALSE(plain[0].Has("differing_cells"));
}

// The fast engine ends as the build would, with its solutions in its own
// order; a line without clues is all background instead of refused.
TEST_F(CliSolve, FastEngineOutcomes) {
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    const char* Status;
    const char* Message;
    std::vector<PictureRows> Solutions;  // in any order
  };
  // The solution lists here must be complete, since they are compared as whole sets. A case with
  // an empty list also stands for exit status 1 in the loop below.
  const Case cases[] = {
      {"solved", {WriteTsnOf("s.tsn", {"2", "1"}, {"2", "1"})}, "solved", "Конец", {{"##", "#."}}},
      {"colours touch",
       {WriteTsnOf("c.tsn", {"3/1 2/2"}, {"1", "1", "1", "1/2", "1/2"}, 3)},
       "solved",
       "Конец",
       {{"###22"}}},
      {"lines without clues",
       {WriteTsnOf("e.tsn", {"", "1 1", ""}, {"", "1", "", "1"})},
       "solved",
       "Конец",
       {{"....", ".#.#", "...."}}},
      // Probing decides what the step-by-step deduction leaves to the search.
      {"probing decides",
       {Write("u.cwd", Cwd(kUniqueRows, kUniqueCols))},
       "solved",
       "Конец",
       {kUniqueSolution}},
      {"every solution",
       {"--solutions", "0", Write("f.cwd", Cwd(kFourRows, kFourCols))},
       "multiple",
       "Больше вариантов нет",
       kFourSolutions},
      {"none", {WriteTsnOf("n.tsn", kNoneRows, kNoneCols)}, "none", "Больше вариантов нет", {}},
      {"conflict",
       {WriteTsnOf("k.tsn", {"2", "1"}, {"1", "1"})},
       "conflict",
       "Некорректное условие: строка 1, отрезок 0",
       {}},
      {"overfull",
       {WriteTsnOf("o.tsn", {"1", "1"}, {"1 1", "1"})},
       "invalid",
       "Много: столбец 0",
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--engine", "fast"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const auto reports = RunJson(args, c.Solutions.empty() ? 1 : 0);
    ASSERT_EQ(reports.size(), 1u) << c.Name;
    const JsonValue& r = reports[0];
    EXPECT_EQ(r["status"].String, c.Status) << c.Name;
    EXPECT_EQ(r["message"].String, c.Message) << c.Name;
    const auto solutions = SolutionsOf(r);
    // Both sides are sorted because the engine may find solutions in an order of its own. The
    // picture is still compared with the last solution in the reported order.
    EXPECT_EQ(Sorted(solutions), Sorted(c.Solutions)) << c.Name;
    EXPECT_EQ(r["solution_count"].Number, c.Solutions.size()) << c.Name;
    if (!solutions.empty()) {
      EXPECT_EQ(PictureOf(r["picture"]), solutions.back()) << c.Name;
    }
    EXPECT_FALSE(r.Has("trace")) << c.Name;
  }
  // One solution of several, and the search stopped there.
  const auto one =
      RunJson({"--engine", "fast", "--solutions", "1", WriteTsnOf("t.tsn", kTwoRows, kTwoCols)}, 0);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]["status"].String, "found");
  ASSERT_EQ(SolutionsOf(one[0]).size(), 1u);
  // Either solution is accepted, because which one this engine finds first is not fixed.
  EXPECT_NE(std::find(kTwoSolutions.begin(), kTwoSolutions.end(), SolutionsOf(one[0])[0]),
            kTwoSolutions.end());
  // "--engine exact" is the build of the window, which refuses a line
  // without clues.
  const auto exact = RunJson({"--engine=exact", WriteTsnOf("x.tsn", {"1", ""}, {"1", ""})}, 1);
  ASSERT_EQ(exact.size(), 1u);
  // The same clues are solved in the "empty lines" case of the --check test, so the difference
  // comes from the engine and not from the file.
  EXPECT_EQ(exact[0]["message"].String, "Пустo: строка 1");
}

TEST_F(CliSolve, TextReportShowsEachSolutionOrThePictureLeft) {
  // The text report has its own cell characters: here colour 10 prints as a, 11 as b, 62 as # and
  // 1 as the digit 1. PictureOf, by contrast, shows colour 1 from JSON as #, so its strings can't
  // be reused as expected text here.
  const std::string solved = WriteTsnOf("s.tsn", {"1/10 1/11", "1/62"}, {"1/10 1/62", "1/11"}, 63);
  const std::string conflict = WriteTsnOf("k.tsn", {"2", "1"}, {"1", "1"});
  const CliRun run = Run({solved, conflict});
  EXPECT_EQ(run.ExitCode, 1);
  // Engine time and lines analysed vary with the engine; everything else is fixed.
  std::string out = run.Out;
  for (const std::string label : {"time_ms: ", "lines_analyzed: "})
    for (size_t at = 0; (at = out.find(label, at)) != std::string::npos;) {
      // The position moves past the label before the value is replaced, so the next search starts
      // behind this label and the loop can't find it again. The newline is kept, which leaves the
      // layout of the report to be compared exactly.
      at += label.size();
      out.replace(at, out.find('\n', at) - at, "N");
    }
  // Fixes the whole layout: solutions come before the status, an empty line stands between reports
  // but not after the last, and a picture is printed at the end only for the puzzle that has no
  // solution.
  const std::string expected =
      "file: " + solved + "\nsolution 1:\nab\n#.\nstatus: solved\nmessage: Конец\n" +
      "solutions: 1\ntime_ms: N\nlines_analyzed: N\nmin: 1\nmax: 5\n\n" +  //
      "file: " + conflict + "\nstatus: conflict\n" +
      "message: Некорректное условие: строка 1, отрезок 0\nsolutions: 0\ntime_ms: N\n" +
      "lines_analyzed: N\nmin: 1\nmax: 5\npicture:\n11\n..\n";
  EXPECT_EQ(out, expected);
}

TEST_F(CliSolve, CountOnlyReportsTheNumberWithoutThePictures) {
  const std::string four = Write("four.cwd", Cwd(kFourRows, kFourCols));
  const auto reports = RunJson({"--count-only", "--solutions", "0", four}, 0);
  ASSERT_EQ(reports.size(), 1u);
  // The key has to be absent, not an empty array, so that a reader can't take it for a puzzle
  // without solutions.
  EXPECT_FALSE(reports[0].Has("solutions"));
  EXPECT_EQ(reports[0]["solution_count"].Number, 4);
  EXPECT_EQ(reports[0]["status"].String, "multiple");

  const CliRun text = Run({"--count-only", "--solutions=0", four});
  EXPECT_EQ(text.Out.find("solution 1:"), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("\nsolutions: 4\n"), std::string::npos) << text.Out;
}

TEST_F(CliSolve, SolutionsAndTraceTogetherStayInTheirOrder) {
  // With the trace the solutions wait in a temporary file while the trace
  // array is written; both come out whole.
  const std::string four = Write("four.cwd", Cwd(kFourRows, kFourCols));
  const auto traced = RunJson({"--trace", "--solutions", "0", four}, 0);
  const auto plain = RunJson({"--solutions", "0", four}, 0);
  ASSERT_EQ(traced.size(), 1u);
  ASSERT_EQ(plain.size(), 1u);
  // Compared without sorting: tracing must not change the order in which solutions are found or
  // reported. The next check sorts, because it only asks whether the set is complete.
  EXPECT_EQ(SolutionsOf(traced[0]), SolutionsOf(plain[0]));
  EXPECT_EQ(Sorted(SolutionsOf(traced[0])), Sorted(kFourSolutions));
  EXPECT_EQ(traced[0]["solution_count"].Number, 4);
  EXPECT_GT(traced[0]["trace"].Array.size(), 4u);

  // In text each solution stands after the trace lines that led to it.
  const CliRun text = Run({"--trace", "--solutions", "0", four});
  const size_t first = text.Out.find("solution 1:");
  const size_t second = text.Out.find("solution 2:");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.Out.find("trace: ", first), std::string::npos);
  EXPECT_LT(text.Out.find("trace: "), first);
  // Searching from the first solution must hit a trace line before the second one. This fails if
  // all solutions were printed together after the trace.
  EXPECT_LT(text.Out.find("trace: ", first), second);
}

TEST_F(CliSolve, LinesPerPassSettingsAreUsedAndEchoed) {
  const std::string four = Write("four.cwd", Cwd(kFourRows, kFourCols));
  struct Case {
    std::vector<std::string> Args;
    std::string Min, Max;  // JSON text of the echoed settings
  };
  // Numbers are limited to 1 to 127, so 0 and -7 become 1 and 300 becomes 127. "off" is echoed as
  // a JSON string, not a number. A minimum above the maximum, such as 3 and 1, is kept as given
  // and neither swapped nor adjusted.
  const Case cases[] = {
      {{}, "1", "5"},
      {{"--min", "off", "--max=off"}, "\"off\"", "\"off\""},
      {{"--min", "0", "--max", "300"}, "1", "127"},
      {{"--min=-7", "--max", "+2"}, "1", "2"},
      {{"--min", "3", "--max", "1"}, "3", "1"},
  };
  std::vector<std::string> traces;
  for (const Case& c : cases) {
    std::vector<std::string> args = c.Args;
    args.insert(args.end(), {"--json", "--trace", "--solutions", "0", four});
    const CliRun run = Run(args);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find(",\"settings\":{\"min\":" + c.Min + ",\"max\":" + c.Max + "}}"),
              std::string::npos)
        << run.Out;
    const auto report = JsonReader::Read(run.Out.substr(0, run.Out.find('\n')));
    ASSERT_TRUE(report);
    // The settings change the order of the examined lines, not the answers.
    EXPECT_EQ(Sorted(SolutionsOf(*report)), Sorted(kFourSolutions));
    std::string trace;
    for (const JsonValue& t : (*report)["trace"].Array) trace += t.String + ";";
    traces.push_back(trace);
  }
  std::sort(traces.begin(), traces.end());
  // Sorting brings equal traces together, and the distance to the end returned by std::unique is
  // the number of different ones. More than one shows that the settings reach the engine and are
  // not merely echoed.
  EXPECT_GT(std::unique(traces.begin(), traces.end()) - traces.begin(), 1);
}

TEST_F(CliSolve, ClueColourOutsideTheColourCountIsRefusedByTheBuild) {
  // What the window saves after "Палитра" lowered the count under a clue.
  Puzzle p = MakePuzzle({"1/2"}, {"1/2"}, 3);
  // The puzzle is made with three colours, so its clue of colour 2 is valid at first. Lowering the
  // count to 2 leaves only colours 0 and 1. The file must still be written and read back, since
  // the expected status is "invalid" with exit 1, not "unreadable" with exit 2.
  p.ColorCount = 2;
  const Bytes bytes = WriteTsn(p);
  const auto reports = RunJson({Write("lowered.tsn", std::string(bytes.begin(), bytes.end()))}, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["status"].String, "invalid");
  EXPECT_EQ(reports[0]["message"].String, "Недопустимый цвет: строка 0, отрезок 0");
}

TEST_F(CliSolve, TraceListsEveryExaminedLine) {
  const std::string file = WriteTsnOf("s.tsn", {"2", "1", "3"}, {"3", "1 1", "1"});
  const auto reports = RunJson({"--trace", file}, 0);
  ASSERT_EQ(reports.size(), 1u);
  const JsonValue& trace = reports[0]["trace"];
  ASSERT_EQ(trace.Kind, JsonValue::Kind::Array);
  // One confirmation per line the engine examined, each naming the line.
  EXPECT_EQ(trace.Array.size(), static_cast<size_t>(reports[0]["lines_analyzed"].Number));
  // rfind with position 0 can match only at the start of the string, so this is a test for a
  // prefix.
  for (const JsonValue& t : trace.Array)
    EXPECT_TRUE(t.String.rfind("Строка ", 0) == 0 || t.String.rfind("Столбец ", 0) == 0)
        << t.String;
  EXPECT_EQ(reports[0]["status"].String, "solved");

  const CliRun text = Run({"--trace", file});
  // Position 0 means the text output begins with exactly these two lines, so the first trace line
  // must be the same as in the JSON report.
  EXPECT_EQ(text.Out.find("file: " + file + "\ntrace: " + trace.Array[0].String + "\n"), 0u)
      << text.Out;
}

TEST_F(CliSolve, ExitStatusIsTheWorstOfAllFiles) {
  const std::string solved = WriteTsnOf("s.tsn", {"1"}, {"1"});
  const std::string invalid = WriteTsnOf("i.tsn", {"1", ""}, {"1", "1"});
  const std::string missing = (dir_ / "none.tsn").string();
  EXPECT_EQ(Run({solved, solved}).ExitCode, 0);
  EXPECT_EQ(Run({solved, invalid}).ExitCode, 1);
  // The worst file comes first and a solved one last, so a status taken from the last file would
  // fail here.
  EXPECT_EQ(Run({missing, invalid, solved}).ExitCode, 2);
  // Every file is reported, the bad ones included.
  EXPECT_EQ(RunJson({missing, invalid, solved}, 2).size(), 3u);
}

TEST_F(CliSolve, FileNamesAreEscapedInJson) {
  // The name combines a quote, a backslash, a tab, a valid two-byte UTF-8 character and the byte
  // 0xff, which can't occur in UTF-8.
  const std::string name = "q\"b\\s\ttab \xd0\xaf\xff.cwd";
  const std::string file = Write(name, Cwd({"1"}, {"1"}));
  const CliRun run = Run({"--json", file});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_NE(run.Out.find("q\\\"b\\\\s\\ttab \xd0\xaf\\ufffd.cwd"), std::string::npos) << run.Out;
  const auto value = JsonReader::Read(run.Out.substr(0, run.Out.find('\n')));
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["status"].String, "solved");
}

TEST_F(CliSolve, UsageErrors) {
  const std::string file = WriteTsnOf("s.tsn", {"1"}, {"1"});
  // Some cases put the faulty option after a good file. Since standard output must stay empty, the
  // whole command line has to be checked before any file is reported. Exit status 2 is shared with
  // unreadable files, and the empty output is what tells the two apart.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"--json"},
                                                       {"--frobnicate", file},
                                                       {"--solutions"},
                                                       {"--solutions", "two", file},
                                                       {"--solutions=-1", file},
                                                       {file, "--solutions", "1x"},
                                                       {"--min", "few", file},
                                                       {"--max=", file},
                                                       {file, "--max"},
                                                       {"--engine", "quick", file},
                                                       {"--engine"},
                                                       {"--engine", "fast", "--trace", file},
                                                       {"--check", "--trace", file}};
  for (const auto& args : cases) {
    const CliRun run = Run(args);
    EXPECT_EQ(run.ExitCode, 2) << ::testing::PrintToString(args);
    EXPECT_TRUE(run.Out.empty()) << ::testing::PrintToString(args);
    EXPECT_NE(run.Err.find("--help"), std::string::npos) << ::testing::PrintToString(args);
  }
  // The fast engine has no trace to give.
  EXPECT_NE(Run({"--engine", "fast", "--trace", file}).Err.find("--trace needs --engine exact"),
            std::string::npos);
  const CliRun help = Run({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  for (const char* word : {"--engine", "--solutions", "--count-only", "--min", "--max", "--trace",
                           "--json", "unreadable", "Exit status"})
    EXPECT_NE(help.Out.find(word), std::string::npos) << word;
  // "--" lets a file name start with a dash.
  WriteTsnOf("-d.tsn", {"1"}, {"1"});
  // The bare name is found because Run changes into the temporary folder first. An absolute path
  // would start with a slash and would not test the dash at all.
  const CliRun run = Run({"--json", "--", "-d.tsn"});
  EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
}
}  // namespace
