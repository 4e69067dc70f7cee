#include "hosts/desktop/HostReport.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Scene.h"

void HostReport::line(const std::string& text) const {
  if (!on_) return;
  std::fprintf(stdout, "%s\n", text.c_str());
  std::fflush(stdout);
}

void HostReport::sceneShown() {
  if (!on_) return;
  const engine::Scene* scene = engine::Director::instance().runningScene();
  std::string name = "none";
  if (scene) name = scene->children().empty() ? scene->className() : scene->children().front()->className();
  if (name == lastScene_) return;
  lastScene_ = name;
  line("scene " + name);
}
