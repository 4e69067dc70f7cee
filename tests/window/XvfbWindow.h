#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// A child process with its standard output read line by line, ended (SIGTERM,
// then SIGKILL) when the object goes.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads lines until one equals `line`; false when the time runs out or the output ends.
  bool waitForLine(const std::string& line, std::chrono::milliseconds timeout);
  // Waits for the process to end; its exit status, or -1 when it did not end in time.
  int waitForExit(std::chrono::milliseconds timeout);
  const std::vector<std::string>& lines() const { return lines_; }
  std::string transcript() const;

 private:
  bool readSome(std::chrono::milliseconds timeout);

  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
  std::size_t seen_ = 0;
  int status_ = -1;
};

// A virtual X server on a free display number of its own choice.
class XvfbServer {
 public:
  XvfbServer();
  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }
  static bool installed();

 private:
  std::string display_;
  std::unique_ptr<ChildProcess> server_;
};

// Runs a command line to its end and returns what it printed.
std::string commandOutput(const std::string& command);
