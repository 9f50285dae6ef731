/*
 * Runs ParseNon on the fuzzer's raw bytes and passes the outcome to CheckReadThroughXml.
 */
#include "RoundTrip.h"
#include "io/NonFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return CheckReadThroughXml(ParseNon(Bytes(data, data + size)));
}
