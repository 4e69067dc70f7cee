// The page before the game and around it:
// - lays the canvas out landscape over the whole window, turned a quarter on a
//   portrait screen, and tells the input how to turn a finger back;
// - after the first touch asks once for the whole screen held landscape;
// - fetches the build's files with a progress picture, checks each against the
//   build's own list of sizes and hashes (build.json), and starts the game with
//   them; a file that does not arrive whole ends in a message and a button that
//   tries again;
// - registers the service worker that keeps the page for playing offline, and
//   lets a new build's worker take over at a launch.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var water = document.getElementById('water');
  var turned = false;

  // Sizes from the window itself, not 100vh: the browser's bars are outside it.
  function layout() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    turned = height > width;
    canvas.style.width = (turned ? height : width) + 'px';
    canvas.style.height = (turned ? width : height) + 'px';
    // A quarter turn clockwise about the top left, then moved back onto the screen.
    canvas.style.transform = turned ? 'translateX(' + width + 'px) rotate(90deg)' : '';
  }
  layout();
  window.addEventListener('resize', layout);

  // A point of the screen (CSS pixels) on the canvas as laid out before the turn.
  function pagePoint(clientX, clientY) {
    var box = canvas.getBoundingClientRect();
    if (turned) return { x: clientY - box.top, y: box.right - clientX };
    return { x: clientX - box.left, y: clientY - box.top };
  }

  // Asked once, after a touch (browsers refuse before one); where the browser
  // says no, the quarter turn above still holds.
  var asked = false;
  function askForTheWholeScreen() {
    if (asked) return;
    asked = true;
    var lock = function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
    };
    var root = document.documentElement;
    var installed = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    if (document.fullscreenElement || installed || !root.requestFullscreen) {
      lock();
      return;
    }
    root.requestFullscreen({ navigationUI: 'hide' }).then(lock, function () {});
  }

  // No menu, selection or dragging of the page under small fingers.
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      if (event.cancelable) event.preventDefault();
    }, { passive: false });
  });

  // The page's address gives the program its options: ?ads=placeholder&seed=7&clock=manual
  var programArguments = [];
  new URLSearchParams(location.search).forEach(function (value, name) {
    programArguments.push('--' + name, value);
  });
  window.Module = {
    canvas: canvas,
    arguments: programArguments,
    pagePoint: pagePoint,
    askForTheWholeScreen: askForTheWholeScreen,
  };

  function showProgress(fraction) {
    var level = 88 * Math.min(1, fraction);
    water.setAttribute('y', String(94 - level));
    water.setAttribute('height', String(level));
  }

  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), function (b) { return b.toString(16).padStart(2, '0'); }).join('');
  }

  // The hash needs a secure context (https or this machine); elsewhere the size
  // alone is checked.
  function check(name, bytes, expected) {
    if (bytes.byteLength !== expected.size) {
      return Promise.reject(new Error(name + ' has ' + bytes.byteLength + ' bytes, not ' + expected.size));
    }
    if (!window.crypto || !crypto.subtle) return Promise.resolve(bytes);
    return crypto.subtle.digest('SHA-256', bytes).then(function (digest) {
      if (hex(digest) !== expected.sha256) throw new Error(name + ' is not the one this build was made with');
      return bytes;
    });
  }

  // Reads a file to the end, counting what arrives.
  function download(name, cacheMode, arrived) {
    return fetch(name, { cache: cacheMode }).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (all) { arrived(all.byteLength); return all; });
      }
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      var pump = function () {
        return reader.read().then(function (step) {
          if (step.done) return;
          parts.push(step.value);
          length += step.value.byteLength;
          arrived(step.value.byteLength);
          return pump();
        });
      };
      return pump().then(function () {
        var whole = new Uint8Array(length);
        var at = 0;
        parts.forEach(function (part) { whole.set(part, at); at += part.byteLength; });
        return whole.buffer;
      });
    });
  }

  var GAME_FILES = ['pellinqua.data', 'pellinqua.wasm', 'pellinqua.js'];

  // The build's list and the game's files are asked for at once; each file is
  // checked as soon as it and the list are in, and the wasm compiles while the
  // pack still arrives. Nothing of the game runs before every file has passed.
  function load(cacheMode) {
    document.body.classList.remove('failed');
    showProgress(0);
    var received = 0;
    var total = 0;
    var arrived = function (count) {
      received += count;
      if (total) showProgress(received / total);
    };
    var listed = download('build.json', cacheMode, function () {}).then(function (listBytes) {
      var build = JSON.parse(new TextDecoder().decode(listBytes));
      total = GAME_FILES.reduce(function (sum, name) { return sum + build.files[name].size; }, 0);
      showProgress(received / total);
      return build;
    });
    var checked = GAME_FILES.map(function (name) {
      return Promise.all([listed, download(name, cacheMode, arrived)]).then(function (both) {
        return check(name, both[1], both[0].files[name]);
      });
    });
    var compiled = checked[1].then(function (wasm) { return WebAssembly.compile(wasm); });
    makeDrawingContext();
    return Promise.all([checked[0], compiled, checked[2]]).then(function (files) {
      start(files[0], files[1], files[2]);
    }).catch(couldNotLoad);
  }

  // Making the drawing context takes a while (about 90 ms on a slow phone): it
  // is made while the files arrive, with exactly the attributes the game asks
  // for (WebHost::open), which is then handed this one by the browser.
  function makeDrawingContext() {
    try {
      canvas.getContext('webgl', {
        alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: true,
        preserveDrawingBuffer: false, powerPreference: 'default', failIfMajorPerformanceCaveat: false,
      });
    } catch (error) {
      // The game finds out, and says so.
    }
  }

  function couldNotLoad(error) {
    console.warn('pellinqua: the game could not be loaded: ' + (error && error.message ? error.message : error));
    document.body.classList.add('failed');
  }

  // The pictures are decoded beside the game, in a worker started with the page
  // (decoding-worker.js) and given the checked files with the game's start;
  // without workers the game decodes them itself.
  function decodingWorker() {
    if (!window.Worker) return null;
    try {
      var decoding = { worker: new Worker('decoding-worker.js'), arrived: [] };
    } catch (error) {
      return null;
    }
    var arrive = function (message) {
      if (message.finished && decoding.scriptAddress) URL.revokeObjectURL(decoding.scriptAddress);
      decoding.arrived.push(message);
      if (decoding.arrive) decoding.arrive();
    };
    decoding.worker.onmessage = function (event) { arrive(event.data); };
    decoding.worker.onerror = function (event) {
      event.preventDefault();
      arrive({ finished: true, failed: event.message || 'the decoding worker stopped' });
    };
    return decoding;
  }
  var decoding = decodingWorker();

  function start(pack, wasm, script) {
    if (decoding) {
      Module.decoding = decoding;
      decoding.scriptAddress = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
      decoding.worker.postMessage({ wasm: wasm, pack: pack, script: decoding.scriptAddress });
    }
    Module.instantiateWasm = function (imports, receive) {
      WebAssembly.instantiate(wasm, imports).then(function (instance) { receive(instance, wasm); }, couldNotLoad);
      return {};
    };
    Module.getPreloadedPackage = function () { return pack; };
    var game = document.createElement('script');
    game.textContent = new TextDecoder().decode(script);
    document.body.appendChild(game);
    keepForOffline();
  }

  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('pellinqua: the page cannot be kept for playing offline: ' + error.message);
    });
  }

  // A new build's worker waits while a page of the old build is open. At a
  // launch, before any file of the game is read, it takes over and the page
  // starts again on the new build: a page runs one build, never a mix.
  function newBuildFirst() {
    if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return Promise.resolve(false);
    return navigator.serviceWorker.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting) return false;
      navigator.serviceWorker.addEventListener('controllerchange', function () { location.reload(); });
      registration.waiting.postMessage('take over');
      return true;
    }).catch(function () { return false; });
  }

  // Trying again goes past the browser's cache, which may hold a cut file.
  document.getElementById('again').addEventListener('click', function () { load('reload'); });
  newBuildFirst().then(function (switching) {
    if (!switching) load('no-cache');
  });
})();
