#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#ifdef TESSELLON_MIMALLOC
#include <mimalloc.h>
#endif

namespace {
// Programs linking the fast engine allocate through mimalloc. A link that
// leaves the C library's malloc first would go unnoticed but for the SAT
// searches' time.
TEST(Allocator, MallocAndNewComeFromMimalloc) {
#ifndef TESSELLON_MIMALLOC
  GTEST_SKIP() << "built without mimalloc";
#else
  void* block = std::malloc(100);
  const auto numbers = std::make_unique<std::vector<int>>(1000);
  static char notFromAHeap[100];
  EXPECT_TRUE(mi_check_owned(block));
  EXPECT_TRUE(mi_check_owned(numbers.get()));
  EXPECT_TRUE(mi_check_owned(numbers->data()));
  EXPECT_FALSE(mi_check_owned(notFromAHeap));
  std::free(block);
#endif
}
}  // namespace
