// The game program started by an end-to-end test in the background
// (offscreen), with its output in a log file, and its exit code.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ruzaduvo::e2e {

// `stateLog`, when given, is where the program writes its shared game state
// after every step (RUZADUVO_STATE_LOG).
inline pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& log,
                          const std::filesystem::path& stateLog = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!stateLog.empty()) ::setenv("RUZADUVO_STATE_LOG", stateLog.c_str(), 1);
    std::vector<char*> argv;
    std::string program = RUZADUVO_GAME;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = log.string();
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(out.c_str(), "a", stderr)) std::_Exit(126);
    ::execv(program.c_str(), argv.data());
    std::_Exit(127);
  }
  return pid;
}

inline int WaitProgram(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ruzaduvo::e2e
