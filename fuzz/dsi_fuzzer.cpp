// The DSI reader on any bytes: every record it gives keeps its fields within capacity.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/dsi.h"

namespace {

// A broken limit calls abort(), which libFuzzer reports as a crash and saves with the input that
// caused it. The year is held to 4 characters, not to its field's capacity.
class CheckingSink : public litdex::RecordSink {
 public:
  bool Take(const litdex::LitRecord& record) override {
    for (int k = 0; k < litdex::kKeywordCount; ++k) {
      if (litdex::GetKeyword(record, k).size() > litdex::kKeywordCapacity) std::abort();
    }
    if (litdex::GetField(record, litdex::Field::kTitle).size() > litdex::kTitleCapacity ||
        litdex::GetField(record, litdex::Field::kYear).size() > 4) {
      std::abort();
    }
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckingSink sink;
  // The view covers the fuzzer's bytes without a copy and carries their size, so zero bytes don't
  // cut the input short.
  litdex::ReadDsi(litdex::MemoryBlocks(std::string_view(reinterpret_cast<const char*>(data), size)),
                  sink);
  return 0;
}
