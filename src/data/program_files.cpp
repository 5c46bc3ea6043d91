/*
 * Finds directories from the environment, the password database and the running program's own
 * path, and can make one of them current. UserDataDirectory builds on XdgBaseDirectory, which
 * falls back on HomeDirectory; ProgramDataFile starts from ProgramDirectory unless the caller
 * gives another. The lookups answer with an empty string when they find nothing.
 */
#include "data/program_files.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "data/io.h"
#include "data/paths.h"

namespace litdex {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeDirectory() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
  }
  return home;
}

std::string ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return WithSeparator(program.parent_path().string());
}

std::string ProgramDataFile(const std::string& name, const std::string& programDirectory) {
  if (programDirectory.empty()) return "";
  for (const char* place : {"../share/litdex/", "share/litdex/"}) {
    const std::string path = programDirectory + place + name;
    if (io::Exists(path) && !io::IsDirectory(path)) {
      // The ".." is resolved in the text alone: "/opt/bin/../share/litdex/x" becomes
      // "/opt/share/litdex/x".
      return std::filesystem::path(path).lexically_normal().string();
    }
  }
  return "";
}

std::string XdgBaseDirectory(const char* variable, const char* fallback) {
  const std::string value = Environment(variable);
  // An empty variable counts as unset, as a relative one does.
  return !value.empty() && value.front() == '/' ? value : HomeDirectory() + "/" + fallback;
}

std::string UserDataDirectory() {
  return WithSeparator(XdgBaseDirectory("XDG_DATA_HOME", ".local/share") + "/litdex");
}

bool EnterDirectory(const std::string& directory) {
  int error = 0;
  if (!io::MakeDirectories(directory)) {
    // Taking the error also clears it, so a later CheckIO does not report it again.
    error = io::TakeError();
  } else if (::chdir(directory.c_str()) != 0) {
    error = io::ErrorFromErrno(errno);
  } else {
    return true;
  }
  std::cerr << "litdex: cannot work in " << directory << " (I/O error " << error << ")\n";
  return false;
}

}  // namespace litdex
