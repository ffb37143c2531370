// Runs in the game's script before it starts (linked with --pre-js).

// The data folder lives in the browser's storage: read in before the game starts, written back after each change.
Module.arguments = ['--data-dir', '/data/elvenguard'];
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saved-data');
  FS.syncfs(true, function (error) {
    if (error) err('cannot read the saved game from the browser storage: ' + error);
    removeRunDependency('saved-data');
  });
});

// One write-back at a time; changes that come meanwhile go in one more.
var savedDataSync = { running: false, again: false };
function keepSavedData() {
  if (savedDataSync.running) {
    savedDataSync.again = true;
    return;
  }
  savedDataSync.running = true;
  FS.syncfs(false, function (error) {
    savedDataSync.running = false;
    if (error) err('cannot keep the saved game in the browser storage: ' + error);
    if (savedDataSync.again) {
      savedDataSync.again = false;
      keepSavedData();
    }
  });
}

Module.postRun = (Module.postRun || []).concat(function () {
  // A hidden page pauses and saves at once: the browser may freeze it before another frame.
  document.addEventListener('visibilitychange', function () {
    Module._elvenguard_page_visible(document.hidden ? 0 : 1);
  });
  // Browsers keep sound off until the player touches the page; a touch starts it only as the finger lifts, after
  // emscripten's own resume has listened once to its start.
  var startSound = function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    document.addEventListener(name, startSound, { capture: true });
  });
});

// For the page's test: the state, where to touch an object (src/app/BrowserHooks.h), and whether a write-back to
// the browser's storage is still to finish.
Module.elvenguard = {
  storing: function () {
    return savedDataSync.running || savedDataSync.again;
  },
  state: function () {
    return JSON.parse(ccall('elvenguard_state', 'string', [], []));
  },
  // Canvas CSS pixels from the top left, or null.
  locate: function (path) {
    var answer = ccall('elvenguard_locate', 'string', ['string'], [path]);
    if (!answer) return null;
    var canvas = Module.canvas;
    var scale = canvas.clientWidth / canvas.width;
    var at = answer.split(' ').map(Number);
    return { x: at[0] * scale, y: (canvas.height - at[1]) * scale };
  }
};
