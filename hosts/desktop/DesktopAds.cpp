/*
 * Keeps the state of the ad calls on the desktop and paints placeholders for them straight through
 * an SDL renderer. The calls change flags or start a countdown and report a line; draw reads the
 * result and changes none of it. The host has to call advanceFrame once a frame for the
 * full-screen panel to close, and draw after the game's own picture for the placeholders to lie on
 * top.
 */
#include "hosts/desktop/DesktopAds.h"

#include <algorithm>

#include "hosts/render/QuadBatch.h"

namespace {

constexpr SDL_Color kStrip{214, 214, 214, 255};
constexpr SDL_Color kEdge{150, 150, 150, 255};
constexpr SDL_Color kVeil{40, 40, 40, 235};
constexpr SDL_Color kPanel{226, 226, 226, 255};
constexpr SDL_Color kCountdown{150, 150, 150, 255};
// Share of the window's height the banner strip takes.
constexpr float kBannerShare = 0.08f;

}  // namespace

void DesktopAds::hideBanner() {
  bannerShown_ = false;
  report_("ads hideBanner");
}

void DesktopAds::showBanner(int code) {
  // A code other than kBannerShown never hides a banner that is already up.
  bannerShown_ = code == kBannerShown || bannerShown_;
  report_("ads showBanner " + std::to_string(code));
}

void DesktopAds::showBannerAt(int code) {
  // Any code but kBannerTop means the bottom. The place is kept apart from whether the banner
  // shows, so it can be set while the banner is hidden.
  bannerAtTop_ = code == kBannerTop;
  report_("ads showBannerAt " + std::to_string(code));
}

void DesktopAds::preloadFullScreen() { report_("ads preloadFullScreen"); }

void DesktopAds::showFullScreen() {
  // A second call while the panel is up starts the full count again.
  fullScreenFramesLeft_ = kFullScreenFrames;
  report_("ads showFullScreen");
}

void DesktopAds::advanceFrame() {
  // At zero the first test fails, so the count never goes negative and the closing is not reported
  // again.
  if (fullScreenFramesLeft_ > 0 && --fullScreenFramesLeft_ == 0) report_("ads fullScreenClosed");
}

void DesktopAds::draw(SDL_Renderer* renderer) const {
  if (!placeholders_) return;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  if (bannerShown_) drawBanner(renderer, static_cast<float>(width), static_cast<float>(height));
  // Comes after the banner so that the veil covers it too.
  if (fullScreenShown()) drawFullScreen(renderer, static_cast<float>(width), static_cast<float>(height));
}

void DesktopAds::drawBanner(SDL_Renderer* renderer, float width, float height) const {
  const float strip = height * kBannerShare;
  const float top = bannerAtTop_ ? 0.0f : height - strip;
  const float edge = std::max(1.0f, strip * 0.06f);
  QuadBatch::fillRect(renderer, {0, top, width, strip}, kEdge);
  QuadBatch::fillRect(renderer, {edge, top + edge, width - 2 * edge, strip - 2 * edge}, kStrip);
}

// A grey veil with a plain panel and a bar that shrinks until the panel closes.
void DesktopAds::drawFullScreen(SDL_Renderer* renderer, float width, float height) const {
  QuadBatch::fillRect(renderer, {0, 0, width, height}, kVeil);
  const SDL_FRect panel{width * 0.15f, height * 0.15f, width * 0.7f, height * 0.7f};
  QuadBatch::fillRect(renderer, panel, kPanel);
  // Runs from 1 down to 1/180, as draw leaves the panel out at zero; with 90 frames left the bar
  // is half the panel's width.
  const float left = static_cast<float>(fullScreenFramesLeft_) / static_cast<float>(kFullScreenFrames);
  QuadBatch::fillRect(renderer, {panel.x, panel.y + panel.h - height * 0.02f, panel.w * left, height * 0.02f},
                      kCountdown);
}
