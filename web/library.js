// C functions of the game written in JavaScript (linked with --js-library).
mergeInto(LibraryManager.library, {
  // The game always links this one, so it also brings the emscripten helpers that SDL's audio calls by name (the
  // resume after a touch, the call of its mixing function) and the environment web/pre.js fills, which a link keeps
  // only when some library asks for them.
  elvenguard_files_changed__deps: ['$FS', '$IDBFS', '$ENV', '$autoResumeAudioContext', '$dynCall'],
  elvenguard_files_changed: function () {
    keepSavedData();
  }
});
