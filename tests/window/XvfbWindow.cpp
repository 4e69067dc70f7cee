/*
 * Runs a child process with its standard output on a pipe, splits that output into lines and
 * collects the exit status; the virtual X server and the game are both started this way. Output is
 * read only while a caller waits: waitForLine() and waitForExit() both go through readSome(),
 * which fills lines_, while seen_ marks how far the search has come. The object owns its process
 * and ends it when destroyed.
 */
#include "XvfbWindow.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

// The result points into the strings, which must stay alive and unchanged while it is used. The
// null at the end is what execve() stops at.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables;
  // The given variables replace inherited ones of the same name.
  const auto named = [&](const std::string& inherited) {
    for (const std::string& given : environment) {
      // The comparison includes the equals sign, so DISPLAY=:5 replaces an inherited DISPLAY but
      // not a DISPLAYX.
      if (inherited.compare(0, given.find('=') + 1, given, 0, given.find('=') + 1) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e) {
    if (!named(*e)) variables.emplace_back(*e);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> argp = pointers(arguments), envp = pointers(variables);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execve(argp[0], argp.data(), envp.data());
    // Reached only if execve() fails. _exit() skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
  }
  // While the parent held the writing end, the pipe would never report its end.
  close(pipeEnds[1]);
  output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
  // A negative status means the child has not been reaped, so its pid still belongs to it.
  if (pid_ > 0 && status_ < 0) {
    kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::milliseconds(2000)) < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  if (output_ >= 0) close(output_);
}

bool ChildProcess::readSome(std::chrono::milliseconds timeout) {
  pollfd watch{output_, POLLIN, 0};
  if (poll(&watch, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char buffer[512];
  const ssize_t got = read(output_, buffer, sizeof buffer);
  if (got <= 0) return false;
  pending_.append(buffer, static_cast<std::size_t>(got));
  // A read may stop in the middle of a line; the rest stays in pending_ until its line break
  // arrives.
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
    lines_.push_back(pending_.substr(0, end));
  }
  return true;
}

bool ChildProcess::waitForLine(const std::string& line, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    for (; seen_ < lines_.size(); ++seen_) {
      if (lines_[seen_] == line) {
        // Steps past the match, so the next wait needs a new line even for the same text.
        ++seen_;
        return true;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || !readSome(left)) return false;
  }
}

int ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  if (status_ >= 0) return status_;
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Takes what the child wrote just before it ended, so the transcript has its last lines.
      while (readSome(std::chrono::milliseconds(0))) {
      }
      // Death by a signal is told as 128 plus its number: SIGKILL, 9, gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    // Reading while waiting also keeps the child from blocking on a full pipe.
    readSome(std::chrono::milliseconds(20));
  }
  return -1;
}

std::string ChildProcess::transcript() const {
  std::string all;
  for (const std::string& line : lines_) all += line + "\n";
  return all;
}

bool XvfbServer::installed() { return std::filesystem::exists("/usr/bin/Xvfb"); }

// -displayfd lets the server pick a free display and tell its number.
XvfbServer::XvfbServer() {
  if (!installed()) return;
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
      std::vector<std::string>{});
  // The wait for an empty line serves just to read output; the loop ends with the first line of
  // any text, the display number.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (server_->lines().empty() && Clock::now() < deadline) server_->waitForLine("", std::chrono::milliseconds(100));
  if (!server_->lines().empty()) display_ = ":" + server_->lines().front();
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) out += buffer;
    pclose(pipe);
  }
  return out;
}
