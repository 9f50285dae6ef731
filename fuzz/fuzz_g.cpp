/*
 * Feeds the fuzzer's raw bytes to ParseOlsakG and hands the outcome to CheckReadThroughXml.
 */
#include "RoundTrip.h"
#include "io/OlsakFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return CheckReadThroughXml(ParseOlsakG(Bytes(data, data + size)));
}
