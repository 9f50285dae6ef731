/*
 * Checks that a file name's extension selects the puzzle format and that reading in an unsupported
 * format is refused.
 */
#include <gtest/gtest.h>

#include "io/PuzzleFormats.h"
#include "io_test_support.h"

namespace {

TEST(PuzzleFormats, ExtensionChoosesTheFormatCaseSensitively) {
  // All-lowercase and all-uppercase extensions match, mixed case does not. Only the last extension
  // of the final path part counts, so "dir.tsn/file" has none.
  const std::pair<const char*, TPuzzleFormat> cases[] = {
      {"a.tsn", TPuzzleFormat::Tsn},         {"/x/A.TSN", TPuzzleFormat::Tsn},
      {"a.Tsn", TPuzzleFormat::Unsupported}, {"a.cwd", TPuzzleFormat::Cwd},
      {"a.CWD", TPuzzleFormat::Cwd},         {"a.Cwd", TPuzzleFormat::Unsupported},
      {"a.xml", TPuzzleFormat::WebpbnXml},   {"a.non", TPuzzleFormat::Non},
      {"a.g", TPuzzleFormat::OlsakG},        {"noext", TPuzzleFormat::Unsupported},
      {"dir.tsn/file", TPuzzleFormat::Unsupported}, {"a.tsn.bak", TPuzzleFormat::Unsupported},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(FormatOfFileName(name), format) << name;
}

TEST(PuzzleFormats, UnsupportedIsRefusedWithTheWindowsText) {
  auto read = ReadPuzzle(BytesOf("2\n2\n"), TPuzzleFormat::Unsupported);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Message, "Неподдерживаемый формат файла");
  // A minimal file in a supported format reads, so the refusal comes from the format value.
  EXPECT_TRUE(ReadPuzzle(BytesOf("1\n1\n1\n\n1\n"), TPuzzleFormat::Cwd).ok());
}

}  // namespace
