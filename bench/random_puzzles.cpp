// Writes the random-puzzle table's puzzles: clues of random pictures of
// every size, colour count and density asked for, a few fixed seeds each,
// and checkerboards. Each puzzle goes to OUTDIR/tsn as .tsn and to
// OUTDIR/xml as webpbn XML, the format other solvers read, so one set
// serves corpus_table for our engines and a peer. Names say what a puzzle
// is: r50-c6-d30-s2 is 50 x 50, 6 colours, density 0.3, seed 2; cb40 a
// 40 x 40 checkerboard. corpus_table --groups takes the seed off again.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "RandomPictures.h"
#include "io/FileAccess.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"

namespace {
namespace fs = std::filesystem;

struct Options {
  std::string OutDir;
  std::vector<int> Sizes{10, 25, 50, 64, 100, 127};
  std::vector<int> Colors{2, 3, 6, 20};
  std::vector<int> DensityPercents{30, 50, 70};
  int Seeds = 3;
  std::vector<int> Checkerboards{32, 40};
};

bool ParseList(const std::string& text, std::vector<int>& out, int low, int high) {
  out.clear();
  std::istringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end || value < low || value > high) return false;
    out.push_back(static_cast<int>(value));
  }
  return true;
}

bool Write(const fs::path& path, const Bytes& bytes) {
  if (const auto error = SaveFile(path.string(), bytes)) {
    std::cerr << *error << '\n';
    return false;
  }
  return true;
}

bool WriteBoth(const Options& options, const std::string& name, const Puzzle& puzzle) {
  return Write(fs::path(options.OutDir) / "tsn" / (name + ".tsn"), WriteTsn(puzzle)) &&
         Write(fs::path(options.OutDir) / "xml" / (name + ".xml"), WriteWebpbnXml(puzzle));
}

const char* const kUsage =
    "Usage: random_puzzles OUTDIR [--sizes 10,25,50,64,100,127] [--colors 2,3,6,20]\n"
    "                      [--densities 30,50,70] [--seeds 3] [--checkerboards 32,40]\n"
    "Writes OUTDIR/tsn/NAME.tsn and OUTDIR/xml/NAME.xml for every size x colours x\n"
    "density (percent of coloured cells) with seeds 1..N, and the checkerboards\n"
    "(an empty list writes none). The same arguments always give the same puzzles.\n";
}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    bool ok = true;
    if (arg == "--sizes" && hasValue)
      ok = ParseList(argv[++i], options.Sizes, 1, 127);
    else if (arg == "--colors" && hasValue)
      ok = ParseList(argv[++i], options.Colors, 2, 127);
    else if (arg == "--densities" && hasValue)
      ok = ParseList(argv[++i], options.DensityPercents, 0, 100);
    else if (arg == "--seeds" && hasValue)
      options.Seeds = std::atoi(argv[++i]);
    else if (arg == "--checkerboards" && hasValue)
      ok = std::string(argv[i + 1]).empty() ? (options.Checkerboards.clear(), ++i, true)
                                            : ParseList(argv[++i], options.Checkerboards, 2, 127);
    else if (options.OutDir.empty() && !arg.empty() && arg[0] != '-')
      options.OutDir = arg;
    else
      ok = false;
    if (!ok) {
      std::cerr << kUsage;
      return arg == "--help" ? 0 : 2;
    }
  }
  if (options.OutDir.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::error_code error;
  for (const char* sub : {"tsn", "xml"}) {
    fs::create_directories(fs::path(options.OutDir) / sub, error);
    if (error) {
      std::cerr << "cannot create " << (fs::path(options.OutDir) / sub).string() << ": "
                << error.message() << '\n';
      return 1;
    }
  }

  int written = 0;
  for (int size : options.Sizes)
    for (int colors : options.Colors)
      for (int density : options.DensityPercents)
        for (int seed = 1; seed <= options.Seeds; ++seed) {
          // The seed names the cell of the table too, so cells differ.
          const unsigned mixed =
              static_cast<unsigned>(seed * 1000003 + size * 10007 + colors * 1009 + density * 101);
          const std::string name = "r" + std::to_string(size) + "-c" + std::to_string(colors) +
                                   "-d" + std::to_string(density) + "-s" + std::to_string(seed);
          const CellRows picture = RandomPicture(size, size, colors, density / 100.0, mixed);
          if (!WriteBoth(options, name, PuzzleOf(picture, colors))) return 1;
          ++written;
        }
  for (int size : options.Checkerboards) {
    if (!WriteBoth(options, "cb" + std::to_string(size), PuzzleOf(Checkerboard(size), 2))) return 1;
    ++written;
  }
  std::printf("%d puzzles written to %s/tsn and %s/xml\n", written, options.OutDir.c_str(),
              options.OutDir.c_str());
  return 0;
}
