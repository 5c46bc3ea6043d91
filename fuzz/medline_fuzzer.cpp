// The MEDLINE reader on any bytes: no crash, and every record it gives is whole (checking_sink.h).
#include <cstdint>
#include <string_view>

#include "checking_sink.h"
#include "import/medline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  litdex::CheckingSink sink;
  litdex::ReadMedline(
      litdex::MemoryBlocks(std::string_view(reinterpret_cast<const char*>(data), size)), sink);
  return 0;
}
