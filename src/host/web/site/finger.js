// Of all the fingers, pens and mice on the canvas, the game follows one: the first to go down, until it goes up.

const MAIN_BUTTON = 1;

export class Finger {
  constructor(canvas, game) {
    this.canvas = canvas;
    this.game = game;
    this.id = null;

    canvas.addEventListener('pointerdown', (event) => this.press(event));
    canvas.addEventListener('pointermove', (event) => this.follow(event));
    canvas.addEventListener('pointerup', (event) => this.follow(event));
    canvas.addEventListener('pointercancel', (event) => event.pointerId === this.id && this.cancel());
  }

  // Lets go without clicking anything. What that finger does from now on is ignored.
  cancel() {
    this.id = null;
    this.game._cancel();
  }

  press(event) {
    if (!(event.buttons & MAIN_BUTTON)) return;
    // A primary pointer is the only one of its kind that is down, so the end of the one before was lost.
    if (event.isPrimary) this.cancel();
    if (this.id !== null) return;
    this.id = event.pointerId;
    this.canvas.setPointerCapture(this.id);
    this.game._press(...this.positionOf(event));
  }

  follow(event) {
    if (event.pointerId !== this.id) return;
    this.game._move(...this.positionOf(event));
    // While another mouse button is held, letting go of the main one arrives as a move.
    if (event.type === 'pointermove' && event.buttons & MAIN_BUTTON) return;
    this.id = null;
    this.game._release();
  }

  positionOf(event) {
    const box = this.canvas.getBoundingClientRect();
    return [event.clientX - box.left, box.bottom - event.clientY];
  }
}
