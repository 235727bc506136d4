// A browser tab with the game in it, and its twin. Positions are the game's: [x, y] from the bottom left.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { PNG } from 'pngjs';

import { pictureFolder } from './paths.js';
import { Twin } from './twin.js';

// Runs in the page: notes what is sent to the loudspeaker.
function listenIn() {
  window.heard = [];
  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...when) {
    window.heard.push({ seconds: this.buffer.duration, loops: this.loop });
    window.loudspeaker = this.context;
    start.apply(this, when);
  };
}

// Runs in the page. On a slow machine a tick is worth several frames, but never count on more than two.
async function waitForFrames(frames) {
  let last = await new Promise(requestAnimationFrame);
  while (frames > 0) {
    const now = await new Promise(requestAnimationFrame);
    const elapsed = now - last;
    frames -= elapsed > 400 ? 1 : Math.min(2, (elapsed * 60) / 1000);
    last = now;
  }
}

export class Tab {
  errors = [];
  lines = [];
  requests = [];
  #fingers = new Map();

  static async open(context, device, address) {
    const page = await context.newPage();
    page.setDefaultTimeout(60_000);
    await page.addInitScript(listenIn);
    return new Tab(page, await context.newCDPSession(page), device, address);
  }

  constructor(page, devtools, device, address) {
    Object.assign(this, { page, devtools, device, address });
    this.twin = new Twin(device.emulate.viewport, device.platform);
    page.on('console', (line) => (line.type() === 'error' ? this.errors : this.lines).push(line.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('request', (request) => this.requests.push(request.url()));
  }

  async load() {
    await this.page.goto(this.address);
    await this.page.locator('#notice').waitFor({ state: 'hidden' });
  }

  async reload() {
    await Promise.all([this.twin.restart(), this.load()]);
  }

  async close() {
    await Promise.all([this.twin.close(), this.page.context().close()]);
    assert.deepEqual(this.errors, []);
  }

  async wait(frames) {
    await Promise.all([this.twin.ask(`step ${frames}`), this.page.evaluate(waitForFrames, frames)]);
  }

  // The player's one finger, or the mouse where there is no touch screen.
  async down(position) {
    await this.twin.ask(`down ${position.join(' ')}`);
    if (this.device.emulate.hasTouch) await this.touch('touchStart', 0, position);
    else await this.#moveMouse(position).then(() => this.page.mouse.down());
    await this.wait(1);
  }

  async move(position) {
    await this.twin.ask(`move ${position.join(' ')}`);
    await (this.device.emulate.hasTouch ? this.touch('touchMove', 0, position) : this.#moveMouse(position));
    await this.wait(1);
  }

  async up() {
    await this.twin.ask('up');
    await (this.device.emulate.hasTouch ? this.lift(0) : this.page.mouse.up());
    await this.wait(2);
  }

  // Any finger, and only in the browser.
  async touch(type, id, position) {
    this.#fingers.set(id, { id, ...this.#inPage(position) });
    await this.devtools.send('Input.dispatchTouchEvent', { type, touchPoints: [...this.#fingers.values()] });
  }

  async lift(id) {
    await this.devtools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [this.#fingers.get(id)] });
    this.#fingers.delete(id);
  }

  async cancelTouches() {
    await this.devtools.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    this.#fingers.clear();
  }

  // A headless tab is always visible, so the page is only told that it is not.
  async setHidden(hidden) {
    await this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  storage() {
    return this.page.evaluate(() => ({ ...localStorage }));
  }

  async picture(name) {
    return PNG.sync.read(await this.page.screenshot({ path: join(pictureFolder, `${name}.png`) }));
  }

  #moveMouse(position) {
    const { x, y } = this.#inPage(position);
    return this.page.mouse.move(x, y);
  }

  #inPage([x, y]) {
    return { x, y: this.device.emulate.viewport.height - y };
  }
}
