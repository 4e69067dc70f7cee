/*
 * Stands in for real advertising by keeping the state of the ad calls and turning it into
 * rectangles in a draw list. Each bridge call sets a flag or a frame countdown, if it changes
 * anything, and reports one line. Drawing only reads that state, so a call has no visible effect
 * until the host next draws. The countdown runs down only in advanceFrame, which the host has to
 * call once a frame or the full-screen panel never closes.
 */
#include "hosts/common/PlaceholderAds.h"

#include <algorithm>

namespace {

constexpr DrawList::Rgba kStrip{214, 214, 214, 255};
constexpr DrawList::Rgba kEdge{150, 150, 150, 255};
constexpr DrawList::Rgba kVeil{40, 40, 40, 235};
constexpr DrawList::Rgba kPanel{226, 226, 226, 255};
constexpr DrawList::Rgba kCountdown{150, 150, 150, 255};
// Share of the window's height the banner strip takes.
constexpr float kBannerShare = 0.08f;

}  // namespace

void PlaceholderAds::hideBanner() {
  bannerShown_ = false;
  report_("ads hideBanner");
}

void PlaceholderAds::showBanner(int code) {
  // Only kBannerShown turns the banner on. Another code leaves it as it was, so taking it down
  // needs hideBanner.
  bannerShown_ = code == kBannerShown || bannerShown_;
  report_("ads showBanner " + std::to_string(code));
}

void PlaceholderAds::showBannerAt(int code) {
  bannerAtTop_ = code == kBannerTop;
  report_("ads showBannerAt " + std::to_string(code));
}

void PlaceholderAds::preloadFullScreen() { report_("ads preloadFullScreen"); }

void PlaceholderAds::showFullScreen() {
  fullScreenFramesLeft_ = kFullScreenFrames;
  report_("ads showFullScreen");
}

void PlaceholderAds::advanceFrame() {
  // Testing before the decrement keeps the count at zero once the panel is gone, so the closing
  // line is reported once per countdown: set to 180, it comes on the 180th call.
  if (fullScreenFramesLeft_ > 0 && --fullScreenFramesLeft_ == 0) report_("ads fullScreenClosed");
}

void PlaceholderAds::draw(DrawList& list) const {
  if (!placeholders_) return;
  if (bannerShown_) drawBanner(list);
  if (fullScreenShown()) drawFullScreen(list);
}

void PlaceholderAds::drawBanner(DrawList& list) const {
  const float width = list.output().width, height = list.output().height;
  const float strip = height * kBannerShare;
  const float top = bannerAtTop_ ? 0.0f : height - strip;
  // The border never gets thinner than a pixel: an output 1000 high has a strip of 80 and an edge
  // of 4.8, while one 200 high would get 0.96 and is raised to 1.
  const float edge = std::max(1.0f, strip * 0.06f);
  list.addRect(0, top, width, strip, kEdge);
  list.addRect(edge, top + edge, width - 2 * edge, strip - 2 * edge, kStrip);
}

// A grey veil with a plain panel and a bar that shrinks until the panel closes.
void PlaceholderAds::drawFullScreen(DrawList& list) const {
  const float width = list.output().width, height = list.output().height;
  list.addRect(0, 0, width, height, kVeil);
  const float panelX = width * 0.15f, panelY = height * 0.15f, panelW = width * 0.7f, panelH = height * 0.7f;
  list.addRect(panelX, panelY, panelW, panelH, kPanel);
  const float left = static_cast<float>(fullScreenFramesLeft_) / static_cast<float>(kFullScreenFrames);
  list.addRect(panelX, panelY + panelH - height * 0.02f, panelW * left, height * 0.02f, kCountdown);
}
