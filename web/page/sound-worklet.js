// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the sound driver's samples, which the page sends as they are made,
// resampled from the driver's rate to the context's. When the page falls
// behind, the quantum is played short and counted as an underrun, and as many
// samples as were missed are dropped on arrival, so the delay stays the same.

const RING = 1 << 17;  // over two seconds at the driver's rate

class QuibrantSound extends AudioWorkletProcessor {
  constructor() {
    super();
    this.ring = new Float32Array(RING);
    this.read = 0;
    this.count = 0;
    this.frac = 0;
    this.step = 1;
    this.missed = 0;
    this.started = false;
    this.underruns = 0;
    this.quanta = 0;
    this.port.onmessage = (event) => this.receive(event.data);
  }

  receive(message) {
    if (message.rate) this.step = message.rate / sampleRate;
    if (message.reset) {
      this.count = 0;
      this.frac = 0;
      this.missed = 0;
      this.started = false;
    }
    if (message.samples) this.push(message.samples);
    if (message.stats) {
      this.port.postMessage({ underruns: this.underruns, quanta: this.quanta, queued: this.count });
    }
  }

  push(samples) {
    const first = Math.min(Math.floor(this.missed), samples.length);
    this.missed -= first;
    for (let i = first; i < samples.length; ++i) {
      if (this.count === RING) {
        this.read = (this.read + 1) % RING;
        --this.count;
      }
      this.ring[(this.read + this.count) % RING] = samples[i];
      ++this.count;
    }
    this.started = true;
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let short = false;
    for (let i = 0; i < out.length; ++i) {
      if (this.count < 2) {
        out[i] = 0;
        if (this.started) {
          short = true;
          this.missed += this.step;
        }
        continue;
      }
      const a = this.ring[this.read];
      const b = this.ring[(this.read + 1) % RING];
      out[i] = a + (b - a) * this.frac;
      this.frac += this.step;
      while (this.frac >= 1 && this.count > 1) {
        this.frac -= 1;
        this.read = (this.read + 1) % RING;
        --this.count;
      }
    }
    if (this.started) ++this.quanta;
    if (short) ++this.underruns;
    return true;
  }
}

registerProcessor('quibrant-sound', QuibrantSound);
