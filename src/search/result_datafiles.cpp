#include "search/result_datafiles.h"

#include <vector>

#include "data/io.h"

namespace litdex {

void Fingerprint::Add(const void* bytes, size_t size) {
  const auto* b = static_cast<const unsigned char*>(bytes);
  size_ += static_cast<int64_t>(size);
  size_t i = 0;
  const auto push = [this](unsigned char byte) {
    pending_ |= static_cast<uint64_t>(byte) << (8 * pendingBytes_);
    if (++pendingBytes_ == 8) {
      Mix(pending_);
      pending_ = 0;
      pendingBytes_ = 0;
    }
  };
  while (i < size && pendingBytes_ != 0) push(b[i++]);
  for (; i + 8 <= size; i += 8) {
    uint64_t word = 0;
    for (int k = 0; k < 8; ++k) word |= static_cast<uint64_t>(b[i + k]) << (8 * k);
    Mix(word);
  }
  while (i < size) push(b[i++]);
}

void Fingerprint::Mix(uint64_t word) {
  // The shift brings the high bits down where the next multiplications spread them: without
  // it, changes to the top bits of two words would cancel out.
  hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15u;
  hash_ ^= hash_ >> 32;
}

std::optional<Fingerprint> FingerprintOf(const std::string& path) {
  io::File file;
  if (!file.Open(path, io::File::Mode::kReadOnly)) return std::nullopt;
  std::vector<char> block(1 << 20);
  Fingerprint fingerprint;
  for (;;) {
    size_t got = 0;
    if (!file.ReadSome(block.data(), block.size(), got)) return std::nullopt;
    if (got == 0) break;
    fingerprint.Add(block.data(), got);
  }
  if (!file.Close()) return std::nullopt;
  return fingerprint;
}

void ResultDatafiles::Made(const std::string& path, const Fingerprint& written) {
  // A name used again, after its earlier file went, names the new file only.
  std::erase_if(made_, [&path](const Entry& m) { return m.path == path; });
  made_.push_back({path, written});
}

std::vector<std::string> ResultDatafiles::EraseUnchanged() {
  std::vector<std::string> kept;
  for (const Entry& m : made_) {
    if (!io::Exists(m.path)) continue;
    // A size of its own tells a change without reading the file.
    if (io::FileSize(m.path) == m.written.Size() && FingerprintOf(m.path) == m.written) {
      io::Erase(m.path);
    } else {
      kept.push_back(m.path);
    }
  }
  made_.clear();
  io::TakeError();
  return kept;
}

}  // namespace litdex
