/*
 * Prints the lines that test runs read, each flushed at once so that a reader on a pipe gets it
 * without delay.
 */
#include "hosts/desktop/HostReport.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Scene.h"

void HostReport::line(const std::string& text) const {
  if (!on_) return;
  std::fprintf(stdout, "%s\n", text.c_str());
  std::fflush(stdout);
}

std::string HostReport::runningScreen() {
  const engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene) return "none";
  return scene->children().empty() ? scene->className() : scene->children().front()->className();
}

void HostReport::sceneShown() {
  if (!on_) return;
  const std::string name = runningScreen();
  // Only names are compared, so a new scene of the same class prints nothing.
  if (name == lastScene_) return;
  lastScene_ = name;
  line("scene " + name);
}
