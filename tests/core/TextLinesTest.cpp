/*
 * Checks how text splits into lines, reading them forwards, backwards and in jumps, since a lookup
 * must not depend on the previous one.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/TextLines.h"

namespace {

TEST(TextLines, LinesComeOutTheSameInAnyOrderOfAccess) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A final newline closes the last line instead of opening an empty one, and just one \r before
  // \n is dropped.
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\r\nb\n\n c \r\n", {"a", "b", "", " c "}},
      {"\n\nlast", {"", "", "last"}},
      {"x\r\r\ny", {"x\r", "y"}},
  };
  for (const Case& c : cases) {
    const Bytes bytes = BytesOf(c.text);
    const TextLines lines(bytes);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << c.text << i;
    for (size_t i = lines.size(); i-- > 0;) EXPECT_EQ(lines[i], c.lines[i]) << c.text << i;
    if (lines.size() > 2) {
      EXPECT_EQ(lines[2], c.lines[2]);
      EXPECT_EQ(lines[0], c.lines[0]);
      EXPECT_EQ(lines[lines.size() - 1], c.lines.back());
    }
  }
}

}  // namespace
