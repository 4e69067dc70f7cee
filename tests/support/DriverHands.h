#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// A child's hands on the driver's command language: targets are found in the
// scene the driver reports, fingers move one step a frame. Every line goes
// through one function, so a caller can count, record or replay the touches.
class DriverHands {
 public:
  using json = nlohmann::json;
  // Runs one driver command line and returns its parsed reply.
  using Run = std::function<json(const std::string& line)>;
  struct Point {
    double x, y;
  };

  explicit DriverHands(Run run) : run_(std::move(run)) {}

  // Runs the line and expects it to be accepted.
  json run(const std::string& line);
  const Run& runner() const { return run_; }
  static std::string at(const char* command, Point p);
  std::string scene() { return run("scene")["scene"]; }
  bool inTransition() { return run("scene")["transition"].get<bool>(); }
  bool inputEnabled() { return run("state")["input"].get<bool>(); }
  // The one node made from `file`.
  json node(const std::string& file);
  json nodes(const std::string& file) { return run("find " + file)["nodes"]; }
  json byId(int id) { return run("node " + std::to_string(id))["node"]; }
  static Point centre(const json& n);
  // Whether `p` lies inside the node's box in scene coordinates.
  static bool contains(const json& n, Point p);
  static Point place(const json& n) { return {n["x"].get<double>(), n["y"].get<double>()}; }

  void waitFor(const std::string& wanted, double maxSeconds);
  // From the launch through the title screen to level selection, as a child gets there.
  void launchToLevelSelection();
  // On level selection: pages from the first room to `room`, taps its picture and
  // waits until the room's class `roomClass` runs.
  void chooseRoom(int room, const std::string& roomClass);
  // Both: from the launch into room `room`.
  void openRoom(int room, const std::string& roomClass) {
    launchToLevelSelection();
    chooseRoom(room, roomClass);
  }
  void tapOn(const std::string& file) { run(at("tap", centre(node(file)))); }
  // The centre of the tool from `file` once it stands on screen running no more
  // than `actionsAtRest` actions (a pulse, in rooms whose tools breathe).
  Point waitForRest(const std::string& file, int actionsAtRest);
  // A finger path of one move per frame.
  void slide(Point from, Point to, int moves);
  // How often `events` (the reply of `audio`) start `file`.
  static int effectsIn(const json& events, const std::string& file);

 private:
  Run run_;
};
