/*
 * Keeps one scene current and queues changes to it. A request lands in pendingDirect_, starts a
 * fade, or joins waiting_ when a change is already under way; endFrame() finishes what is due and
 * takes up the waiting ones. During a fade fade_.from holds the outgoing scene and running_ the
 * incoming one, so a non-empty fade_.from is what marks a transition.
 */
#include "engine/Director.h"

#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/View.h"

namespace engine {

Director& Director::instance() {
  static Director director;
  return director;
}

void Director::setView(View* view) { view_ = RefPtr<View>(view); }

Size Director::winSize() const { return view_ ? view_->designSize() : View::hostFrameSize(); }

Vec2 Director::convertToGL(Vec2 locationInView) const {
  if (view_) return view_->toGL(locationInView);
  return {locationInView.x, winSize().height - locationInView.y};
}

void Director::runWithScene(Scene* scene) {
  // With a scene running or on its way, the call becomes a direct replaceScene(); otherwise the
  // scene enters at once.
  if (running_ || pendingDirect_ || fade_.from) {
    replaceScene(scene);
    return;
  }
  if (!scene) return;
  running_ = RefPtr<Scene>(scene);
  running_->onEnter();
}

void Director::replaceScene(Scene* scene) { request(scene, false, 0); }

void Director::replaceScene(Scene* scene, double fadeSeconds) { request(scene, true, secondsToTicks(fadeSeconds)); }

void Director::request(Scene* scene, bool fade, Ticks duration) {
  if (!scene) return;
  RefPtr<Scene> held(scene);
  // Only one change is in progress at a time, so a fade also waits behind a pending direct change.
  if (fade_.from || pendingDirect_) {
    waiting_.push_back({std::move(held), fade, duration});
  } else if (fade) {
    startFade(std::move(held), duration);
  } else {
    pendingDirect_ = std::move(held);
  }
}

void Director::startFade(RefPtr<Scene> scene, Ticks duration) {
  fade_ = {std::move(running_), duration, 0};
  running_ = std::move(scene);
  dispatcher_.setEnabled(false);
  running_->onEnter();
  if (!fade_.from) {
    // Nothing to fade from: the change is immediate.
    fade_ = {};
    dispatcher_.setEnabled(true);
  }
}

void Director::switchTo(RefPtr<Scene> scene) {
  RefPtr<Scene> old = std::move(running_);
  running_ = std::move(scene);
  // The old scene exits and is cleaned up before the new one enters, unlike in a fade, where both
  // run together.
  if (old) destroy(std::move(old));
  running_->onEnter();
}

void Director::destroy(RefPtr<Scene> scene) {
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
}

Scene* Director::drawnScene() const {
  if (!fade_.from) return running_.get();
  // With a duration of 60 ticks the outgoing scene is drawn through tick 29 and the incoming one
  // from tick 30, when the cover is full.
  return (fade_.elapsed * 2 < fade_.duration ? fade_.from : running_).get();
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
  if (pendingDirect_) switchTo(std::move(pendingDirect_));
  if (fade_.from && fade_.elapsed >= fade_.duration) {
    RefPtr<Scene> old = std::move(fade_.from);
    fade_ = {};
    destroy(std::move(old));
    dispatcher_.setEnabled(true);
  }
  // Waiting direct changes are carried out one after another in this same frame; the loop stops
  // once a fade is under way.
  while (!fade_.from && !waiting_.empty()) {
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    if (next.fade) {
      startFade(std::move(next.scene), next.duration);
    } else {
      switchTo(std::move(next.scene));
    }
  }
  ReleasePool::instance().drain();
}

double Director::time() const { return static_cast<double>(frames_) / static_cast<double>(kFramesPerSecond); }

void Director::shutdown() {
  ReleasePool::instance().drain();
  waiting_.clear();
  pendingDirect_.reset();
  // Scenes end before the managers are cleared, because cleanup() still takes each node's own
  // entries out of them.
  if (fade_.from) destroy(std::move(fade_.from));
  fade_ = {};
  if (running_) destroy(std::move(running_));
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
