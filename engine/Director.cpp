#include "engine/Director.h"

#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/View.h"

namespace engine {

Director& Director::instance() {
  static Director director;
  return director;
}

void Director::setView(View* view) {
  if (view == view_) return;
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::winSize() const { return view_ ? view_->designSize() : View::hostFrameSize(); }

Vec2 Director::convertToGL(Vec2 locationInView) const {
  if (view_) return view_->toGL(locationInView);
  return {locationInView.x, winSize().height - locationInView.y};
}

void Director::runWithScene(Scene* scene) {
  if (running_ || pendingDirect_ || fade_.from) {
    replaceScene(scene);
    return;
  }
  if (!scene) return;
  scene->retain();
  running_ = scene;
  running_->onEnter();
}

void Director::replaceScene(Scene* scene) { request(scene, false, 0); }

void Director::replaceScene(Scene* scene, double fadeSeconds) { request(scene, true, secondsToTicks(fadeSeconds)); }

void Director::request(Scene* scene, bool fade, Ticks duration) {
  if (!scene) return;
  scene->retain();
  if (fade_.from || pendingDirect_) {
    waiting_.push_back({scene, fade, duration});
  } else if (fade) {
    startFade(scene, duration);
  } else {
    pendingDirect_ = scene;
  }
}

void Director::startFade(Scene* scene, Ticks duration) {
  // The incoming scene is already retained by the request.
  fade_ = {running_, duration, 0};
  running_ = scene;
  dispatcher_.setEnabled(false);
  running_->onEnter();
  if (!fade_.from) {
    // Nothing to fade from: the change is immediate.
    fade_ = {};
    dispatcher_.setEnabled(true);
  }
}

void Director::switchTo(Scene* scene) {
  Scene* old = running_;
  running_ = scene;
  if (old) destroy(old);
  running_->onEnter();
}

void Director::destroy(Scene* scene) {
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
  scene->release();
}

Scene* Director::drawnScene() const {
  if (!fade_.from) return running_;
  return fade_.elapsed * 2 < fade_.duration ? fade_.from : running_;
}

float Director::fadeCover() const {
  if (!fade_.from || fade_.duration <= 0) return 0.0f;
  const double t = static_cast<double>(fade_.elapsed) / static_cast<double>(fade_.duration);
  return static_cast<float>(t < 0.5 ? t * 2.0 : (1.0 - t) * 2.0);
}

void Director::frame() {
  deliverInput();
  ++frames_;
  if (!paused_) {
    if (fade_.from) fade_.elapsed += kTicksPerFrame;
    actions_.tick(kTicksPerFrame);
    scheduler_.tick(kTicksPerFrame);
  }
  endFrame();
}

void Director::endFrame() {
  if (pendingDirect_) {
    Scene* next = pendingDirect_;
    pendingDirect_ = nullptr;
    switchTo(next);
  }
  if (fade_.from && fade_.elapsed >= fade_.duration) {
    Scene* old = fade_.from;
    fade_ = {};
    destroy(old);
    dispatcher_.setEnabled(true);
  }
  while (!fade_.from && !waiting_.empty()) {
    const Request next = waiting_.front();
    waiting_.pop_front();
    if (next.fade) {
      startFade(next.scene, next.duration);
    } else {
      switchTo(next.scene);
    }
  }
  ReleasePool::instance().drain();
}

double Director::time() const { return static_cast<double>(frames_) / static_cast<double>(kFramesPerSecond); }

void Director::shutdown() {
  ReleasePool::instance().drain();
  for (const Request& waiting : waiting_) waiting.scene->release();
  waiting_.clear();
  if (pendingDirect_) pendingDirect_->release();
  pendingDirect_ = nullptr;
  if (fade_.from) destroy(fade_.from);
  fade_ = {};
  if (running_) destroy(running_);
  running_ = nullptr;
  ReleasePool::instance().drain();
  actions_.clear();
  scheduler_.clear();
  dispatcher_.clear();
  setView(nullptr);
  ReleasePool::instance().drain();
  displayStats_ = false;
  animationInterval_ = 1.0 / 60.0;
  paused_ = false;
  frames_ = 0;
}

}  // namespace engine
