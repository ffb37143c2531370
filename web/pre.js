// Runs in the game's script before it starts (linked with --pre-js).

// The data folder lives in the browser's storage: read in before the game starts, written back after each change.
var DATA_FOLDER = '/data/elvenguard';
var SAVE = DATA_FOLDER + '/VoGameData.json';
Module.arguments = ['--data-dir', DATA_FOLDER];
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saved-data');
  setAsideUnusableRecords(function () {
    FS.syncfs(true, function (error) {
      if (error) console.error('error: cannot read the saved game from the browser storage: ' + error);
      removeRunDependency('saved-data');
    });
  });
});

// What the storage holds in place of a file or folder that the data folder could be made of, or null.
function recordFault(record) {
  if (!record || typeof record !== 'object') return 'the browser storage holds a ' + typeof record + ' for it';
  if (!(record.timestamp instanceof Date)) return 'its record in the browser storage has no time';
  if (typeof record.mode !== 'number') return 'its record in the browser storage has no file mode';
  if (FS.isDir(record.mode)) return null;
  if (!FS.isFile(record.mode)) return 'it is neither a file nor a folder';
  if (!(record.mode & 256)) return 'it is not readable';
  if (!ArrayBuffer.isView(record.contents)) return 'its contents are not bytes';
  return null;
}

// The time in a set-aside name, as the game writes it: 20270102T190000Z.
function utcStamp() {
  return new Date().toISOString().replace(/[-:]/g, '').replace(/\.\d+/, '');
}

// A record the data folder cannot be made of would stop the whole folder from loading, or be dropped and written
// over by the next save. Each goes whole into a database of its own, where no write-back reaches, before the
// folder is read; the game hears of a save kept aside so and tells the player.
var SET_ASIDE_DATABASE = 'elvenguard-set-aside';
function setAsideUnusableRecords(done) {
  IDBFS.getDB('/data', function (error, db) {
    if (error) return done();
    var found = [];
    var read = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME).openCursor();
    read.onerror = function () { done(); };
    read.onsuccess = function () {
      var cursor = read.result;
      if (cursor) {
        var fault = recordFault(cursor.value);
        if (fault) found.push({ key: String(cursor.key), record: cursor.value, fault: fault });
        return cursor.continue();
      }
      if (!found.length) return done();
      var opening = indexedDB.open(SET_ASIDE_DATABASE, 1);
      opening.onupgradeneeded = function () { opening.result.createObjectStore('records'); };
      // Left where they are, the game starts on what the storage can give.
      var cannotKeep = function (why) {
        found.forEach(function (bad) {
          console.error('error: ' + bad.key + ' in the browser storage cannot be used (' + bad.fault +
            ') and could not be kept aside: ' + why);
        });
        done();
      };
      opening.onerror = function () { cannotKeep(opening.error); };
      opening.onsuccess = function () {
        try {
          moveAside(db, opening.result, found, done);
        } catch (error) {
          cannotKeep(error);
        }
      };
    };
  });
}

function moveAside(db, asideDb, found, done) {
  var names = [];
  var keep = asideDb.transaction(['records'], 'readwrite');
  var store = keep.objectStore('records');
  // A name already taken gets "-2", "-3"…, as the game's own files do.
  var taken = store.getAllKeys();
  taken.onsuccess = function () {
    var stamp = utcStamp();
    found.forEach(function (bad) {
      var base = bad.key + '.broken-' + stamp;
      var name = base;
      for (var n = 2; taken.result.indexOf(name) >= 0 || names.indexOf(name) >= 0; ++n) name = base + '-' + n;
      names.push(name);
      store.put(bad.record, name);
    });
  };
  keep.onerror = keep.onabort = function () {
    console.error('error: the browser storage\'s unusable records could not be kept aside: ' + keep.error);
    done();
  };
  // Only once the copies are safe are the originals taken out of the data folder's storage.
  keep.oncomplete = function () {
    var drop = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    found.forEach(function (bad) { drop.objectStore(IDBFS.DB_STORE_NAME).delete(bad.key); });
    drop.oncomplete = drop.onerror = function () {
      found.forEach(function (bad, i) {
        var isSave = bad.key === SAVE;
        var line = (isSave ? 'The save file ' : 'The file ') + bad.key + ' cannot be used (' + bad.fault +
          '); it was moved to ' + names[i] + ' in the browser storage\'s ' + SET_ASIDE_DATABASE + ' database' +
          (isSave ? ' and a new game begins' : '');
        console.error('error: ' + line);
        if (isSave) ENV.ELVENGUARD_SAVE_SET_ASIDE = line;
      });
      done();
    };
  };
}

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
    if (error) console.error('error: cannot keep the saved game in the browser storage: ' + error);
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

// For the page's test: the state, the frames drawn, where to touch an object (src/app/BrowserHooks.h), and whether a write-back to
// the browser's storage is still to finish.
Module.elvenguard = {
  storing: function () {
    return savedDataSync.running || savedDataSync.again;
  },
  state: function () {
    return JSON.parse(ccall('elvenguard_state', 'string', [], []));
  },
  framesDrawn: function () {
    return ccall('elvenguard_frames_drawn', 'number', [], []);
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
