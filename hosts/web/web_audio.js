// Web Audio for the game: one music track on its own gain, effects by the
// engine's ids. Every sound is decoded once; a play waits for its decoding.
mergeInto(LibraryManager.library, {
  $PellinquaAudio: {
    context: null,
    musicGain: null,
    music: null,
    musicRequest: 0,
    musicVolume: 1,
    waitingMusic: null,
    buffers: {},
    playing: {},
    // What the game asked for and what was started, in order: the page's tests read them.
    asked: [],
    started: [],

    buffer: function (path) {
      var audio = PellinquaAudio;
      if (!audio.buffers[path]) {
        var bytes;
        try {
          bytes = FS.readFile(path);
        } catch (missing) {
          bytes = null;
        }
        audio.buffers[path] = bytes
          ? audio.context
              .decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
              .catch(function () {
                ccall('pellinqua_audio_undecodable', null, ['string'], [path]);
                return null;
              })
          : Promise.resolve(null);
      }
      return audio.buffers[path];
    },

    startMusic: function (path, loop) {
      var audio = PellinquaAudio;
      var request = ++audio.musicRequest;
      if (audio.music) audio.music.stop();
      audio.music = null;
      audio.buffer(path).then(function (buffer) {
        if (!buffer || request !== audio.musicRequest) return;
        var source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = !!loop;
        source.connect(audio.musicGain);
        source.start();
        audio.music = source;
        audio.record('music', path, loop, 0);
      });
    },

    record: function (kind, path, loop, id) {
      PellinquaAudio.started.push({ kind: kind, file: path.split('/').pop(), loop: !!loop, id: id });
    },
  },

  // The context is made once the page is idle after the first frames, or at the
  // first gesture if that comes sooner (making it takes a while, and the first
  // frames are the dearest: no sound is heard before a gesture anyway), then
  // every sound of the folder is decoded; music asked for earlier waits.
  pellinqua_audio_open__deps: ['$PellinquaAudio'],
  pellinqua_audio_open: function (folderPointer) {
    var audio = PellinquaAudio;
    var Context = window.AudioContext || window.webkitAudioContext;
    Module.pellinquaAudio = audio;
    if (!Context) return;
    var folder = UTF8ToString(folderPointer);
    var open = function () {
      if (audio.context) return;
      audio.context = new Context();
      audio.musicGain = audio.context.createGain();
      audio.musicGain.gain.value = audio.musicVolume;
      audio.musicGain.connect(audio.context.destination);
      // Browsers let a page start sound only from the end of a gesture.
      var unlock = function () {
        if (audio.context.state !== 'running') audio.context.resume();
      };
      ['touchend', 'pointerup', 'click', 'mousedown', 'keydown'].forEach(function (type) {
        window.addEventListener(type, unlock, true);
      });
      if (audio.waitingMusic) audio.startMusic(audio.waitingMusic.path, audio.waitingMusic.loop);
      // One sound a frame, after it is drawn: all of them at once held up the
      // first frames for a tenth of a second on a slow phone. A sound played
      // before its turn is decoded at once.
      var sounds = FS.readdir(folder).filter(function (name) {
        return /\.mp3$/i.test(name);
      });
      var next = function () {
        if (!sounds.length) return;
        audio.buffer(folder + '/' + sounds.shift());
        requestAnimationFrame(function () {
          setTimeout(next, 0);
        });
      };
      next();
    };
    ['touchstart', 'pointerdown', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, open, { capture: true, once: true });
    });
    if (window.requestIdleCallback) requestIdleCallback(open, { timeout: 500 });
    else setTimeout(open, 500);
  },

  pellinqua_audio_music__deps: ['$PellinquaAudio'],
  pellinqua_audio_music: function (pathPointer, loop) {
    var audio = PellinquaAudio;
    var path = UTF8ToString(pathPointer);
    if (audio.context) audio.startMusic(path, loop);
    else audio.waitingMusic = { path: path, loop: loop };
  },

  pellinqua_audio_music_volume__deps: ['$PellinquaAudio'],
  pellinqua_audio_music_volume: function (volume) {
    PellinquaAudio.musicVolume = Math.max(0, Math.min(1, volume));
    if (PellinquaAudio.musicGain) PellinquaAudio.musicGain.gain.value = PellinquaAudio.musicVolume;
  },

  pellinqua_audio_effect__deps: ['$PellinquaAudio'],
  pellinqua_audio_effect: function (id, pathPointer, loop, pitch, pan, gain) {
    var audio = PellinquaAudio;
    if (!audio.context) return;
    var path = UTF8ToString(pathPointer);
    audio.asked.push({ id: id, file: path.split('/').pop() });
    var effect = { source: null, stopped: false };
    audio.playing[id] = effect;
    audio.buffer(path).then(function (buffer) {
      if (!buffer || effect.stopped) return;
      var context = audio.context;
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.playbackRate.value = pitch;
      var volume = context.createGain();
      volume.gain.value = Math.max(0, gain);
      var panner = context.createStereoPanner();
      panner.pan.value = Math.max(-1, Math.min(1, pan));
      source.connect(panner);
      panner.connect(volume);
      volume.connect(context.destination);
      source.onended = function () {
        if (audio.playing[id] === effect) delete audio.playing[id];
      };
      effect.source = source;
      source.start();
      audio.record('effect', path, loop, id);
    });
  },

  pellinqua_audio_stop__deps: ['$PellinquaAudio'],
  pellinqua_audio_stop: function (id) {
    var effect = PellinquaAudio.playing[id];
    if (!effect) return;
    effect.stopped = true;
    if (effect.source) effect.source.stop();
    delete PellinquaAudio.playing[id];
  },

  pellinqua_audio_stop_all__deps: ['$PellinquaAudio', 'pellinqua_audio_stop'],
  pellinqua_audio_stop_all: function () {
    Object.keys(PellinquaAudio.playing).forEach(function (id) {
      _pellinqua_audio_stop(Number(id));
    });
  },
});
