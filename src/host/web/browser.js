// The JavaScript half of browser.h, linked in as an emscripten library. Its minifier knows no `?.` or `??`.
mergeInto(LibraryManager.library, {
  // Where storage is blocked, even naming `localStorage` throws.
  $withStorage: function (use, otherwise) {
    try {
      return use(localStorage);
    } catch (error) {
      return otherwise;
    }
  },

  browserReadItem__deps: ['$withStorage', 'malloc'],
  browserReadItem: function (name) {
    const text = withStorage((storage) => storage.getItem(UTF8ToString(name)), null);
    return text === null ? 0 : allocateUTF8(text);
  },

  browserWriteItem__deps: ['$withStorage'],
  browserWriteItem: function (name, text) {
    return withStorage((storage) => {
      storage.setItem(UTF8ToString(name), UTF8ToString(text));
      return true;
    }, false);
  },

  browserRemoveItem__deps: ['$withStorage'],
  browserRemoveItem: function (name) {
    withStorage((storage) => storage.removeItem(UTF8ToString(name)));
  },

  $identifyDevice: function () {
    const agent = navigator.userAgent;
    if (agent.includes('Android')) {
      const named = /Android[^;)]*; ([^;)]+?)(?: Build|[;)])/.exec(agent);
      return { system: 'Android', model: named ? named[1] : 'Android' };
    }
    const apple = /iPad|iPod|iPhone/.exec(agent);
    if (apple) return { system: 'iOS', model: apple[0] };
    // An iPad claims to be a Mac, but no Mac has a touch screen.
    if (agent.includes('Macintosh') && navigator.maxTouchPoints > 0) return { system: 'iOS', model: 'iPad' };
    return { system: '', model: navigator.platform };
  },

  browserSystem__deps: ['$identifyDevice', 'malloc'],
  browserSystem: function () {
    return allocateUTF8(identifyDevice().system);
  },

  browserModel__deps: ['$identifyDevice', 'malloc'],
  browserModel: function () {
    return allocateUTF8(identifyDevice().model);
  },

  browserLanguage__deps: ['malloc'],
  browserLanguage: function () {
    return allocateUTF8(navigator.language || 'en');
  },

  browserOnline: function () {
    return navigator.onLine;
  },

  browserOnCarrierData: function () {
    return Boolean(navigator.connection) && navigator.connection.type === 'cellular';
  },

  browserOpenUrl: function (url) {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (tab) tab.opener = null;
    else location.assign(UTF8ToString(url)); // new tabs are blocked
  },

  browserAudioRuns__deps: ['$AL'],
  browserAudioRuns: function () {
    return Boolean(AL.currentCtx) && AL.currentCtx.audioCtx.state === 'running';
  },
});
