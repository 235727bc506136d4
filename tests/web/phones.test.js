// The main road, on emulated devices.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { address, android, desktop, ipadAsDesktop, iphone, openGame, smallPhone } from './support/browser.js';
import { clearStage, openStage, tapButton } from './support/player.js';

const SPIN_FRAMES = 100;

async function assertSharpAndStill(tab) {
  const { viewport, deviceScaleFactor } = tab.device.emulate;
  const page = await tab.page.evaluate(() => {
    const { drawingBufferWidth, drawingBufferHeight } = document.querySelector('canvas').getContext('webgl2');
    const moved = scrollX !== 0 || scrollY !== 0 || visualViewport.scale !== 1 || !getSelection().isCollapsed;
    return { pixels: [drawingBufferWidth, drawingBufferHeight], moved };
  });
  const pixels = [viewport.width, viewport.height].map((side) => Math.round(side * deviceScaleFactor));
  assert.deepEqual(page, { pixels, moved: false });
}

for (const [name, device] of Object.entries({ android, iphone })) {
  test(`${name}: from the title through a stage by touch, and the progress outlasts a reload`, async (t) => {
    const tab = await openGame(t, device);
    await openStage(tab, 1, (screen) => tab.picture(`${name}-${screen}`));
    await clearStage(tab);
    await tab.picture(`${name}-clear`);
    await assertSharpAndStill(tab);

    await tab.reload();
    // The second stage opens only to a player who has cleared the first.
    await openStage(tab, 2, (screen) => tab.picture(`${name}-${screen}-reloaded`));
    await clearStage(tab);
    const items = await tab.storage();
    assert.equal(items['tenon.ClearPoint'], '2');
    for (const [item, text] of Object.entries(items)) {
      assert.equal(text, String(await tab.twin.ask(`get ${item.replace(/^tenon\./, '')}`)), item);
    }
    assert.deepEqual(
      tab.requests.filter((url) => !url.startsWith(address)),
      [],
    );
  });
}

test('a panel left over the tray comes up again', async (t) => {
  const tab = await openGame(t, android);
  await openStage(tab, 1);
  const firstPanel = async () => (await tab.twin.ask('stage')).panels[0];
  const [x] = (await firstPanel()).screen;
  const [, line] = (await tab.twin.ask('find underline')).screen;
  await tab.down([x, line - 5]);
  await tab.move([x, line + 5]);
  await tab.up();
  await tab.picture('android-panel-over-tray');

  const { onboard, blocks } = await firstPanel();
  const [lowest] = blocks.map(({ screen }) => screen).sort((a, b) => a[1] - b[1]);
  assert.ok(onboard && lowest[1] < line - 20);
  const soundsHeard = () => tab.page.evaluate(() => window.heard.length);
  const before = await soundsHeard();
  await tab.down(lowest);
  assert.equal(await soundsHeard(), before + 1, 'it is picked up');
  await tab.move([lowest[0], lowest[1] - 30]);
  await tab.up();
  await clearStage(tab);
});

test('a mouse plays too', async (t) => {
  const tab = await openGame(t, desktop);
  await openStage(tab, 1);
  await tab.picture('desktop-stage');
  await clearStage(tab);
});

for (const [name, device] of Object.entries({
  'an Android phone': smallPhone,
  'an iPad that claims to be a Mac': ipadAsDesktop,
})) {
  test(`the review button of ${name} opens its own store`, async (t) => {
    const tab = await openGame(t, device, () => {
      window.open = (url) => (window.opened = { url });
    });
    await openStage(tab, 1);
    await clearStage(tab);
    await tab.wait(SPIN_FRAMES);
    await tapButton(tab, 'ClearCanvas.ReviewButton');
    const expected = tab.twin.events.find(({ kind }) => kind === 'url').value;
    assert.equal(await tab.page.evaluate(() => window.opened.url), expected);
  });
}

test('the music waits for the first touch, and rests while the page is hidden', async (t) => {
  const tab = await openGame(t, smallPhone);
  const becomes = (state) => tab.page.waitForFunction((wanted) => window.loudspeaker.state === wanted, state);
  await becomes('suspended');
  await tab.down([5, 300]);
  await tab.up();
  await becomes('running');
  await tab.setHidden(true);
  await becomes('suspended');
  await tab.setHidden(false);
  await becomes('running');
  assert.equal(await tab.page.evaluate(() => window.heard.filter(({ loops }) => loops).length), 1);
});

test('the picture keeps inside the safe area', async (t) => {
  const tab = await openGame(t, smallPhone);
  await tab.devtools.send('Emulation.setSafeAreaInsetsOverride', {
    insets: { top: 40, bottom: 20, left: 4, right: 6 },
  });
  await tab.wait(2);
  assert.deepEqual(await tab.page.locator('canvas').boundingBox(), { x: 4, y: 40, width: 310, height: 509 });
  assert.equal(await tab.page.locator('canvas').getAttribute('height'), '509');
});
