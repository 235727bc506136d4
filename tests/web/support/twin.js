// The same game without a browser. The page lets nobody look inside, so the tests repeat every touch in a tenon-drive
// process and ask that where things are.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

import { driveProgram } from './paths.js';

export class Twin {
  events = [];
  #save = mkdtempSync(join(tmpdir(), 'tenon-'));
  #flags;
  #process;
  #answers;

  constructor({ width, height }, platform) {
    this.#flags = ['--save', this.#save, '--screen', `${width}x${height}`, '--platform', platform];
    this.#start();
  }

  async ask(command) {
    this.#process.stdin.write(`${command}\n`);
    const answer = JSON.parse((await this.#answers.next()).value);
    if (answer.error) throw new Error(`${command}: ${answer.error}`);
    this.events.push(...answer.events);
    return answer.result;
  }

  async restart() {
    await this.#stop();
    this.#start();
  }

  async close() {
    await this.#stop();
    rmSync(this.#save, { recursive: true });
  }

  #start() {
    this.#process = spawn(driveProgram, this.#flags, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.#answers = createInterface(this.#process.stdout)[Symbol.asyncIterator]();
  }

  async #stop() {
    this.#process.stdin.end();
    await once(this.#process, 'close');
  }
}
