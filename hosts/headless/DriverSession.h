#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessSession.h"

// The headless driver's command language: one command line in, one line of JSON
// out. Bad lines get {"ok":false,"error":...} and the session goes on.
class DriverSession {
 public:
  // Renders the current frame to a PNG file; returns an error message or "".
  using Screenshotter = std::function<std::string(const std::string& file)>;

  // A driver on a session of its own.
  explicit DriverSession(const HeadlessSession::Options& options);
  // A driver on a session its caller owns and keeps alive longer, for tests that
  // play a room they built themselves through the same command language.
  explicit DriverSession(HeadlessSession& session);

  // Runs one command line and returns its reply (without the newline).
  std::string execute(const std::string& line);
  bool quitRequested() const { return quit_; }
  // The session the commands drive, for tests that also reach it directly.
  HeadlessSession& session() { return session_; }
  static void setScreenshotter(Screenshotter screenshotter);

 private:
  using Args = std::vector<std::string>;
  using Handler = nlohmann::ordered_json (DriverSession::*)(const Args&);
  struct Command {
    Handler handler;
    std::size_t minArgs, maxArgs;
  };

  static const std::map<std::string, Command>& commands();

  nlohmann::ordered_json launch(const Args&);
  nlohmann::ordered_json wait(const Args&);
  nlohmann::ordered_json frames(const Args&);
  nlohmann::ordered_json down(const Args&);
  nlohmann::ordered_json move(const Args&);
  nlohmann::ordered_json up(const Args&);
  nlohmann::ordered_json tap(const Args&);
  nlohmann::ordered_json drag(const Args&);
  nlohmann::ordered_json key(const Args&);
  nlohmann::ordered_json background(const Args&);
  nlohmann::ordered_json foreground(const Args&);
  nlohmann::ordered_json scene(const Args&);
  nlohmann::ordered_json tree(const Args&);
  nlohmann::ordered_json find(const Args&);
  nlohmann::ordered_json node(const Args&);
  nlohmann::ordered_json state(const Args&);
  nlohmann::ordered_json audio(const Args&);
  nlohmann::ordered_json bridge(const Args&);
  nlohmann::ordered_json exitDialog(const Args&);
  nlohmann::ordered_json screenshot(const Args&);
  nlohmann::ordered_json time(const Args&);
  nlohmann::ordered_json quit(const Args&);

  void requireForeground() const;
  nlohmann::ordered_json touchCommand(engine::EventDispatcher::TouchPhase phase, const Args& args);
  nlohmann::ordered_json withTime(nlohmann::ordered_json reply) const;

  std::unique_ptr<HeadlessSession> owned_;
  HeadlessSession& session_;
  bool quit_ = false;
};
