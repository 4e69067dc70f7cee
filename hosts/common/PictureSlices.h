#pragma once

#include <memory>

namespace engine {
class Texture;
}

// A picture decoded a slice at a time, so that decoding ahead can spread the
// pack over the spare time of many frames.
class PictureSlices {
 public:
  virtual ~PictureSlices() = default;

  // Decodes the next slice; false once the picture is complete or broken.
  virtual bool step() = 0;
  // What the next step costs in the decoder's own unit (bytes read, pixels made):
  // decoding ahead learns the time a unit takes.
  virtual double nextStepWork() const = 0;
  // The picture once complete; null when the bytes were not a whole picture.
  virtual std::shared_ptr<engine::Texture> take() = 0;
};
