// Loads the game, hands it the page's events and ticks it with the display. exports.cpp has the other half.
import { Finger } from './finger.js';

const NO_WEBGL = 'Tenon needs WebGL 2, which this browser lacks or has switched off. Please try an up-to-date browser.';
const STOPPED = 'Something went wrong. Please reload the page to play on.';

const canvas = document.getElementById('game');
const notice = document.getElementById('notice');

// Logical width and height, then the same in device pixels. Edges snap to pixels as they do in the browser's layout.
function measureScreen() {
  const box = canvas.getBoundingClientRect();
  const span = (from, to, scale) => Math.max(1, Math.round(to * scale) - Math.round(from * scale));
  return [1, devicePixelRatio].flatMap((scale) => [span(box.left, box.right, scale), span(box.top, box.bottom, scale)]);
}

// The browser's own gestures would select, magnify or zoom in the middle of a drag.
function suppressGestures() {
  const suppress = (event) => event.cancelable && event.preventDefault();
  for (const type of ['touchstart', 'gesturestart', 'contextmenu', 'wheel']) {
    document.addEventListener(type, suppress, { passive: false });
  }
}

function listen(game, finger) {
  // Browsers differ in which of these may start sound.
  for (const type of ['pointerup', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(type, () => game._allowSound());
  }
  window.addEventListener('blur', () => finger.cancel());
  document.addEventListener('visibilitychange', () => {
    finger.cancel();
    game._setHidden(document.hidden);
  });
}

// No one event tells of every change of size, safe area and pixel ratio, so each tick measures.
function run(game, finger, fail) {
  let screen = [];
  const fitCanvas = () => {
    const measured = measureScreen();
    if (measured.every((side, index) => side === screen[index])) return;
    screen = measured;
    [, , canvas.width, canvas.height] = screen;
    finger.cancel();
    game._resize(...screen);
  };
  const tick = (milliseconds) => {
    try {
      fitCanvas();
      game._tick(milliseconds / 1000);
      if (!notice.hidden) notice.hidden = true;
      requestAnimationFrame(tick);
    } catch (error) {
      fail(STOPPED, error);
    }
  };
  requestAnimationFrame(tick);
}

// `fail(sentence, error)` tells the player what went wrong.
export async function main(fail) {
  suppressGestures();
  const game = await loadTenon();
  if (!game._start(...measureScreen())) return fail(NO_WEBGL);
  const finger = new Finger(canvas, game);
  listen(game, finger);
  run(game, finger, fail);
}
