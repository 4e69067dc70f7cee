#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/Texture.h"

// A backend's copy of each engine picture (an SDL texture, a GL texture name),
// made on first use and kept while the engine picture lives.
template <typename Handle>
class TextureCopies {
 public:
  // `upload` returns an empty handle when the backend cannot make the copy.
  using Upload = std::function<Handle(const engine::Texture&)>;
  using Destroy = std::function<void(Handle)>;

  TextureCopies(Upload upload, Destroy destroy) : upload_(std::move(upload)), destroy_(std::move(destroy)) {}
  ~TextureCopies() {
    for (auto& [key, entry] : copies_) destroy_(entry.handle);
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
      destroy_(found->second.handle);
      copies_.erase(found);
    }
    Handle made = upload_(*texture);
    if (made) copies_.emplace(texture.get(), Entry{texture, made});
    return made;
  }

  // Frees the copies of pictures the engine has let go of.
  void forgetReleased() {
    std::erase_if(copies_, [this](auto& item) {
      if (!item.second.source.expired()) return false;
      destroy_(item.second.handle);
      return true;
    });
  }
  std::size_t size() const { return copies_.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> source;
    Handle handle;
  };

  Upload upload_;
  Destroy destroy_;
  std::unordered_map<const engine::Texture*, Entry> copies_;
};
