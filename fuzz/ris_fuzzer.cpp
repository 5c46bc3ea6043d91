// The RIS reader on any bytes.

#include "interchange_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return litdex::FuzzReader(litdex::InterchangeFormat::kRis, data, size);
}
