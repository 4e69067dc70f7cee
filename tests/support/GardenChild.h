#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// A child cleaning the garden through the driver's command language: each
// litter item still lying about is dragged from where it lies into the dust
// bin, then each tool is taken where it rests and its working end rubbed over
// each of its dirty wall items until they are gone. Every target is found in
// the scene; it copes with a garden left in any state (after random fingers).
class GardenChild {
 public:
  // Runs one driver command line and returns its reply.
  using Run = std::function<nlohmann::json(const std::string& line)>;

  explicit GardenChild(Run run) : run_(std::move(run)) {}

  // True when every item ended in the bin.
  bool binTheLitter();
  // True when every wall dirt item is gone.
  bool cleanTheWalls();

 private:
  struct Point {
    double x, y;
  };

  nlohmann::json node(const std::string& file);
  static Point centre(const nlohmann::json& node);
  static bool holds(const nlohmann::json& node, Point p);
  static bool isBinned(const nlohmann::json& litter);
  bool inputEnabled();
  void at(const char* command, Point p);
  void slide(Point from, Point to, int moves);

  // A point of the item that no later item (which would win the touch) covers.
  Point grip(int item);
  void waitForTheBinToStand();
  void carryToTheBin(int item);
  nlohmann::json wallNode(int item);
  bool isDirty(int item);
  Point waitForToolAtRest(int tool);
  void rubAway(int tool, int item);

  Run run_;
};
