// The sound, recorded on its way to the loudspeaker.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openGame, smallPhone } from './support/browser.js';
import { clearStage, openStage } from './support/player.js';

// Runs in the page: from the first sound on, gathers the left channel in `window.recording`.
function record() {
  const recorder = `registerProcessor('recorder', class extends AudioWorkletProcessor {
    process([[left]]) {
      this.began ||= left?.some((sample) => sample !== 0);
      if (this.began && left) this.port.postMessage(left);
      return true;
    }
  });`;
  const { connect } = AudioNode.prototype;
  AudioNode.prototype.connect = function (target, ...ports) {
    if (target instanceof AudioDestinationNode) {
      this.context.audioWorklet.addModule(`data:text/javascript,${encodeURIComponent(recorder)}`).then(() => {
        const node = new AudioWorkletNode(this.context, 'recorder', { numberOfOutputs: 0 });
        window.recording = [];
        node.port.onmessage = ({ data }) => window.recording.push(...data);
        connect.call(this, node);
      });
    }
    return connect.call(this, target, ...ports);
  };
}

// The level of the first seconds, in decibels of full scale.
async function listen(tab, seconds) {
  const end = seconds * (await tab.page.evaluate(() => window.loudspeaker.sampleRate));
  await tab.page.waitForFunction((length) => window.recording.length >= length, end);
  return tab.page.evaluate((length) => {
    const samples = window.recording.slice(0, length);
    const power = samples.reduce((sum, sample) => sum + sample ** 2, 0) / samples.length;
    const peak = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    return { mean: 10 * Math.log10(power), peak: 20 * Math.log10(peak) };
  }, end);
}

test('the music is loud enough for a phone, and a clear over it does not clip', async (t) => {
  const tab = await openGame(t, smallPhone, record);
  await tab.page.waitForFunction(() => window.recording);
  await tab.down([5, 300]);
  await tab.up();
  const music = await listen(tab, 4);
  t.diagnostic(`music: ${JSON.stringify(music)}`);

  await openStage(tab, 1);
  await clearStage(tab);
  const soFar = await tab.page.evaluate(() => window.recording.length / window.loudspeaker.sampleRate);
  const play = await listen(tab, soFar + 2);
  t.diagnostic(`play: ${JSON.stringify(play)}`);
  assert.ok(music.mean > -26.5);
  assert.ok(play.peak > -9 && play.peak < 0);
});
