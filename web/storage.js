// Progress lasts in the browser's persistent storage (IndexedDB). Before the game starts, the data
// folder is mounted from it and loaded; after each store write the game asks for a write-back
// (Module.persistStorage), and one more runs when the page is hidden, so a reload or a tab closed in
// the middle of a level finds what was stored. The files are the desktop's: progress.db beside
// analytics.db, under $XDG_DATA_HOME/longshot.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var dir = '/persistent';
  ENV['XDG_DATA_HOME'] = dir;
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('longshot-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('longshot: progress cannot be loaded (' + error + '); starting on defaults');
    Module['storageLoaded'] = true;
    removeRunDependency('longshot-storage');
  });
});

(function () {
  var busy = false;
  var again = false;
  Module['storageWrites'] = 0;
  Module['persistStorage'] = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.error('longshot: progress cannot be saved (' + error + ')');
      else Module['storageWrites']++;
      if (again) { again = false; Module['persistStorage'](); }
    });
  };
  // True when every write-back asked for has ended.
  Module['storageIdle'] = function () { return !busy && !again; };
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && Module['storageLoaded']) Module['persistStorage']();
    });
  }
})();
