// One server and one Chromium for each file of tests, and a fresh tab on an emulated device for each test.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { after } from 'node:test';
import { chromium, devices } from 'playwright-core';

import { chromiumProgram, serveScript, siteFolder } from './paths.js';
import { Tab } from './tab.js';

export const android = { platform: 'android', emulate: devices['Pixel 7'] };
export const iphone = { platform: 'ios', emulate: devices['iPhone 13'] };
// Few pixels, so that software rendering keeps up. For tests that are not about the picture.
export const smallPhone = {
  platform: 'android',
  emulate: { ...android.emulate, viewport: { width: 320, height: 569 }, deviceScaleFactor: 1 },
};
export const desktop = { platform: 'other', emulate: { viewport: { width: 640, height: 480 } } };
export const ipadAsDesktop = {
  platform: 'ios',
  emulate: { ...smallPhone.emulate, userAgent: devices['Desktop Safari'].userAgent },
};

const server = spawn('python3', [serveScript, siteFolder, '--port', '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
const [greeting] = await once(createInterface(server.stdout), 'line');
export const address = /http:\S+/.exec(greeting)[0];

const browser = await chromium.launch({
  executablePath: chromiumProgram,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic'],
});

after(async () => {
  server.kill();
  await browser.close();
});

// A tab that has yet to load the site. The test fails if an error reaches its console.
export async function newTab(test, device) {
  const context = await browser.newContext(device.emulate);
  const tab = await Tab.open(context, device, address);
  test.after(() => tab.close());
  return tab;
}

// A tab that shows the title. `prepare` runs in the page before any of its own scripts.
export async function openGame(test, device, prepare) {
  const tab = await newTab(test, device);
  if (prepare) await tab.page.addInitScript(prepare);
  await tab.load();
  return tab;
}
