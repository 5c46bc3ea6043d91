// The outputs of a search run: the key line, a datafile of the user's, the ASCII file, the
// clipboard text and the printed result, each with its failures and what they leave.

#include "search/search_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/messages.h"
#include "data/settings.h"
#include "export/record_writer.h"
#include "print/print_device.h"
#include "records/format_record.h"
#include "records/record_manager.h"
#include "search/search_run.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::IoErrorText;
using testing::ReadBytes;
using testing::RecordSpec;
using Lines = std::vector<std::string>;

// Runs the outputs of a search against a real datafile in a temporary directory and checks the
// bytes, names or printed lines that come out. The fixture writes the source datafile. A test then
// picks an output, may arm an I/O fault, and looks at the return value, the recorded messages and
// the files left behind. For the outputs that return a bool, true means that the run may go on,
// which covers refusals, a declined question and a missing printer, while an I/O failure gives
// false. After an output, the tests also expect the source datafile to be closed again. With this
// template, a record comes out as "Smith, J.: Cells" and a line break.
constexpr const char* kTemplate = "A: T";

// The key count comes from the vector, while the operators are passed as four values, since
// operator i stands between key i and key i + 1. As the expected lines below show, 0 gives AND, 1
// gives OR, 2 gives NOT and 99 gives nothing. There is no bounds check, so a caller must not pass
// more keys than the query has room for; the tests go up to five.
SearchQuery Keys(std::vector<SearchKey> keys, std::array<uint8_t, 4> operators) {
  SearchQuery q;
  q.keyCount = static_cast<int>(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) q.keys[i] = keys[i];
  q.operators = operators;
  return q;
}

TEST(SearchKeyLine, NamesEachKeyItsFieldAndTheOperatorAfterIt) {
  const struct {
    SearchQuery query;
    std::string line;
  } cases[] = {
      {Keys({{"cancer", kAllFields}}, {99, 99, 99, 99}), "Search keys: cancer (All fields) "},
      {Keys({{"Smith", kAuthorField}, {"1995", kYearField}, {"cell", kTitleField}}, {0, 2, 99, 99}),
       "Search keys: Smith (Author) AND 1995 (Year) NOT cell (Title) "},
      {Keys({{"j", kJournalField},
             {"k", kKeywordsField},
             {"a", kAbstractField},
             {"n", kNumberField}},
            {1, 1, 1, 99}),
       "Search keys: j (Journal) OR k (Keywords) OR a (Abstract) OR n (Number) "},
      // A key without a field and an operator of none add nothing of their own.
      {Keys({{"x", kNoField}, {"y", kAllFields}}, {99, 99, 99, 99}),
       "Search keys: x y (All fields) "},
  };
  for (const auto& c : cases) EXPECT_EQ(SearchKeyLine(c.query), c.line);

  // Five keys of 50 characters make an untrimmed line of 13 + 5 * 62 + 4 * 4 = 339 characters,
  // which is more than the line may hold, so its end is cut off.
  const std::string fifty(50, 'k');
  const std::string line = SearchKeyLine(Keys({{fifty, kKeywordsField},
                                               {fifty, kKeywordsField},
                                               {fifty, kKeywordsField},
                                               {fifty, kKeywordsField},
                                               {fifty, kKeywordsField}},
                                              {2, 2, 2, 2}));
  EXPECT_EQ(line.size(), kSearchKeyLineLimit);
  // The 79 characters compared are the 13 of the opening words, 51 for the key and its space, 11
  // for "(Keywords) " and 4 for "NOT ". They show that the cut takes from the end and leaves the
  // start intact.
  EXPECT_EQ(line.substr(0, 13 + 51 + 11 + 4), "Search keys: " + fifty + " (Keywords) NOT ");
}

// A printer that keeps the lines it is given.
class LinePrinter : public PrintHost {
 public:
  // Constructing the object makes it the current print host, and destroying it clears the host
  // again. A test must therefore create it before printing, and two of them must not overlap,
  // because the first to go would unset the other.
  LinePrinter() { SetPrintHost(this); }
  ~LinePrinter() override { SetPrintHost(nullptr); }
  std::optional<std::string> DefaultPrinter() override {
    return present ? std::optional<std::string>("Test,test,FILE:") : std::nullopt;
  }
  std::unique_ptr<PrintDevice> CreateDevice(const std::string& device, const std::string&,
                                            const std::string&) override {
    // An empty device name gets no device, so a missing printer can't lead to a job that records
    // lines.
    if (device.empty()) return nullptr;
    return std::make_unique<Device>(*this);
  }
  bool OpenAbortDialog() override { return true; }
  void CloseAbortDialog() override {}
  void PumpMessages() override {}

  bool present = true;
  Lines lines;

 private:
  // The device writes into its owner's list through a reference, so the lines can still be read
  // after the print job has destroyed the device. The printer itself has to outlive the device.
  class Device : public PrintDevice {
   public:
    explicit Device(LinePrinter& printer) : printer_(printer) {}
    int StartDocument(const std::string& title) override {
      printer_.lines.push_back("start " + title);
      return 1;
    }
    TextMetrics Metrics() override { return {10, 0, 5, 10000}; }
    void DrawText(int, int, const std::string& text) override { printer_.lines.push_back(text); }
    // The "name " prefix lets a test tell file names drawn through this call from ordinary text.
    void DrawName(int, int, const std::string& text) override {
      printer_.lines.push_back("name " + text);
    }
    int NewFrame() override { return 1; }
    int EndDocument() override {
      printer_.lines.push_back("end");
      return 1;
    }
    void AbortDocument() override {}

   private:
    LinePrinter& printer_;
  };
};

// Shared state for the output tests. Members are initialised in the order they are declared: the
// settings need the directory's path and the datafile needs the settings, so dir, settings and
// datafile must keep this order. Destruction runs the other way, so the datafile goes before the
// directory it lies in.
class SearchOutputTest : public ::testing::Test {
 protected:
  SearchOutputTest() : settings(DefaultSettings(dir.Path())), datafile(settings) {
    // The result datafile of a files-mode run: every record is a found one.
    testing::WriteDatafile(
        dir.File("search1.lxf"),
        {{"Smith, J.", "1", "Cells"}, {"Brown, A.", "2", "Mice"}, {"Clark, B.", "3", "Rats"}});
    // The name is given without its extension and refers to the search1.lxf written just above.
    // The open flag is set without opening the file here.
    datafile.Name(dir.Path(), "search1");
    datafile.openFlag = true;
  }
  // Builds the expected text from the specs alone, without going through the datafile, so it can
  // be compared with what an output read from disk.
  std::string Text(const std::vector<RecordSpec>& records) const {
    std::string text;
    for (const RecordSpec& r : records) text += FormatRecord(testing::MakeRecord(r), kTemplate);
    return text;
  }
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
      names.push_back(e.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted to make them comparable with
    // a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::MessageRecorder messages;
  testing::TempDir dir;
  Settings settings;
  CurrentDatafile datafile;
  // Record buffer that the tests hand to each output call; no test reads it afterwards.
  LitRecord record{};
  // Left at its defaults, with neither hits nor index, this selects all records of the datafile in
  // file order. The active mode test builds its own value with both pointers set.
  FoundRecords everyRecord;
};

TEST_F(SearchOutputTest, ActiveModeOutputsTheHitsInHitOrderThroughTheIndex) {
  RecordIndex index;
  for (int position = 0; position < 3; ++position) {
    index.Insert(IndexEntry(testing::MakeRecord({std::to_string(position), ""}), position, 0));
  }
  // Swapping the positions of the first and last entries makes index order differ from file order.
  // Hit 2 then leads to position 0, Smith, and hit 0 to position 2, Clark. Code that took the hits
  // for file positions would give Clark before Smith and fail.
  index.At(0).position = 2;
  index.At(2).position = 0;
  const std::vector<int> hits = {2, 0};
  const FoundRecords found{&hits, &index};
  const auto text = ClipboardText(datafile, found, record, kTemplate);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "Smith, J.: Cells\r\nClark, B.: Rats\r\n");
  EXPECT_FALSE(datafile.file.IsOpen());
}

TEST_F(SearchOutputTest, AppendsToAnExistingDatafileOrCreatesOne) {
  testing::WriteDatafile(dir.File("mine.lxf"), {{"Old, A.", "9"}});
  // The new records go behind the old one, in the order of the source datafile.
  EXPECT_TRUE(AppendToDatafile(datafile, everyRecord, record, dir.File("mine.lxf")));
  EXPECT_EQ(AuthorsInFile(dir.File("mine.lxf")),
            (Lines{"Old, A.", "Smith, J.", "Brown, A.", "Clark, B."}));
  EXPECT_TRUE(AppendToDatafile(datafile, everyRecord, record, dir.File("new.lxf")));
  EXPECT_EQ(AuthorsInFile(dir.File("new.lxf")), (Lines{"Smith, J.", "Brown, A.", "Clark, B."}));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_FALSE(datafile.file.IsOpen());

  // The datafile the records come from is refused, and nothing else is done to it.
  EXPECT_TRUE(AppendToDatafile(datafile, everyRecord, record, dir.File("search1.lxf")));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text,
            "The records cannot be written into the datafile they are taken from.");
  EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")).size(), 3u);
  // So is another name of the very file.
  std::filesystem::create_hard_link(dir.File("search1.lxf"), dir.File("link.lxf"));
  EXPECT_TRUE(AppendToDatafile(datafile, everyRecord, record, dir.File("link.lxf")));
  ASSERT_EQ(messages.messages.size(), 2u);
  EXPECT_EQ(messages.messages[1].text, messages.messages[0].text);
  EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")).size(), 3u);
}

TEST_F(SearchOutputTest, ADatafileOutputThatFailsKeepsTheUsersRecords) {
  constexpr int kDenied = io::kAccessDenied, kRead = io::kDiskRead, kWrite = io::kDiskWrite;
  const std::string kSmith = "Smith, J.";
  // Each row arms a fault in the nth call of one operation and names the message, error and site
  // expected from it. In an existing target, the records written before the fault stay: when the
  // second write or the second read fails, Smith has already been added behind Old. A target that
  // the run itself created is removed again, even if the fault comes after its creation.
  const struct {
    const char* what;
    bool exists;
    io::Op op;
    int nth;
    int messageId, error, site;
    Lines left;  // the target's records afterwards; none: no file
  } cases[] = {
      // clang-format off
      {"creating", false, io::Op::kCreate, 1, 77, kDenied, 71, {}},
      {"opening an existing one", true, io::Op::kOpenForWriting, 2, 123, kDenied, kExportOpenSite,
       {"Old"}},
      {"writing into a new one", false, io::Op::kWrite, 2, 47, kWrite, 81, {}},
      {"writing into an existing one", true, io::Op::kWrite, 2, 47, kWrite, 81, {"Old", kSmith}},
      {"reading a found record", true, io::Op::kRead, 2, 72, kRead, kExportReadSite,
       {"Old", kSmith}},
      {"closing", true, io::Op::kClose, 1, 78, kWrite, kExportCloseSite,
       {"Old", kSmith, "Brown, A.", "Clark, B."}},
      // clang-format on
  };
  for (const auto& c : cases) {
    // Each case starts without the target, so nothing left by the previous one can decide the
    // outcome.
    std::filesystem::remove(dir.File("out.lxf"));
    if (c.exists) testing::WriteDatafile(dir.File("out.lxf"), {{"Old", "9"}});
    messages.messages.clear();
    io::InjectFault(c.op, c.nth, c.error);
    EXPECT_FALSE(AppendToDatafile(datafile, everyRecord, record, dir.File("out.lxf"))) << c.what;
    // Faults are cleared before the checks, which read files themselves and must not run with one
    // still armed.
    io::ClearFaults();
    ASSERT_FALSE(messages.messages.empty()) << c.what;
    // Just the first message is compared, so further ones after it are allowed.
    EXPECT_EQ(messages.messages[0].text, IoErrorText(c.messageId, c.error, c.site)) << c.what;
    if (c.left.empty()) {
      EXPECT_FALSE(std::filesystem::exists(dir.File("out.lxf"))) << c.what;
    } else {
      EXPECT_EQ(AuthorsInFile(dir.File("out.lxf")), c.left) << c.what;
    }
    EXPECT_FALSE(datafile.file.IsOpen()) << c.what;
    // Whatever happens to the target, the source must still hold its three records.
    EXPECT_EQ(AuthorsInFile(dir.File("search1.lxf")).size(), 3u);
  }
}

// A name ending in .bib, .ris or .json (in any case) gets the found records in that format: RIS
// and BibTeX at the end of an existing file, on a line of their own; CSL JSON, one array, written
// anew once the user agreed to replace the file.
TEST_F(SearchOutputTest, AnInterchangeNameGetsTheRecordsInItsFormat) {
  // The same three records as in the fixture's datafile, built in memory, so that the expected
  // exports don't depend on reading it.
  std::vector<LitRecord> found;
  for (const RecordSpec& r : std::vector<RecordSpec>{
           {"Smith, J.", "1", "Cells"}, {"Brown, A.", "2", "Mice"}, {"Clark, B.", "3", "Rats"}}) {
    found.push_back(testing::MakeRecord(r));
  }
  const std::string bib = ExportRecords(ExportFormat::kBibtex, found);
  const std::string ris = ExportRecords(ExportFormat::kRis, found);
  const std::string json = ExportRecords(ExportFormat::kCslJson, found);
  const auto out = [&](const char* name) {
    EXPECT_TRUE(AppendToDatafile(datafile, everyRecord, record, dir.File(name))) << name;
    return ReadBytes(dir.File(name));
  };
  EXPECT_EQ(out("x.bib"), bib);
  EXPECT_EQ(out("x.ris"), ris);
  // The second run appends a full copy. The first export already ends its last line, so no extra
  // line break appears between the two.
  EXPECT_EQ(out("x.ris"), ris + ris);
  // This file has no line break at its end, so one is put in before the first entry; otherwise the
  // entry would start on the comment's line. The capitals in the extension also check that its
  // case is ignored.
  testing::WriteBytes(dir.File("mine.BIB"), "@comment{mine}");
  EXPECT_EQ(out("mine.BIB"), "@comment{mine}\n" + bib);
  EXPECT_EQ(out("x.json"), json);
  EXPECT_TRUE(messages.messages.empty());  // nothing to ask yet

  // An existing CSL JSON file: replaced after Yes, kept as it is after No.
  testing::WriteBytes(dir.File("x.json"), "[]\n");
  messages.Answer(kIdNo);
  EXPECT_EQ(out("x.json"), "[]\n");
  messages.Answer(kIdYes);
  EXPECT_EQ(out("x.json"), json);
  ASSERT_EQ(messages.messages.size(), 2u);
  for (const testing::ShownMessage& m : messages.messages) {
    EXPECT_EQ(m.text, "File does already exists ! Do you want to overwrite it?");
    EXPECT_EQ(m.caption, "Filename duplication");
    EXPECT_EQ(m.style, kMbYesNo | kMbIconQuestion);
  }
  EXPECT_EQ(messages.beeps, 2);
  EXPECT_FALSE(datafile.file.IsOpen());
  EXPECT_EQ(FilesInDir(), (Lines{"mine.BIB", "search1.lxf", "x.bib", "x.json", "x.ris"}));
}

// A failure is told with the datafile output's messages, and leaves the file as it was: an
// appended one cut back to its old end, one written anew never in place.
TEST_F(SearchOutputTest, AnInterchangeFileThatFailsIsLeftAsItWas) {
  // The rows with an existing file cover appending, where bytes may already have been added when
  // the fault strikes. The JSON rows cover a new file, which gets its final name by a rename, so
  // even a failure in that last step must leave nothing under that name.
  const struct {
    const char* name;
    bool exists;
    io::Op op;
    int nth;
    int messageId, error, site;
  } cases[] = {
      {"out.ris", true, io::Op::kOpenForWriting, 2, 123, io::kAccessDenied, kExportOpenSite},
      {"out.bib", false, io::Op::kCreate, 1, 77, io::kAccessDenied, 71},
      {"out.ris", true, io::Op::kWrite, 2, 47, io::kDiskWrite, 81},
      {"out.json", false, io::Op::kWrite, 2, 47, io::kDiskWrite, 81},
      {"out.bib", true, io::Op::kRead, 2, 72, io::kDiskRead, kExportReadSite},
      {"out.ris", true, io::Op::kSync, 1, 78, io::kDiskWrite, kExportCloseSite},
      {"out.json", false, io::Op::kRename, 1, 78, io::kAccessDenied, kExportCloseSite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.exists ? " existing" : " new"));
    const std::string path = dir.File(c.name);
    // All three names are removed, not just the one in use, because the file count at the end of
    // the loop would otherwise include a file from an earlier case.
    for (const char* name : {"out.ris", "out.bib", "out.json"}) {
      std::filesystem::remove(dir.File(name));
    }
    // The same RIS text is used for the .bib row too. The content doesn't matter there, as the
    // check is that the bytes come back unchanged.
    if (c.exists) testing::WriteBytes(path, "TY  - GEN\r\nER  - \r\n");
    messages.messages.clear();
    io::InjectFault(c.op, c.nth, c.error);
    EXPECT_FALSE(AppendToDatafile(datafile, everyRecord, record, path));
    io::ClearFaults();
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, IoErrorText(c.messageId, c.error, c.site));
    if (c.exists) {
      EXPECT_EQ(ReadBytes(path), "TY  - GEN\r\nER  - \r\n");
    }
    // The source datafile is always there, so two files are expected when the target existed
    // before and one when it did not.
    EXPECT_EQ(FilesInDir().size(), c.exists ? 2u : 1u);  // no temporary file left either
    EXPECT_FALSE(datafile.file.IsOpen());
  }
}

TEST_F(SearchOutputTest, TheAsciiFileHoldsTheTextsOnlyAndSaysWhereItIs) {
  testing::WriteBytes(dir.File("out.txt"), "an older and longer text than the new one will be");
  EXPECT_TRUE(WriteAsciiFile(datafile, everyRecord, record, kTemplate, dir.File("out.txt")));
  // The number is left blank in these specs because the template prints only author and title, so
  // it can't affect the text.
  EXPECT_EQ(
      ReadBytes(dir.File("out.txt")),
      Text({{"Smith, J.", "", "Cells"}, {"Brown, A.", "", "Mice"}, {"Clark, B.", "", "Rats"}}));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text,
            "Search result stored in ASCII-file \r" + dir.File("out.txt"));
  EXPECT_EQ(messages.messages[0].caption, "Result");
  EXPECT_EQ(messages.messages[0].style, kMbOk);
  EXPECT_EQ(FilesInDir(), (Lines{"out.txt", "search1.lxf"}));

  // Text over the datafile the records are read from is refused.
  const std::string datafileBytes = ReadBytes(dir.File("search1.lxf"));
  EXPECT_TRUE(WriteAsciiFile(datafile, everyRecord, record, kTemplate, dir.File("search1.lxf")));
  EXPECT_EQ(messages.messages.back().text,
            "The records cannot be written into the datafile they are taken from.");
  EXPECT_EQ(ReadBytes(dir.File("search1.lxf")), datafileBytes);
}

TEST_F(SearchOutputTest, AnAsciiFileThatFailsIsNeverLeftHalfWritten) {
  // The third read fails after two records have been read, and the sync and rename rows fail after
  // the text has been written. In each row the target must still be as it was, so the text can't
  // be written straight into it.
  const struct {
    const char* what;
    io::Op op;
    int nth;
    int messageId, error, site;
  } cases[] = {
      {"creating", io::Op::kCreate, 1, kAsciiCreateProblem, io::kAccessDenied, kAsciiCreateSite},
      {"writing", io::Op::kWrite, 2, kAsciiWriteProblem, io::kDiskWrite, kAsciiWriteSite},
      {"reading a found record", io::Op::kRead, 3, 72, io::kDiskRead, 47},
      {"putting it on disk", io::Op::kSync, 1, 50, io::kDiskWrite, kAsciiCloseSite},
      {"putting it in place", io::Op::kRename, 1, 50, io::kAccessDenied, kAsciiRenameSite},
  };
  // Each fault is tried without a target and with an older one. The directory listing then shows
  // that no partial or temporary file stays behind, and the older file must keep its bytes.
  for (bool existed : {false, true}) {
    for (const auto& c : cases) {
      std::filesystem::remove(dir.File("out.txt"));
      if (existed) testing::WriteBytes(dir.File("out.txt"), "older");
      messages.messages.clear();
      io::InjectFault(c.op, c.nth, c.error);
      EXPECT_FALSE(WriteAsciiFile(datafile, everyRecord, record, kTemplate, dir.File("out.txt")))
          << c.what;
      io::ClearFaults();
      ASSERT_FALSE(messages.messages.empty()) << c.what;
      EXPECT_EQ(messages.messages[0].text, IoErrorText(c.messageId, c.error, c.site)) << c.what;
      EXPECT_EQ(FilesInDir(), existed ? (Lines{"out.txt", "search1.lxf"}) : Lines{"search1.lxf"})
          << c.what;
      if (existed) {
        EXPECT_EQ(ReadBytes(dir.File("out.txt")), "older") << c.what;
      }
      EXPECT_FALSE(datafile.file.IsOpen()) << c.what;
    }
  }
}

TEST_F(SearchOutputTest, TheClipboardTextStopsAt65529Characters) {
  // 40 records of 1,793 characters each: 71,720 in all.
  std::vector<RecordSpec> many;
  // A record gives 6 * 149 + 3 * 299 = 1,791 characters and a line break of two. The author letter
  // changes from one record to the next, so a skipped or misplaced record would show in the
  // comparison.
  for (int i = 0; i < 40; ++i)
    many.push_back({std::string(149, 'a' + i % 26), "", std::string(299, 't')});
  testing::WriteDatafile(dir.File("search1.lxf"), many);
  const auto text = ClipboardText(datafile, everyRecord, record, "AAAAAATTT");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), kClipboardTextLimit);
  std::string all;
  for (const RecordSpec& r : many) all += FormatRecord(testing::MakeRecord(r), "AAAAAATTT");
  // The limit falls inside a record: 36 records take 64,548 characters, which leaves 981 of the
  // 37th, its six author fields and 87 characters of the first title. The text is cut right there,
  // not back to the last whole record.
  EXPECT_EQ(*text, all.substr(0, kClipboardTextLimit));
}

TEST_F(SearchOutputTest, AFailedReadLeavesNoClipboardText) {
  // The first record is read successfully before the fault, yet the result is empty rather than a
  // partial text.
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  EXPECT_FALSE(ClipboardText(datafile, everyRecord, record, kTemplate));
  ASSERT_FALSE(messages.messages.empty());
  // Message 72 is shared by the failed reads of several outputs. The site number tells them apart:
  // 47 for the ASCII file, 48 for the clipboard and 49 for printing.
  EXPECT_EQ(messages.messages[0].text, IoErrorText(72, io::kDiskRead, 48));
  EXPECT_FALSE(datafile.file.IsOpen());
}

TEST_F(SearchOutputTest, ThePrintedResultHasItsHeadingAndEachRecordLineWrapped) {
  LinePrinter printer;
  testing::WriteDatafile(dir.File("search1.lxf"),
                         {{"Smith, J.", "1", std::string(70, 'x')}, {"Brown, A.", "2", "Mice"}});
  // The title of 70 characters is longer than a printed line takes here, so it comes out as 65 and
  // then 5. The line break inside the template starts a new printed line for the title, and the
  // one that ends a record adds no blank line.
  const SearchQuery query = Keys({{"x", kTitleField}, {"Mice", kAllFields}}, {1, 99, 99, 99});
  EXPECT_TRUE(PrintSearchResult(datafile, everyRecord, record, "A\r\nT", {1996, 3, 7, 9, 5, 0},
                                {"/home/ann/a.lxf", "/home/ann/b.lxf"}, query));
  EXPECT_EQ(printer.lines,
            (Lines{"start Search result, Litdex 3.64", "Searched files at 07-03-96, 09:05:00",
                   "name /home/ann/a.lxf", "name /home/ann/b.lxf",
                   "Search keys: x (Title) OR Mice (All fields) ", "",
                   "====================", "Smith, J.", std::string(65, 'x'), std::string(5, 'x'),
                   "Brown, A.", "Mice", "end"}));
  EXPECT_FALSE(datafile.file.IsOpen());
}

TEST_F(SearchOutputTest, APrintedResultEndsItsJobAfterAFailedRead) {
  LinePrinter printer;
  // The second read fails when the heading and Smith's line have already been sent, so the job has
  // been started and must still be ended.
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  EXPECT_FALSE(PrintSearchResult(datafile, everyRecord, record, kTemplate, {1996, 3, 7, 9, 5, 0},
                                 {}, Keys({{"x", kAllFields}}, {99, 99, 99, 99})));
  EXPECT_EQ(messages.messages.at(0).text, IoErrorText(72, io::kDiskRead, 49));
  // The last record line sits directly before "end", so nothing of the unread record was printed.
  EXPECT_EQ(printer.lines.at(printer.lines.size() - 2), "Smith, J.: Cells");
  EXPECT_EQ(printer.lines.back(), "end");
  EXPECT_FALSE(datafile.file.IsOpen());
}

TEST_F(SearchOutputTest, WithoutAPrinterNothingIsPrintedAndTheRunGoesOn) {
  LinePrinter printer;
  printer.present = false;
  // A missing printer is reported to the user but returns true, unlike the failed read above, and
  // no job is started.
  EXPECT_TRUE(PrintSearchResult(datafile, everyRecord, record, kTemplate, {1996, 3, 7, 9, 5, 0}, {},
                                Keys({{"x", kAllFields}}, {99, 99, 99, 99})));
  EXPECT_TRUE(printer.lines.empty());
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, "Printer initialization failed");
}

}  // namespace
}  // namespace litdex
