// What a player does in a tab, and what a player notices.
import assert from 'node:assert/strict';

// A panel jumps as it leaves the tray, so each move aims anew.
const SHARES_OF_THE_WAY = [0.7, 0.6, 0.6, 1];

// Where several buttons share a handler, `index` picks one.
export async function tapButton(tab, handler, index = 0) {
  const buttons = await tab.twin.ask('buttons');
  const button = buttons.filter((it) => it.handler === handler)[index];
  assert.ok(button, `no ${handler} among ${JSON.stringify(buttons)}`);
  await tab.down(button.screen);
  await tab.up();
}

// From the title to a stage of the first level.
export async function openStage(tab, number, atEachScreen = async () => {}) {
  await atEachScreen('title');
  await tapButton(tab, 'button.movetoLevelSelect');
  await atEachScreen('levels');
  await tapButton(tab, 'button.movetoLevel1');
  await atEachScreen('stages');
  await tapButton(tab, 'stagetouch.stagebutton', number - 1);
  await atEachScreen('stage');
}

const centreOf = (things) => [0, 1].map((axis) => things.reduce((sum, it) => sum + it.screen[axis], 0) / things.length);

// Takes a panel from the tray and holds it over its place. `onceLifted` may get in the way.
export async function carry(tab, number, onceLifted = async () => {}) {
  const { cells, panels } = await tab.twin.ask('stage');
  const home = centreOf(cells.filter((cell) => cell.answer === `panel${number}pos`));
  let finger = panels[number - 1].screen;
  await tab.down(finger);
  await onceLifted();
  for (const share of SHARES_OF_THE_WAY) {
    const panel = centreOf((await tab.twin.ask('stage')).panels[number - 1].blocks);
    finger = finger.map((now, axis) => now + (home[axis] - panel[axis]) * share);
    await tab.move(finger);
  }
}

// Places all the panels but the last, and holds that over its place.
export async function carryLastPanel(tab, onceLifted) {
  const { panels } = await tab.twin.ask('stage');
  for (let number = 1; number < panels.length; ++number) {
    await carry(tab, number);
    await tab.up();
  }
  await carry(tab, panels.length, onceLifted);
}

// Of the sounds that do not loop, only the one for a cleared stage lasts longer than a second.
export function heardTheClear(tab) {
  return tab.page.evaluate(() => window.heard.some(({ seconds, loops }) => seconds > 1 && !loops));
}

export async function clearStage(tab) {
  await carryLastPanel(tab);
  await tab.up();
  assert.notEqual((await tab.twin.ask('stage')).clear, 0, 'the twin has cleared the stage');
  assert.ok(await heardTheClear(tab), 'the stage is cleared');
}
