#include "DriverPlay.h"

#include <sstream>

using nlohmann::json;

json DriverPlay::run(const std::string& line) {
  json reply = json::parse(driver_.execute(line));
  EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
  return reply;
}

std::string DriverPlay::scene() { return run("scene")["scene"]; }

bool DriverPlay::inTransition() { return run("scene")["transition"].get<bool>(); }

void DriverPlay::waitFor(const std::string& wanted, double maxSeconds) {
  for (double t = 0; t < maxSeconds && (scene() != wanted || inTransition()); t += 0.1) run("wait 0.1");
  ASSERT_EQ(scene(), wanted);
  ASSERT_FALSE(inTransition());
}

void DriverPlay::launchToLevelSelection() {
  run("launch");
  waitFor("MainScreen", 5);
  run("wait 1.0");
  tapOn("tbn_Play.png");
  waitFor("Level_screen", 10);
  run("wait 1.1");
}

void DriverPlay::tapOn(const std::string& file) {
  const json nodes = run("find " + file)["nodes"];
  ASSERT_FALSE(nodes.empty()) << file;
  const json& box = nodes[0]["wbox"];
  std::ostringstream line;
  line << "tap " << box[0].get<double>() + box[2].get<double>() / 2 << ' '
       << box[1].get<double>() + box[3].get<double>() / 2;
  run(line.str());
}
