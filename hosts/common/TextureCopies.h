#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Warnings.h"

// Whether the engine's decoded pixels stay once a backend has its copy. A host
// that keeps one renderer for the run lets them go, so each picture is kept once;
// one whose renderer may be replaced (screenshots at a new size) keeps them.
enum class DecodedPixels { Keep, Release };

// A backend's copy of each engine picture (an SDL texture, a GL texture name),
// made on first use and kept while the engine picture lives.
template <typename Handle>
class TextureCopies {
 public:
  // `upload` returns an empty handle when the backend cannot make the copy.
  using Upload = std::function<Handle(const engine::Texture&)>;
  using Destroy = std::function<void(Handle)>;

  TextureCopies(Upload upload, Destroy destroy, DecodedPixels pixels = DecodedPixels::Keep)
      : upload_(std::move(upload)), destroy_(std::move(destroy)), pixels_(pixels) {
    if (pixels_ == DecodedPixels::Keep) engine::TextureCache::instance().expectCopiesPerPicture(2);
  }
  ~TextureCopies() {
    for (auto& [key, entry] : copies_) forget(entry);
  }
  TextureCopies(const TextureCopies&) = delete;
  TextureCopies& operator=(const TextureCopies&) = delete;

  // An empty handle for a missing picture, or when the backend cannot make one.
  Handle get(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Handle{};
    auto found = copies_.find(texture.get());
    // An address can come back for a new picture once the old one is gone.
    if (found != copies_.end() && found->second.source.lock() == texture) return found->second.handle;
    if (found != copies_.end()) {
      forget(found->second);
      copies_.erase(found);
    }
    if (!texture->hasPixels()) {
      engine::Warnings::once("released:" + texture->name(),
                             "the pixels of \"" + texture->name() + "\" were already let go; it is not drawn");
      return Handle{};
    }
    Handle made = upload_(*texture);
    if (!made) return made;
    copies_.emplace(texture.get(), Entry{texture, made});
    texture->addRendererCopy();
    ++uploads_;
    if (pixels_ == DecodedPixels::Release) texture->releasePixels();
    return made;
  }
  bool has(const engine::Texture& texture) const { return copies_.contains(&texture); }
  // Copies made since the start.
  std::size_t uploads() const { return uploads_; }

  // Frees the copies of pictures the engine has let go of.
  void forgetReleased() {
    std::erase_if(copies_, [this](auto& item) {
      if (!item.second.source.expired()) return false;
      forget(item.second);
      return true;
    });
  }
  std::size_t size() const { return copies_.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> source;
    Handle handle;
  };

  // The picture, while it lives, no longer counts this copy.
  void forget(const Entry& entry) {
    if (auto source = entry.source.lock()) source->removeRendererCopy();
    destroy_(entry.handle);
  }

  Upload upload_;
  Destroy destroy_;
  DecodedPixels pixels_;
  std::size_t uploads_ = 0;
  std::unordered_map<const engine::Texture*, Entry> copies_;
};
