// SPDX-License-Identifier: GPL-3.0-or-later
// Music and effects through Web Audio. The driver runs on the page's own
// thread, as the game does: each animation frame makes the samples that keep
// the worklet LEAD seconds ahead of the context's clock and sends them over.
// Browsers start sound only after a key or a click, so wake() waits for one.

const LEAD = 0.1;
const MAX_REQUEST = 1 << 15;

export class Sound {
  constructor(shell) {
    this.shell = shell;
    this.context = null;
    this.node = null;
    this.rate = 0;
    this.origin = 0;
    this.sent = 0;
  }

  // From a key, click or touch handler: browsers allow sound from there on
  // (for a touch, only once the finger is lifted).
  wake() {
    if (this.context) {
      if (this.context.state === 'suspended' && !document.hidden) this.context.resume();
      return;
    }
    try {
      // The driver's own rate where the browser offers it: the browser's
      // resampler is then the one that meets the device.
      this.context = new AudioContext({ sampleRate: 49715, latencyHint: 'interactive' });
    } catch {
      this.context = new AudioContext({ latencyHint: 'interactive' });
    }
    this.context.audioWorklet
      .addModule('sound-worklet.js')
      .then(() => {
        this.node = new AudioWorkletNode(this.context, 'quibrant-sound', {
          numberOfInputs: 0,
          outputChannelCount: [1],
        });
        this.node.connect(this.context.destination);
      })
      .catch((error) => console.warn('Quibrant plays without sound:', error));
  }

  // Once per animation frame.
  pump() {
    if (!this.node || this.context.state !== 'running') return;
    const rate = this.shell.sampleRate();
    if (rate !== this.rate) {
      this.rate = rate;
      this.node.port.postMessage({ rate });
      this.restart();
    }
    if (!rate) return;
    let due = Math.ceil((this.context.currentTime - this.origin + LEAD) * rate) - this.sent;
    // More than a second behind: start afresh rather than make it all up.
    if (due > rate) {
      this.restart();
      due = Math.ceil(LEAD * rate);
    }
    while (due > 0) {
      const count = Math.min(due, MAX_REQUEST);
      const samples = this.shell.audio(count);
      if (!samples) return;
      this.node.port.postMessage({ samples }, [samples.buffer]);
      this.sent += count;
      due -= count;
    }
  }

  restart() {
    this.origin = this.context.currentTime;
    this.sent = 0;
    this.node.port.postMessage({ reset: true });
  }

  suspend() {
    this.context?.suspend();
  }

  resume() {
    this.context?.resume();
  }

  // Underruns and quanta played, from the worklet.
  stats() {
    if (!this.node) return Promise.resolve({ underruns: 0, quanta: 0, queued: 0, started: false });
    return new Promise((resolve) => {
      this.node.port.onmessage = (event) => resolve({ ...event.data, started: true, rate: this.context.sampleRate });
      this.node.port.postMessage({ stats: true });
    });
  }
}
