// Runs the built ruzaduvo-cli with arguments and captures what it prints.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace ruzaduvo::cli::testing {

struct CliResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// `args` is passed through the shell: quote what needs quoting.
inline CliResult RunCli(const std::string& args) {
  // A file of its own per run: tests run in parallel processes.
  std::string errFile = ::testing::TempDir() + "cli_stderr_XXXXXX";
  const int fd = mkstemp(errFile.data());
  if (fd >= 0) close(fd);
  const std::string command = std::string(RUZADUVO_CLI) + " " + args + " 2>" + errFile;
  CliResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    while ((n = fread(buffer.data(), 1, buffer.size(), err)) > 0) result.err.append(buffer.data(), n);
    fclose(err);
  }
  unlink(errFile.c_str());
  return result;
}

}  // namespace ruzaduvo::cli::testing
