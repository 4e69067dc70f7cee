#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "hosts/headless/DriverSession.h"

// A child's play with the real pack through the driver's command language, as
// the real-pack room tests share it: commands, nodes found by picture, finger paths.
class DriverPlay {
 public:
  struct Point {
    double x, y;
  };

  // Runs one command; a reply that is not ok fails the test.
  nlohmann::json run(const std::string& line);
  static std::string at(const char* command, Point p);
  std::string scene();
  bool inTransition();
  // The one node made from `file`; fails the test when there is not exactly one.
  nlohmann::json node(const std::string& file);
  static Point centre(const nlohmann::json& node);
  static Point place(const nlohmann::json& node);

  void waitFor(const std::string& sceneClass, double maxSeconds);
  void tapOn(const std::string& file);
  // The centre of the tool from `file` once it stands on screen running no more
  // than `actionsAtRest` actions (a pulse, in rooms whose tools breathe).
  Point waitForRest(const std::string& file, int actionsAtRest);
  // A finger path of one move per frame.
  void slide(Point from, Point to, int moves);
  // From the launch through level selection, paging to room `number`, into the
  // room; the audio heard on the way is taken.
  void openRoom(int number, const std::string& sceneClass);

 private:
  DriverSession driver_{HeadlessSession::Options{}};
};
