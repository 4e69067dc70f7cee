/*
 * Hands the engine's sound calls to functions written in JavaScript and keeps no state of its own:
 * an effect is known only by the id the caller gives it, which a later stop must repeat. In the
 * other direction, the script reports a sound it cannot decode, and that becomes a warning.
 */
#include "hosts/web/WebAudio.h"

#include <emscripten.h>

#include <string>

#include "engine/Warnings.h"

// Implemented in web_audio.js.
extern "C" {
void pellinqua_audio_open(const char* folder);
void pellinqua_audio_music(const char* path, int loop);
void pellinqua_audio_music_volume(float volume);
void pellinqua_audio_effect(unsigned id, const char* path, int loop, float pitch, float pan, float gain);
void pellinqua_audio_stop(unsigned id);
void pellinqua_audio_stop_all();

// Called back by web_audio.js for a sound the browser cannot decode.
EMSCRIPTEN_KEEPALIVE void pellinqua_audio_undecodable(const char* path) {
  // The path is part of the key, so one bad sound does not silence the warning about another.
  engine::Warnings::once(std::string("sound:") + path,
                         std::string("cannot decode sound \"") + path + "\"; it stays silent");
}
}

WebAudio::WebAudio(const std::filesystem::path& assetFolder) { pellinqua_audio_open(assetFolder.c_str()); }

void WebAudio::playMusic(const std::string&, const std::optional<std::filesystem::path>& path, bool loop) {
  // Without a path nothing reaches the script, so music already playing is left as it is.
  if (path) pellinqua_audio_music(path->c_str(), loop ? 1 : 0);
}

void WebAudio::setMusicVolume(float volume) { pellinqua_audio_music_volume(volume); }

void WebAudio::playEffect(unsigned id, const std::string&, const std::optional<std::filesystem::path>& path, bool loop,
                          float pitch, float pan, float gain) {
  if (path) pellinqua_audio_effect(id, path->c_str(), loop ? 1 : 0, pitch, pan, gain);
}

void WebAudio::stopEffect(unsigned id) { pellinqua_audio_stop(id); }

void WebAudio::stopAllEffects() { pellinqua_audio_stop_all(); }
