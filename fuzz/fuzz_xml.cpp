/*
 * Parses the fuzzer's raw bytes with ParseWebpbnXml and gives the outcome to CheckReadThroughXml.
 */
#include "RoundTrip.h"
#include "io/WebpbnXml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return CheckReadThroughXml(ParseWebpbnXml(Bytes(data, data + size)));
}
