'use strict';
// The page's sound output, an AudioWorklet: it plays the blocks of mixed sound the page sends (two
// channels interleaved) and gives each block back once played, with how long the last block
// arrived ahead of its turn, so the page mixes the next one and always keeps a few milliseconds
// queued. With none queued it plays silence and counts the gap.
class BrindlewayOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0;  // frames of the first block played
    this.gaps = 0;
    this.waited = 0;  // seconds of sound queued before the last block when it came
    this.port.onmessage = ({ data }) => {
      this.waited = (this.blocks.reduce((frames, block) => frames + block.length / 2, 0) - this.at / 2) / sampleRate;
      this.blocks.push(data);
    };
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    for (let i = 0; i < left.length;) {
      if (!this.blocks.length) {
        ++this.gaps;
        break;
      }
      const block = this.blocks[0];
      for (; i < left.length && this.at < block.length; this.at += 2, ++i) {
        left[i] = block[this.at];
        right[i] = block[this.at + 1];
      }
      if (this.at === block.length) {
        this.blocks.shift();
        this.at = 0;
        this.port.postMessage({ block, gaps: this.gaps, waited: this.waited }, [block.buffer]);
      }
    }
    return true;
  }
}

registerProcessor('brindleway-output', BrindlewayOutput);
