#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

// Pictures are decoded once per asset folder and kept for the run, within one
// budget for every copy of them. A host may decode pictures ahead (on the main
// thread, between frames) and hand them in, so that a scene's set-up finds them
// ready.
class TextureCache {
 public:
  // What every copy of the decoded pictures may take together: the engine's pixels
  // and each renderer's copy. The pack decodes to about 43 MB, so a host that keeps
  // two copies of each fits it three times over; a phone, or a browser page with
  // its few hundred MB of memory, can spare this much, not the 2 GB that 32
  // pictures at the largest size a picture may have would take.
  static constexpr std::size_t kBudgetBytes = std::size_t{256} << 20;

  static TextureCache& instance();

  // Never null: a missing or broken file, or one that would pass the budget even
  // once every picture no node holds is let go, gives the placeholder, with one
  // warning.
  std::shared_ptr<Texture> get(const std::string& name);
  bool contains(const std::string& name) const;
  // Takes a picture decoded ahead, when it fits in what the budget has left
  // without letting any picture go; a picture already there stays.
  bool adopt(const std::string& name, std::shared_ptr<Texture> texture);
  // Whether a picture of `width` x `height` decoded ahead would be taken now.
  bool hasRoomFor(int width, int height) const;
  // How many pictures `get` had to decode itself: after decoding ahead, none.
  std::size_t decodedOnDemand() const { return decodedOnDemand_; }
  void clear();
  // Pictures held, placeholders included.
  std::size_t size() const { return textures_.size(); }

  // How many copies of each picture the host keeps: 1 (the default) when its
  // renderer lets the decoded pixels go once it has its own copy, or when nothing
  // is drawn; 2 when both stay. From then on each picture is counted at least that
  // many times from its decoding on, so that a renderer's copy made later is
  // already within the budget. Never lowers the count.
  void expectCopiesPerPicture(std::size_t copies) { copiesPerPicture_ = std::max(copiesPerPicture_, copies); }
  // Bytes that the pictures held take in every copy, those still to be made included.
  std::size_t bytesHeld() const;

 private:
  static std::string keyOf(const std::string& name);
  std::size_t costOf(const Texture& texture) const;
  std::size_t costOf(std::size_t bytes) const { return bytes * copiesPerPicture_; }
  // Lets pictures that no node holds go until `bytes` more fit; "" when they do,
  // else why not.
  std::string makeRoom(std::size_t bytes);
  std::string overBudget() const;

  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::size_t decodedOnDemand_ = 0;
  std::size_t copiesPerPicture_ = 1;
};

}  // namespace engine
