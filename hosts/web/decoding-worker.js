// The page's decoding worker: the game's wasm, compiled once by the page, run a
// second time here to decode the pack's pictures with the engine's own decoder
// while the page's thread starts the game and plays it. The page posts the
// module, the pack and the game's script (all checked against the build's list);
// each picture comes back as it is done, then { finished }. No game runs here.
'use strict';

// Decoded pixels the page has not taken yet: past this much, decoding waits.
var AHEAD_BYTES = 16 * 1024 * 1024;
var SLICE_MS = 20;

function finished(failure) {
  postMessage(failure ? { finished: true, failed: String((failure && failure.message) || failure) } : { finished: true });
  close();
}

function decode() {
  try {
    while (Module.untaken < AHEAD_BYTES) {
      if (!Module._pellinqua_worker_decode(SLICE_MS)) {
        finished();
        return;
      }
    }
  } catch (error) {
    finished(error);
  }
}

function start(given) {
  self.Module = {
    noInitialRun: true,
    untaken: 0,
    instantiateWasm: function (imports, receive) {
      WebAssembly.instantiate(given.wasm, imports).then(function (instance) { receive(instance, given.wasm); }, finished);
      return {};
    },
    getPreloadedPackage: function () { return given.pack; },
    onRuntimeInitialized: decode,
    // Warnings are the page's to give, when a scene asks for what failed here.
    print: function () {},
    printErr: function () {},
  };
  try {
    importScripts(given.script);
  } catch (error) {
    finished(error);
  }
}

self.onmessage = function (event) {
  if (event.data.taken === undefined) {
    start(event.data);
    return;
  }
  var waiting = Module.untaken >= AHEAD_BYTES;
  Module.untaken -= event.data.taken;
  if (waiting && Module.untaken < AHEAD_BYTES) decode();
};
