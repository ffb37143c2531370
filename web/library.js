// C functions of the game written in JavaScript (linked with --js-library).
mergeInto(LibraryManager.library, {
  // The game always links this one, so it also brings the emscripten helpers that SDL's audio calls by name (the
  // resume after a touch, the call of its mixing function) and the environment web/pre.js fills, which a link keeps
  // only when some library asks for them.
  elvenguard_files_changed__deps: ['$FS', '$IDBFS', '$ENV', '$autoResumeAudioContext', '$dynCall'],
  elvenguard_files_changed: function () {
    keepSavedData();
  },
  // A shared fight's link goes to the phone's share sheet where the browser has one, else to the clipboard; the
  // link is this page's own address with the code after "#c=". 1 for the sheet, 2 for the clipboard, 0 for neither.
  elvenguard_share_link: function (code) {
    var link = location.href.split('#')[0] + '#c=' + UTF8ToString(code);
    if (navigator.share) {
      navigator.share({ title: document.title, url: link }).catch(function (error) {
        console.log('the share sheet was closed: ' + error);
      });
      return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).catch(function (error) {
        console.error('error: the link could not be copied: ' + error);
      });
      return 2;
    }
    return 0;
  },
  // The page's address names a shared fight after "#c=": opened as the game starts and whenever it changes.
  elvenguard_watch_links: function () {
    var open = function () {
      if (location.hash.indexOf('#c=') === 0) ccall('elvenguard_open_link', null, ['string'], [location.hash]);
    };
    window.addEventListener('hashchange', open);
    open();
  }
});
