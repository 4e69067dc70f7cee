/*
 * Turns a draw list into SDL geometry calls, run by run in list order, so later runs land on top
 * of earlier ones. A whole frame clears first, then draws the runs, then lays the fade cover over
 * them. The runs share one batch, which takes a run's quads and is emptied by drawing them.
 */
#include "hosts/render/SceneRenderer.h"

#include "hosts/common/SceneQuads.h"

engine::Size SceneRenderer::outputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SceneRenderer::drawFrame() {
  clear();
  draw(SceneQuads::build(outputSize()));
}

void SceneRenderer::clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  textures_.forgetReleased();
}

void SceneRenderer::draw(const DrawList& list) {
  batch_.clipTo(list.output());
  for (const DrawList::Run& run : list.runs()) drawRun(run);
  drawFadeCover(list);
}

SDL_BlendMode SceneRenderer::sdlBlend(DrawList::Blend blend) {
  switch (blend) {
    case DrawList::Blend::Additive:
      return SDL_BLENDMODE_ADD;
    case DrawList::Blend::Opaque:
      return SDL_BLENDMODE_NONE;
    case DrawList::Blend::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// A run draws as one geometry call, except a plain run, which SDL colours
// without any texture.
void SceneRenderer::drawRun(const DrawList::Run& run) {
  SDL_Texture* texture = textures_.get(run.texture);
  // A picture without a texture is skipped before its quads reach the batch; left there, they
  // would be drawn with the next run's texture.
  if (run.texture && !texture) return;
  for (const DrawList::Quad& quad : run.quads) batch_.add(quad);
  batch_.draw(renderer_, texture, sdlBlend(run.blend));
}

void SceneRenderer::drawFadeCover(const DrawList& list) {
  const std::uint8_t alpha = list.fadeCoverAlpha();
  if (alpha == 0) return;
  DrawList cover(list.output());
  cover.addRect(0, 0, list.output().width, list.output().height, {0, 0, 0, alpha});
  drawRun(cover.runs().front());
}
