#pragma once

namespace engine {

// What the host calls on the game: once before the surface exists, once at launch,
// and whenever the system sends the application away or brings it back.
class Application {
 public:
  struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil;
  };

  virtual ~Application() = default;
  virtual SurfaceAttributes surfaceAttributes() const = 0;
  virtual bool launchFinished() = 0;
  virtual void enteredBackground() = 0;
  virtual void returningToForeground() = 0;
};

}  // namespace engine
