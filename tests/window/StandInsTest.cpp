/*
 * Checks what the desktop host puts in place of platform services: an exit question with a preset
 * answer, drawn placeholders for ads, and sound through SDL_mixer. The tests call these directly
 * or through the game's own dialog call and then look at their state, their pixels or the lines
 * they log. The sound tests pick SDL's audio driver through environment variables, which have to
 * be set before an SdlAudio is made. These variables belong to the whole process, so a test that
 * picks another driver puts dummy back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Warnings.h"
#include "hosts/common/PlaceholderAds.h"
#include "hosts/desktop/ExitPrompt.h"
#include "hosts/desktop/SdlAudio.h"
#include "hosts/render/OffscreenFrame.h"
#include "hosts/render/SceneRenderer.h"
#include "shell/ExitDialog.h"

namespace {

TEST(ExitPrompt, TheGamesCallOnlyAsksAndTheTestAnswerDecides) {
  for (auto answer : {DesktopOptions::Answer::Yes, DesktopOptions::Answer::No}) {
    // The dialog call finds its method only while a prompt exists, so the prompt lives inside the
    // loop and the call after the loop fails. show() merely marks the question as asked; resolve()
    // gives the answer and clears the mark.
    ExitPrompt prompt(answer);
    EXPECT_FALSE(prompt.asked());
    EXPECT_TRUE(ExitDialog::show()) << "the method is found through the bridge";
    EXPECT_TRUE(prompt.asked());
    EXPECT_EQ(prompt.resolve(nullptr), answer == DesktopOptions::Answer::Yes);
    EXPECT_FALSE(prompt.asked());
  }
  EXPECT_FALSE(ExitDialog::show()) << "gone with the prompt";
}

Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
  // The pitch is a row's length in bytes and may include padding, so the row is found in bytes
  // before it is read as 32-bit pixels. The mask drops the byte that XRGB8888 leaves unused.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[x] & 0xffffff;
}

// Draws the placeholders over a black frame and reads three rows.
struct AdsPicture {
  Uint32 top, middle, bottom;
};

AdsPicture drawAds(const PlaceholderAds& ads) {
  OffscreenFrame::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_XRGB8888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  {
    // The inner scope ends the scene renderer before the SDL renderer it draws with is destroyed.
    SceneRenderer backend(renderer);
    backend.clear();
    DrawList list(backend.outputSize());
    ads.draw(list);
    backend.draw(list);
    // SDL may batch drawing commands; without the flush the surface could still lack them when its
    // pixels are read.
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  // The rows lie 12 pixels from the top, in the middle and 12 pixels from the bottom of the 300,
  // so a strip at either edge is told from a full panel.
  return {pixelAt(surface.get(), 200, 12), pixelAt(surface.get(), 200, 150), pixelAt(surface.get(), 200, 288)};
}

TEST(PlaceholderAds, PlaceholdersShowTheCallsAndTheFullScreenPanelClosesByItself) {
  std::vector<std::string> lines;
  PlaceholderAds ads(true, [&](const std::string& line) { lines.push_back(line); });
  ads.showBanner(AdBridge::kBannerShown);
  ads.showBannerAt(AdBridge::kBannerTop);
  ads.preloadFullScreen();
  AdsPicture banner = drawAds(ads);
  EXPECT_NE(banner.top, 0u) << "the strip at the top";
  EXPECT_EQ(banner.middle, 0u);
  EXPECT_EQ(banner.bottom, 0u);

  ads.showFullScreen();
  EXPECT_NE(drawAds(ads).middle, 0u);
  // Stops one frame short of the limit, so the two checks around the next advanceFrame() pin the
  // exact frame on which the panel closes.
  for (int i = 0; i < PlaceholderAds::kFullScreenFrames - 1; ++i) ads.advanceFrame();
  EXPECT_TRUE(ads.fullScreenShown());
  ads.advanceFrame();
  EXPECT_FALSE(ads.fullScreenShown());
  EXPECT_EQ(drawAds(ads).middle, 0u);

  ads.hideBanner();
  EXPECT_EQ(drawAds(ads).top, 0u);
  // No call above asks for fullScreenClosed: that line comes from the frame count running out, and
  // so stands before hideBanner.
  EXPECT_EQ(lines, (std::vector<std::string>{"ads showBanner 1", "ads showBannerAt 0", "ads preloadFullScreen",
                                             "ads showFullScreen", "ads fullScreenClosed", "ads hideBanner"}));
}

TEST(PlaceholderAds, ByDefaultNothingIsShown) {
  PlaceholderAds ads(false, [](const std::string&) {});
  ads.showBanner(AdBridge::kBannerShown);
  ads.showFullScreen();
  const AdsPicture picture = drawAds(ads);
  // The three values joined by OR are zero only if all three are black.
  EXPECT_EQ(picture.top | picture.middle | picture.bottom, 0u);
}

const std::filesystem::path kBeep = std::filesystem::path(PELLINQUA_FIXTURES_DIR) / "window" / "beep.wav";

TEST(SdlAudio, EffectsPlayAndStopByTheirIds) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio;
  ASSERT_TRUE(audio.isOpen());
  audio.playEffect(7, "beep.wav", kBeep, true, 1, -0.5f, 0.8f);
  audio.playEffect(8, "beep.wav", kBeep, false, 1, 0, 1);
  EXPECT_TRUE(audio.isPlaying(7));
  EXPECT_TRUE(audio.isPlaying(8));
  // Both ids play the same file, so 8 playing on shows that a stop goes by id and not by sound.
  audio.stopEffect(7);
  EXPECT_FALSE(audio.isPlaying(7));
  EXPECT_TRUE(audio.isPlaying(8));
  audio.stopEffect(99);  // unknown: nothing happens
  audio.stopEffect(7);   // finished: nothing happens
  audio.playEffect(9, "missing.wav", std::nullopt, false, 1, 0, 1);
  EXPECT_FALSE(audio.isPlaying(9));
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isPlaying(8));
  audio.playMusic("beep.wav", kBeep, true);
  audio.setMusicVolume(0.5f);
  // Given -1, Mix_VolumeMusic reports the volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

// The disk driver mixes as fast as it can, so the beep's 0.6 s pass in a moment.
TEST(SdlAudio, ALoopedEffectPlaysOnUntilItsIdIsStopped) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.playEffect(1, "beep.wav", kBeep, false, 1, 0, 1);
    audio.playEffect(2, "beep.wav", kBeep, true, 1, 0, 1);
    // Bounds the wait at ten seconds of real time, so a beep that never ends fails the test
    // instead of hanging it.
    const Uint64 giveUp = SDL_GetTicks64() + 10000;
    while (audio.isPlaying(1) && SDL_GetTicks64() < giveUp) SDL_Delay(1);
    EXPECT_FALSE(audio.isPlaying(1)) << "the single beep is over";
    EXPECT_TRUE(audio.isPlaying(2)) << "the looped one goes round again";
    audio.stopEffect(2);
    EXPECT_FALSE(audio.isPlaying(2));
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudio, WithoutASoundDeviceTheGameIsSilentAfterOneWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  // The warnings outlast a single SdlAudio, so they are emptied first. Two runs with several calls
  // each must then add up to one warning.
  engine::Warnings::reset();
  for (int run = 0; run < 2; ++run) {
    SdlAudio audio;
    EXPECT_FALSE(audio.isOpen());
    audio.playMusic("beep.wav", kBeep, true);
    audio.playEffect(1, "beep.wav", kBeep, false, 1, 0, 1);
    EXPECT_FALSE(audio.isPlaying(1));
    audio.stopEffect(1);
    audio.stopAllEffects();
  }
  EXPECT_EQ(engine::Warnings::issued().size(), 1u);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
