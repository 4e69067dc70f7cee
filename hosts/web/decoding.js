// Pictures decoded beside the page. The page's side reads what its decoding
// worker (decoding-worker.js, started by loader.js) has posted, one picture at a
// time, when the host has the time to take it; the worker's side posts each
// picture its copy of the game decoded.
mergeInto(LibraryManager.library, {
  // While the game waits for the launch's pictures, each arrival is handed on at once.
  pellinqua_page_decodes_elsewhere: function () {
    if (!Module.decoding) return 0;
    Module.decoding.arrive = function () { Module._pellinqua_pictures_arrived(); };
    return 1;
  },

  pellinqua_page_next_picture: function (width, height, nameBytes) {
    var decoding = Module.decoding;
    if (!decoding) return 0;
    // Pixels that are not the size they claim are let go: the host trusts the size.
    var whole = function (message) {
      return message.finished || (message.width > 0 && message.height > 0 && message.pixels instanceof ArrayBuffer &&
                                  message.pixels.byteLength === message.width * message.height * 4);
    };
    while (decoding.arrived.length && !whole(decoding.arrived[0])) {
      var dropped = decoding.arrived.shift();
      decoding.worker.postMessage({ taken: (dropped.pixels && dropped.pixels.byteLength) || 0 });
    }
    var head = decoding.arrived[0];
    if (!head) return 0;
    if (head.finished) return head.failed ? 3 : 2;
    HEAP32[width >> 2] = head.width;
    HEAP32[height >> 2] = head.height;
    HEAP32[nameBytes >> 2] = lengthBytesUTF8(head.name) + 1;
    return 1;
  },

  pellinqua_page_take_picture: function (name, pixels) {
    var decoding = Module.decoding;
    var head = decoding.arrived.shift();
    stringToUTF8(head.name, name, lengthBytesUTF8(head.name) + 1);
    HEAPU8.set(new Uint8Array(head.pixels), pixels);
    decoding.worker.postMessage({ taken: head.pixels.byteLength });
  },

  pellinqua_page_close_pictures: function () {
    var decoding = Module.decoding;
    if (!decoding) return;
    decoding.worker.terminate();
    decoding.arrived = [{ finished: true }];
  },

  pellinqua_worker_post_picture: function (name, width, height, pixels) {
    var copy = HEAPU8.slice(pixels, pixels + width * height * 4);
    Module.untaken += copy.byteLength;
    postMessage({ name: UTF8ToString(name), width: width, height: height, pixels: copy.buffer }, [copy.buffer]);
  },
});
