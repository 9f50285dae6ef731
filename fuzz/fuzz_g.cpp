#include "RoundTrip.h"
#include "io/OlsakFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  auto read = ParseOlsakG(TBytes(data, data + size));
  if (!read.ok()) {
    Require(!read.error().Message.empty());
    return 0;
  }
  CheckLoadedPuzzle(read.value());
  CheckXmlRoundTrip(read.value());
  return 0;
}
