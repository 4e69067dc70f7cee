#pragma once

#include <deque>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"
#include "engine/Scheduler.h"
#include "engine/Size.h"
#include "engine/Ticks.h"
#include "engine/Vec2.h"

namespace engine {

class Scene;
class View;

// Runs exactly one scene at a time and the frame loop around it. A frame delivers
// the input that arrived since the last one, advances actions and timed calls by
// 1/60 s, then finishes scene changes and drains the release pool.
class Director {
 public:
  static Director& instance();

  void setView(View* view);
  View* view() const { return view_.get(); }
  // The design size once the view has one, else the view's frame size.
  Size winSize() const;
  Vec2 convertToGL(Vec2 locationInView) const;

  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool displayStats() const { return displayStats_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }

  void runWithScene(Scene* scene);
  // The new scene runs from the next frame; the old one ends with this frame.
  void replaceScene(Scene* scene);
  // Fade through black: input is off while it runs, the new scene enters at once,
  // the old one ends with the fade. A change asked for meanwhile waits its turn.
  void replaceScene(Scene* scene, double fadeSeconds);

  // The scene being shown (during a fade, the incoming one).
  Scene* runningScene() const { return running_.get(); }
  Scene* outgoingScene() const { return fade_.from.get(); }
  bool isInTransition() const { return static_cast<bool>(fade_.from); }
  // What is drawn now and how much black covers it (0 clear, 1 black).
  Scene* drawnScene() const;
  float fadeCover() const;

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  EventDispatcher& eventDispatcher() { return dispatcher_; }
  ActionManager& actionManager() { return actions_; }
  Scheduler& scheduler() { return scheduler_; }

  void frame();
  void deliverInput() { dispatcher_.deliverQueued(); }
  // Frames since start (virtual clock), whether paused or not.
  long long frameCount() const { return frames_; }
  double time() const;

  // Ends every scene and forgets all state: the end of a run, or between tests.
  void shutdown();

 private:
  struct Request {
    RefPtr<Scene> scene;
    bool fade;
    Ticks duration;
  };
  struct Fade {
    RefPtr<Scene> from;
    Ticks duration = 0;
    Ticks elapsed = 0;
  };

  void request(Scene* scene, bool fade, Ticks duration);
  void startFade(RefPtr<Scene> scene, Ticks duration);
  void switchTo(RefPtr<Scene> scene);
  void endFrame();
  // Ends the scene for good; the director's reference goes with `scene`.
  static void destroy(RefPtr<Scene> scene);

  RefPtr<View> view_;
  bool displayStats_ = false;
  double animationInterval_ = 1.0 / 60.0;
  bool paused_ = false;
  long long frames_ = 0;

  RefPtr<Scene> running_;
  RefPtr<Scene> pendingDirect_;
  Fade fade_;
  std::deque<Request> waiting_;

  EventDispatcher dispatcher_;
  ActionManager actions_;
  Scheduler scheduler_;
};

}  // namespace engine
