// What the page offers the host beyond drawing and sound: the exit question, the
// end of the game, the moment of the first drawn frame, the canvas's size and
// the fingers on it. The page (loader.js) lays the canvas out and knows whether
// it shows the game a quarter turn round; `Module.pagePoint` undoes that turn.
mergeInto(LibraryManager.library, {
  pellinqua_page_confirm_exit: function () {
    return window.confirm('Do you want to leave the game?') ? 1 : 0;
  },

  pellinqua_page_show: function (statePointer) {
    if (Module.pellinquaAudio && Module.pellinquaAudio.context) Module.pellinquaAudio.context.suspend();
    // No game takes pictures any more.
    if (Module.decoding) Module.decoding.worker.terminate();
    document.body.classList.add(UTF8ToString(statePointer));
  },

  pellinqua_page_first_frame: function () {
    if (Module.firstFrameAt === undefined) Module.firstFrameAt = performance.now();
    document.body.classList.add('playing');
  },

  pellinqua_page_canvas_size: function (width, height) {
    HEAPF64[width >> 3] = Module.canvas.clientWidth;
    HEAPF64[height >> 3] = Module.canvas.clientHeight;
  },

  pellinqua_page_listen: function () {
    var canvas = Module.canvas;
    var DOWN = 0, MOVE = 1, UP = 2;
    // CSS pixels of the untouched page to the drawing buffer's pixels, fractions kept.
    var inBuffer = function (clientX, clientY) {
      var point = Module.pagePoint(clientX, clientY);
      return [point.x * canvas.width / canvas.clientWidth, point.y * canvas.height / canvas.clientHeight];
    };
    // A default can only be stopped where the browser lets it (not while it scrolls, say).
    var claim = function (event) {
      if (event.cancelable) event.preventDefault();
    };
    var fingers = function (phase) {
      return function (event) {
        claim(event);
        for (var i = 0; i < event.changedTouches.length; i++) {
          var touch = event.changedTouches[i];
          var at = inBuffer(touch.clientX, touch.clientY);
          Module._pellinqua_input_finger(phase, touch.identifier, at[0], at[1]);
        }
        if (phase === UP) Module.askForTheWholeScreen();
      };
    };
    var mouse = function (phase) {
      return function (event) {
        if (event.button !== 0 && phase !== MOVE) return;
        var at = inBuffer(event.clientX, event.clientY);
        Module._pellinqua_input_mouse(phase, at[0], at[1]);
        if (phase === UP) Module.askForTheWholeScreen();
      };
    };
    var active = { passive: false };
    canvas.addEventListener('touchstart', fingers(DOWN), active);
    canvas.addEventListener('touchmove', fingers(MOVE), active);
    canvas.addEventListener('touchend', fingers(UP), active);
    canvas.addEventListener('touchcancel', fingers(UP), active);
    canvas.addEventListener('mousedown', mouse(DOWN));
    window.addEventListener('mousemove', mouse(MOVE));
    window.addEventListener('mouseup', mouse(UP));
  },
});
