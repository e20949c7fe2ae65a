// Runs the built ruzaduvo-server on 127.0.0.1 with a fresh data folder for a
// test, on a port of the system's choosing, and stops it afterwards.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ruzaduvo::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("ruzaduvo_" + tag + "_XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The database arguments of a test's server: none for SQLite in its data
// folder, or, when RUZADUVO_TEST_PG_URL_FILE names the address of a test
// cluster, that database with a schema of the test's own.
// Two argument lists, one after the other.
inline std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::vector<std::string> DatabaseArguments() {
  const char* urlFile = std::getenv("RUZADUVO_TEST_PG_URL_FILE");
  if (!urlFile || !*urlFile) return {};
  std::string url;
  std::getline(std::ifstream(urlFile), url);
  if (url.empty()) throw std::runtime_error(std::string("no PostgreSQL address in ") + urlFile);
  static int counter = 0;
  std::string schema = "t" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
  return {"--db", url + "&schema=" + schema};
}

class ServerProcess {
 public:
  // `config` is written as the server's config file before it starts.
  ServerProcess(const std::string& binary, std::vector<std::string> extraArguments = {}, const std::string& config = {})
      : data_("server") {
    if (!config.empty()) std::ofstream(data_.path() / "ruzaduvo-server.conf") << config;
    log_ = data_.path() / "server.log";
    std::vector<std::string> args{binary, "--listen", "127.0.0.1",          "--port", "0", "--tour-ports",
                                  "0",    "--data",   data_.path().string()};
    args.insert(args.end(), extraArguments.begin(), extraArguments.end());
    pid_ = ::fork();
    if (pid_ == 0) {
      std::FILE* err = std::freopen(log_.c_str(), "w", stderr);
      (void)err;
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    // The server names its port on its first line.
    for (int i = 0; i < 200 && port_ == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      const std::string text = Log();
      const auto at = text.find("listening at 127.0.0.1:");
      if (at != std::string::npos) port_ = std::stoi(text.substr(at + 23));
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
    }
  }
  ~ServerProcess() { Stop(); }

  // Stops the server with SIGTERM; returns its exit status.
  int Stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  void Signal(int number) const {
    if (pid_ > 0) ::kill(pid_, number);
  }

  bool Running() const { return port_ != 0 && pid_ > 0; }
  int Port() const { return port_; }
  std::string Base(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_);
  }
  const std::filesystem::path& DataFolder() const { return data_.path(); }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  TempFolder data_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace ruzaduvo::testing
