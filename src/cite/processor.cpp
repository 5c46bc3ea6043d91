/*
 * Finds the processor, builds its command line and input document, and runs it as a child process
 * while the caller's progress display stays alive. The table of formats ties file extensions to
 * output writers and serves both the look-up by path and the building of arguments. RunChild feeds
 * the input and drains both outputs in a single poll loop, then reaps the child and reports how it
 * ended. The caller writes the bibliography and any filter file beforehand, since the arguments
 * carry only their paths.
 */
#include "cite/processor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "data/paths.h"
#include "data/program_files.h"

extern char** environ;

namespace litdex {
namespace {

struct FormatEntry {
  const char* extension;
  ReferenceFormat format;
  const char* writer;
  bool standalone;  // a whole document: an RTF, HTML or LaTeX fragment is none a user can open
};

// Markdown without pandoc's own additions, so any Markdown reader takes it; "smart" off keeps
// the dashes and quotes as the characters they are.
constexpr char kMarkdownWriter[] =
    "markdown-citations-smart-raw_html-native_divs-native_spans-fenced_divs-bracketed_spans-"
    "link_attributes";

// Searched in both directions, by extension and by format. Where a format has two rows, as HTML
// does, EntryOf takes the first, so they must agree on writer and standalone. The first row is
// also EntryOf's fallback. The clipboard row has no extension, because no file name may ask for
// it.
constexpr FormatEntry kFormats[] = {
    {".txt", ReferenceFormat::kText, "plain", false},
    {".html", ReferenceFormat::kHtml, "html5", true},
    {".htm", ReferenceFormat::kHtml, "html5", true},
    {".md", ReferenceFormat::kMarkdown, kMarkdownWriter, false},
    {".rtf", ReferenceFormat::kRtf, "rtf", true},
    {".odt", ReferenceFormat::kOdt, "odt", false},
    {".docx", ReferenceFormat::kDocx, "docx", false},
    {".tex", ReferenceFormat::kLatex, "latex", true},
    {"", ReferenceFormat::kClipboard, "plain", false},
};

const FormatEntry& EntryOf(ReferenceFormat format) {
  for (const FormatEntry& f : kFormats) {
    if (f.format == format) return f;
  }
  return kFormats[0];
}

// The test for a regular file is needed because a directory can pass X_OK too.
bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Resetting the descriptor to -1 makes a second call harmless, so the clean-up paths can name
// descriptors that were closed earlier or never opened.
void CloseIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Reads what is there into `into`; false at the end (or on an error), the descriptor then closed.
bool ReadAvailable(int& fd, std::string& into) {
  char buffer[65536];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<size_t>(n));
    return true;
  }
  // An interruption or an empty pipe is not the end: the descriptor stays open for the next poll.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  CloseIfOpen(fd);
  return false;
}

// Both the longest wait in poll and the shortest time between two pumps.
constexpr int kPumpMilliseconds = 20;

}  // namespace

std::optional<ReferenceFormat> FormatOfPath(const std::string& path) {
  const std::string extension = LowerAZ(SplitPath(path).extension);
  if (extension.empty()) return ReferenceFormat::kText;
  for (const FormatEntry& f : kFormats) {
    if (*f.extension && extension == f.extension) return f.format;
  }
  return std::nullopt;
}

std::string FindProcessor() {
  const std::string own = Environment("LITDEX_PANDOC");
  // A set variable is final: if it names no executable file, the result is empty and PATH is not
  // searched.
  if (!own.empty()) return IsExecutableFile(own) ? own : std::string();
  const std::string path = Environment("PATH");
  // "<=" also visits an empty last entry, as in "/usr/bin:", which the test of the folder then
  // skips.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    // An empty or relative entry would run whatever "pandoc" the current directory holds.
    if (!folder.empty() && folder[0] == '/') {
      const std::string candidate = WithSeparator(folder) + "pandoc";
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return {};
}

std::vector<std::string> ProcessorArguments(const ProcessorCall& call) {
  const FormatEntry& f = EntryOf(call.format);
  std::vector<std::string> args = {
      call.program, "--from=markdown",     std::string("--to=") + f.writer,
      "--citeproc", "--csl=" + call.style, "--bibliography=" + call.bibliography,
      "--wrap=none"};
  // Without this the writers for HTML, RTF and LaTeX give a fragment with no header.
  if (f.standalone) args.push_back("--standalone");
  // After --citeproc: filters run in the order given, and this one needs the formatted list.
  if (call.format == ReferenceFormat::kClipboard) args.push_back("--lua-filter=" + call.filter);
  args.push_back("--output=-");
  return args;
}

// "nocite" with '@*' puts the whole bibliography in the list although the text cites nothing.
// "pagetitle" fills the title element of a standalone HTML page without adding a visible heading.
std::string ProcessorInput(const std::string& locale) {
  // The locale is normalised (letters, digits and '-'), so it cannot end the quoted value.
  return "---\nnocite: '@*'\nlang: '" + locale + "'\npagetitle: 'References'\n...\n";
}

const char* ClipboardFilter() {
  return R"(-- Both forms of the reference list from one run: the plain text, a NUL, then HTML in
-- which a numeric style's number and text are one paragraph (as pasted text should be), not the
-- two blocks the HTML writer makes of them.
local function unwrap(span)
  if span.classes:includes('csl-left-margin') or span.classes:includes('csl-right-inline') then
    return span.content
  end
end

function Pandoc(doc)
  local plain = pandoc.write(doc, 'plain', PANDOC_WRITER_OPTIONS)
  local flat = pandoc.walk_block(pandoc.Div(doc.blocks), {Span = unwrap})
  local html = pandoc.write(pandoc.Pandoc(flat.content, doc.meta), 'html', PANDOC_WRITER_OPTIONS)
  return pandoc.Pandoc({pandoc.RawBlock('plain', plain .. '\0' .. html)})
end
)";
}

ChildResult RunChild(const std::vector<std::string>& arguments, const std::string& input,
                     Progress& progress) {
  ChildResult result;
  // Standard input is a socket, written with MSG_NOSIGNAL: a program that ends without reading
  // it all must not take this process down with SIGPIPE.
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  // Close-on-exec keeps these descriptors out of the child, whose copies on 0, 1 and 2, made by
  // dup2, do not inherit the flag. Were the child to hold in[1] as well, it would never see the
  // end of its own input.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0 ||
      ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    // Saved before the descriptors are closed, as close may change errno.
    result.error = errno;
    for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) CloseIfOpen(*fd);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> argv;
  // The pointers borrow the strings of `arguments`, which must stay unchanged until the spawn has
  // returned.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn, unlike posix_spawnp, takes argv[0] as a path and does not search PATH. It returns
  // the error number instead of setting errno.
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends must be closed here: while this process held a writing end, the reads below
  // would never reach the end of the output.
  CloseIfOpen(in[0]);
  CloseIfOpen(out[1]);
  CloseIfOpen(err[1]);
  if (spawned != 0) {
    result.error = spawned;
    for (int* fd : {&in[1], &out[0], &err[0]}) CloseIfOpen(*fd);
    return result;
  }
  for (int fd : {in[1], out[0], err[0]}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  size_t written = 0;
  // With nothing to send, closing at once gives the child its end of input.
  if (input.empty()) CloseIfOpen(in[1]);
  bool cancelled = false;
  auto lastPump = std::chrono::steady_clock::now();
  // Input and outputs are served together. If all the input were sent first, a child blocked on a
  // full output pipe would stop reading, and both sides would wait for ever. The loop ends when
  // both outputs have closed, not when the input is done.
  while (out[0] >= 0 || err[0] >= 0) {
    pollfd fds[3];
    nfds_t n = 0;
    for (int fd : {out[0], err[0]}) {
      if (fd >= 0) fds[n++] = {fd, POLLIN, 0};
    }
    if (in[1] >= 0) fds[n++] = {in[1], POLLOUT, 0};
    const int ready = ::poll(fds, n, kPumpMilliseconds);
    if (ready < 0 && errno != EINTR) break;
    // After a timeout or an interrupted poll there are no events to look at, hence the test of
    // `ready`.
    for (nfds_t i = 0; ready > 0 && i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in[1]) {
        const ssize_t sent = ::send(in[1], input.data() + written, input.size() - written,
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) written += static_cast<size_t>(sent);
        // Done, or the program will read no more.
        if (written == input.size() || (sent < 0 && errno != EAGAIN && errno != EINTR))
          CloseIfOpen(in[1]);
      } else {
        // The descriptor itself is passed, not its copy in fds, so that closing it sets out[0] or
        // err[0] to -1 and the outer loop can end.
        ReadAvailable(fds[i].fd == out[0] ? out[0] : err[0],
                      fds[i].fd == out[0] ? result.out : result.err);
      }
    }
    const auto now = std::chrono::steady_clock::now();
    // Measured by the clock, because steady output makes poll return far more often than the
    // interval.
    if (now - lastPump >= std::chrono::milliseconds(kPumpMilliseconds)) {
      lastPump = now;
      progress.Pump();
      // The signal is sent once; the loop then goes on draining until the child's outputs close.
      if (progress.Cancelled() && !cancelled) {
        cancelled = true;
        ::kill(pid, SIGTERM);
      }
    }
  }
  for (int* fd : {&in[1], &out[0], &err[0]}) CloseIfOpen(*fd);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Tested before the status, since a child ended by our own SIGTERM would otherwise count as
  // killed.
  if (cancelled) {
    result.end = ChildResult::End::kCancelled;
  } else if (WIFEXITED(status)) {
    result.end = ChildResult::End::kExited;
    result.status = WEXITSTATUS(status);
  } else {
    result.end = ChildResult::End::kKilled;
  }
  return result;
}

}  // namespace litdex
