#include <algorithm>

#include "FuzzChecks.h"
#include "io/TsnFormat.h"

// A native file that reads writes back as exactly its own first bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const Bytes bytes(data, data + size);
  auto read = ReadTsn(bytes);
  if (!read.ok()) {
    Require(!read.error().Message.empty());
    return 0;
  }
  CheckLoadedPuzzle(read.value(), false);
  const Bytes written = WriteTsn(read.value().puzzle);
  Require(written.size() <= bytes.size());
  Require(std::equal(written.begin(), written.end(), bytes.begin()));
  return 0;
}
