// The MEDLINE reader on any bytes: every record it gives keeps its fields within capacity.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/medline.h"

namespace {

class CheckingSink : public litdex::RecordSink {
 public:
  bool Take(const litdex::LitRecord& record) override {
    if (litdex::GetField(record, litdex::Field::kAuthors).size() > litdex::kAuthorsCapacity ||
        litdex::GetField(record, litdex::Field::kAbstract).size() > litdex::kAbstractCapacity ||
        litdex::GetField(record, litdex::Field::kYear).size() > 4) {
      std::abort();
    }
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckingSink sink;
  litdex::ReadMedline(
      litdex::MemoryBlocks(std::string_view(reinterpret_cast<const char*>(data), size)), sink);
  return 0;
}
