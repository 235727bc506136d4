// A picture that has not changed costs the battery nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openGame, smallPhone } from './support/browser.js';
import { openStage, tapButton } from './support/player.js';

// Runs in the page. Each picture begins with one clearing.
function countPictures() {
  window.pictures = 0;
  const { clear } = WebGL2RenderingContext.prototype;
  WebGL2RenderingContext.prototype.clear = function (buffers) {
    ++window.pictures;
    clear.call(this, buffers);
  };
}

async function picturesAfter(tab, action = async () => {}) {
  await tab.page.evaluate(() => (window.pictures = 0));
  await action();
  await tab.wait(20);
  return tab.page.evaluate(() => window.pictures);
}

test('a still menu or stage is drawn again only when it changes or the page has lost it', async (t) => {
  const tab = await openGame(t, smallPhone, countPictures);
  await tab.wait(30); // for the banner
  await openStage(tab, 1, async (screen) => {
    assert.equal((await picturesAfter(tab)) > 0, screen === 'title', screen);
  });

  const changes = {
    'a hint': () => tapButton(tab, 'headerbutton.hinttouch'),
    'a return to the page': () => tab.setHidden(true).then(() => tab.setHidden(false)),
    'a resize': () => tab.page.setViewportSize({ width: 340, height: 600 }),
    'a new pixel ratio': () =>
      tab.devtools.send('Emulation.setDeviceMetricsOverride', {
        width: 340,
        height: 600,
        deviceScaleFactor: 2,
        mobile: true,
      }),
  };
  for (const [name, change] of Object.entries(changes)) {
    assert.ok((await picturesAfter(tab, change)) > 0, name);
    assert.equal(await picturesAfter(tab), 0, name);
  }
});
