/*
 * Gives each test a headless session on its fixture folder: SetUp clears the engine's warnings
 * before it builds the session, and TearDown destroys it.
 */
#include "EngineTest.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Warnings.h"

std::filesystem::path fixtureFolder(const std::string& name) {
  return std::filesystem::path(PELLINQUA_FIXTURES_DIR) / name;
}

// Virtual and called from SetUp, so a derived fixture can change the session's options.
HeadlessSession::Options EngineTest::options() const {
  HeadlessSession::Options options;
  options.assets = fixtureFolder(fixtures_);
  return options;
}

void EngineTest::SetUp() {
  engine::Warnings::reset();
  session_ = std::make_unique<HeadlessSession>(options());
}

void EngineTest::TearDown() { session_.reset(); }

engine::Scene* EngineTest::runEmptyScene() {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::instance().runWithScene(scene);
  return scene;
}
