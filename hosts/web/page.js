// What the page offers the host beyond drawing and sound: the exit question, the
// end of the game, and the moment of the first drawn frame.
mergeInto(LibraryManager.library, {
  pellinqua_page_confirm_exit: function () {
    return window.confirm('Do you want to leave the game?') ? 1 : 0;
  },

  pellinqua_page_leave: function () {
    if (Module.pellinquaAudio && Module.pellinquaAudio.context) Module.pellinquaAudio.context.suspend();
    document.body.classList.add('left');
  },

  pellinqua_page_first_frame: function () {
    if (Module.firstFrameAt === undefined) Module.firstFrameAt = performance.now();
  },
});
