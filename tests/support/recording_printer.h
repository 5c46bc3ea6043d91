#pragma once
// A printer for tests: every job, line and page it receives, as one list of events. While it
// lives it is the program's printer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/print_device.h"

namespace litdex::testing {

class RecordingPrinter : public PrintHost {
 public:
  RecordingPrinter() { SetPrintHost(this); }
  ~RecordingPrinter() override { SetPrintHost(nullptr); }
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  // "start TITLE", "line TEXT" for each drawn line, "page", "end".
  std::vector<std::string> events;
  // No default printer: a job cannot start.
  bool none = false;

  std::optional<std::string> DefaultPrinter() override {
    if (none) return std::nullopt;
    return "Recorder,rec,FILE:";
  }
  std::unique_ptr<PrintDevice> CreateDevice(const std::string& device, const std::string&,
                                            const std::string&) override {
    if (device.empty()) return nullptr;
    return std::make_unique<Device>(events);
  }
  bool OpenAbortDialog() override { return true; }
  void CloseAbortDialog() override {}
  void PumpMessages() override {}

 private:
  class Device : public PrintDevice {
   public:
    explicit Device(std::vector<std::string>& events) : events_(events) {}
    int StartDocument(const std::string& title) override {
      events_.push_back("start " + title);
      return 1;
    }
    // Ten-unit lines, sixty to a page.
    TextMetrics Metrics() override { return {10, 0, 5, 600}; }
    void DrawText(int, int, const std::string& text) override { events_.push_back("line " + text); }
    int NewFrame() override {
      events_.push_back("page");
      return 1;
    }
    int EndDocument() override {
      events_.push_back("end");
      return 1;
    }
    void AbortDocument() override { events_.push_back("abort"); }

   private:
    std::vector<std::string>& events_;
  };
};

}  // namespace litdex::testing
