// What goes wrong on a phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { newTab, openGame, smallPhone } from './support/browser.js';
import { carryLastPanel, clearStage, heardTheClear, openStage, tapButton } from './support/player.js';

test('a second finger neither moves nor drops the panel', async (t) => {
  const tab = await openGame(t, smallPhone);
  await openStage(tab, 1);
  await carryLastPanel(tab, async () => {
    await tab.touch('touchStart', 1, [20, 300]);
    await tab.touch('touchMove', 1, [20, 400]);
    await tab.lift(1);
  });
  assert.ok(!(await heardTheClear(tab)));
  await tab.up();
  assert.ok(await heardTheClear(tab));
});

const interruptions = {
  'a cancelled touch': (tab) => tab.cancelTouches(),
  'turning the device': (tab) => tab.page.setViewportSize({ width: 569, height: 320 }),
  'switching apps': (tab) => tab.setHidden(true).then(() => tab.setHidden(false)),
};

// The finger is never lifted, so only a panel that was let go can clear the stage.
for (const [name, interrupt] of Object.entries(interruptions)) {
  test(`${name} in mid-drag lets go of the panel where it is`, async (t) => {
    const tab = await openGame(t, smallPhone);
    await openStage(tab, 1);
    await carryLastPanel(tab);
    await interrupt(tab);
    await tab.wait(4);
    await tab.picture(name.replaceAll(' ', '-'));
    assert.equal((await tab.storage())['tenon.ClearPoint'], '1');
  });
}

function shareThatDiffers(one, other) {
  return one.data.filter((value, index) => Math.abs(value - other.data[index]) > 16).length / one.data.length;
}

test('a lost WebGL context comes back with the same picture', async (t) => {
  const tab = await openGame(t, smallPhone);
  await openStage(tab, 1);
  await tab.wait(60);
  const before = await tab.picture('context-before');
  const gl = await tab.page.evaluateHandle(() => document.querySelector('canvas').getContext('webgl2'));
  const control = await gl.evaluateHandle((context) => context.getExtension('WEBGL_lose_context'));

  await control.evaluate((it) => it.loseContext());
  await tab.wait(4);
  assert.ok(shareThatDiffers(before, await tab.picture('context-lost')) > 0.02);
  await control.evaluate((it) => it.restoreContext());
  await tab.page.waitForFunction((context) => !context.isContextLost(), gl);
  await tab.wait(4);
  assert.ok(shareThatDiffers(before, await tab.picture('context-restored')) < 0.002);
  await clearStage(tab);
});

test('blocked storage does not stop play', async (t) => {
  const tab = await openGame(t, smallPhone, () => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('denied', 'SecurityError');
      },
    });
  });
  await openStage(tab, 1);
  await clearStage(tab);
});

test('full storage takes no half of a clear, and all of it once there is room', async (t) => {
  const tab = await openGame(t, smallPhone);
  await openStage(tab, 1);
  await tab.page.evaluate(() => {
    let ballast = '';
    for (let size = 1 << 23; size >= 1; size >>= 1) {
      try {
        localStorage.setItem('ballast', ballast + 'x'.repeat(size));
        ballast = localStorage.getItem('ballast');
      } catch {}
    }
    localStorage.setItem('ballast', ballast.slice('tenon.ClearPoint1'.length)); // room for one item
  });
  const gameItems = async () => ({ ...(await tab.storage()), ballast: '' });
  const before = await gameItems();
  await clearStage(tab);
  assert.deepEqual(await gameItems(), before);

  await tab.page.evaluate(() => localStorage.removeItem('ballast'));
  await tab.wait(100);
  await tapButton(tab, 'ClearCanvas.NextStageButton');
  await tapButton(tab, 'headerbutton.hinttouch');
  assert.equal((await tab.storage())['tenon.ClearPoint'], '1');
});

test('stored values that are no integers count as never written', async (t) => {
  const tab = await openGame(t, smallPhone);
  await openStage(tab, 1);
  await clearStage(tab);
  const sound = await tab.storage();
  await tab.page.evaluate(() => {
    const garbage = ['7 apples', '1.5', '99999999999999999999', '', 'null', '\u{1F4A5}'];
    Object.keys(localStorage)
      .sort()
      .forEach((item, index) => localStorage.setItem(item, garbage[index % garbage.length]));
  });
  await tab.reload();
  await openStage(tab, 1);
  await clearStage(tab);
  assert.deepEqual(await tab.storage(), sound);
});

test('without WebGL 2 the page says so', async (t) => {
  const tab = await newTab(t, smallPhone);
  await tab.page.addInitScript(() => {
    HTMLCanvasElement.prototype.getContext = () => null;
  });
  await tab.page.goto(tab.address);
  await tab.page.getByText('needs WebGL 2').waitFor();
  await tab.picture('no-webgl');
});

test('the page shows that it is loading, and says when that failed', async (t) => {
  const tab = await newTab(t, smallPhone);
  const download = new Promise((resolve) => tab.page.route('**/*.wasm', resolve));
  await tab.page.goto(tab.address);
  await tab.page.getByText('Loading').waitFor();
  await tab.picture('loading');
  await tab.page.route('**/*.wasm', (retry) => retry.abort());
  await (await download).abort();
  await tab.page.getByText('could not be loaded').waitFor();
  tab.errors.length = 0;
});

for (const script of ['tenon.js', 'page.js', 'finger.js']) {
  test(`the page says so when ${script} does not arrive`, async (t) => {
    const tab = await newTab(t, smallPhone);
    await tab.page.route(`**/${script}`, (download) => download.abort());
    await tab.page.goto(tab.address);
    await tab.page.getByText('could not be loaded').waitFor();
    tab.errors.length = 0;
  });
}
