#include "RoundTrip.h"
#include "io/NonFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  auto read = ParseNon(TBytes(data, data + size));
  if (!read.ok()) {
    Require(!read.error().Message.empty());
    return 0;
  }
  CheckLoadedPuzzle(read.value());
  CheckXmlRoundTrip(read.value());
  return 0;
}
