// Times published pages in real headless Chromium, opened from file:// with the network
// off: the time from opening the page to its first paragraph shown, and, on a page
// whose first paragraph has an option A, the time of that move, made once by a click on
// its button and once by its letter typed on the page.
//
//   node page_timing.js RUNS PAGE.html [--move]...
//
// KIT_SOURCE names the source tree (its node_modules holds playwright-core); CHROMIUM
// the browser (default /usr/bin/chromium). Each run opens the page in a fresh browser
// context. Prints one line of medians for each page, and one line of every sample to
// standard error. Every page is opened three times before any is timed.
//
// Times are the page's own clock (performance.now(), zero at the navigation's start):
// "in the page" is the moment the text is in the document; "shown" is one frame later,
// when the browser has laid out and painted it (a requestAnimationFrame, then a message
// that runs after that frame's rendering). A move starts at the input event's time stamp.
// Then, RUNS times more, the page's start-up and the move are taken apart (partsOnce).
'use strict';
const fs = require('fs');
const path = require('path');

const source = process.env.KIT_SOURCE || path.join(__dirname, '../..');
const { chromium } = require(path.join(source, 'node_modules/playwright-core'));
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';

const args = process.argv.slice(2);
const runs = Number(args.shift());
if (!Number.isInteger(runs) || runs < 1 || args.length === 0) {
  process.stderr.write('usage: node page_timing.js RUNS PAGE.html [--move]...\n');
  process.exit(2);
}
const pages = [];
for (const arg of args) {
  if (arg === '--move' && pages.length) pages[pages.length - 1].move = true;
  else pages.push({ file: path.resolve(arg), move: false });
}
for (const page of pages) {
  if (!fs.existsSync(page.file)) {
    process.stderr.write(`page_timing: no page ${page.file}\n`);
    process.exit(2);
  }
}

// Runs in every page before its own script: notes when the first paragraph and, after
// an input, the next paragraph reach the document, and when each is painted.
function watch() {
  const marks = {};
  window.__timing = marks;
  const painted = (name) => {
    requestAnimationFrame(() => {
      marks[name + 'Frame'] = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        marks[name + 'Shown'] = performance.now();
      };
      channel.port2.postMessage(0);
    });
  };
  const input = (event) => {
    if (marks.inputAt !== undefined) return;
    marks.inputAt = event.timeStamp;
    marks.handlerStart = performance.now();
  };
  // After the page's own handlers (on the button, on the document): the move is drawn.
  const handled = () => {
    if (marks.handlerEnd === undefined) marks.handlerEnd = performance.now();
  };
  document.addEventListener('click', input, true);
  document.addEventListener('keydown', input, true);
  window.addEventListener('click', handled);
  window.addEventListener('keydown', handled);
  new MutationObserver(() => {
    // Earlier turns fold away out of #transcript, into the story's "Earlier text".
    const count = document.querySelectorAll('.story .passage').length;
    if (count >= 1 && marks.firstInPage === undefined) {
      marks.firstInPage = performance.now();
      painted('first');
    }
    if (marks.inputAt !== undefined && count >= 2 && marks.moveInPage === undefined) {
      marks.moveInPage = performance.now();
      painted('move');
    }
  }).observe(document, { childList: true, subtree: true });
}

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => value.toFixed(1);

async function openOnce(browser, file, how) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
  await context.setOffline(true);
  await context.route('**/*', (route) => (route.request().url().startsWith('file://') ? route.continue() : route.abort()));
  await context.addInitScript(watch);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const driverStart = Date.now();
  await page.goto('file://' + file);
  await page.waitForFunction(() => window.__timing.firstShown !== undefined, null, { timeout: 60000 });
  const driverFirst = Date.now() - driverStart;
  const navigation = await page.evaluate(() => {
    const entry = performance.getEntriesByType('navigation')[0];
    return { responseEnd: entry.responseEnd, domInteractive: entry.domInteractive };
  });
  const sample = { driverFirst, ...navigation };
  if (how) {
    // A player does not move at once: let the start-up's leftovers (compiling, collecting) pass.
    await page.waitForTimeout(300);
    const driverMoveStart = Date.now();
    if (how === 'click') await page.click('#options button >> nth=0');
    else await page.keyboard.press('a');
    await page.waitForFunction(() => window.__timing.moveShown !== undefined, null, { timeout: 60000 });
    sample.driverMove = Date.now() - driverMoveStart;
    const echo = await page.$eval('#transcript', (t) => t.lastElementChild.querySelector('.echo').textContent);
    if (echo !== '> A') throw new Error(`the move was not option A: "${echo}"`);
  }
  Object.assign(sample, await page.evaluate(() => window.__timing));
  await context.close();
  if (errors.length) throw new Error(`${file}: ${errors.join('; ')}`);
  return sample;
}

// Where the page's start-up and the move go: in a page already started, its steps taken
// again one by one, with the page's own functions (the engine's factory and client are
// the page's globals): the story's and the engine's base64 decoded as the page decodes
// them, the engine started, the story loaded (the first paragraph's step), option A.
async function partsOnce(browser, file, move) {
  const context = await browser.newContext();
  await context.setOffline(true);
  const page = await context.newPage();
  await page.goto('file://' + file);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 60000 });
  await page.waitForTimeout(300);
  const parts = await page.evaluate(async (move) => {
    const bytesOf = (base64) => {
      const binary = atob(base64.replace(/\s+/g, ''));
      const bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
      return bytes;
    };
    const times = [performance.now()];
    // The story as the page holds it: base85 of its deflated bytes, inflated by the
    // browser's own DecompressionStream.
    const data = document.getElementById('story-data');
    let story = data.dataset.packing === 'deflate-base85' ? decodeBase85(data.textContent) : bytesOf(data.textContent);
    if (data.dataset.packing === 'deflate-base85') {
      const stream = new Blob([story]).stream().pipeThrough(new DecompressionStream('deflate'));
      story = new Uint8Array(await new Response(stream).arrayBuffer());
    }
    times.push(performance.now());
    const wasmStream = new Blob([decodeBase85(document.getElementById('engine-wasm').textContent)]).stream()
      .pipeThrough(new DecompressionStream('deflate'));
    const wasm = new Uint8Array(await new Response(wasmStream).arrayBuffer());
    times.push(performance.now());
    const engine = await startGamebookEngine(createGamebookEngine, wasm, { names: () => [], read: () => null, write: () => '' });
    times.push(performance.now());
    engine.load(story);
    times.push(performance.now());
    if (move) {
      const step = engine.answer('A');
      times.push(performance.now());
      if (!step.items.some((item) => item.kind === 'paragraph')) throw new Error('option A showed no paragraph');
    }
    return times.slice(1).map((t, i) => t - times[i]);
  }, move);
  await context.close();
  return parts;
}

(async () => {
  const browser = await chromium.launch({
    executablePath: browserPath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  try {
    // Warm-ups: the browser's own start-up goes on for a while (the first openings after
    // it are slower by up to half), and the files come into the cache.
    for (let run = 0; run < 3; ++run) {
      for (const { file } of pages) await openOnce(browser, file, null);
    }
    for (const { file, move } of pages) {
      const samples = { first: [], firstInPage: [], parsed: [], driverFirst: [], click: [], clickInPage: [], key: [], keyInPage: [], handler: [], dispatch: [], driverMove: [] };
      for (let run = 0; run < runs; ++run) {
        for (const how of move ? ['click', 'key'] : [null]) {
          const s = await openOnce(browser, file, how);
          samples.first.push(s.firstShown);
          samples.firstInPage.push(s.firstInPage);
          samples.parsed.push(s.domInteractive);
          samples.driverFirst.push(s.driverFirst);
          if (how) {
            samples.handler.push(s.handlerEnd - s.inputAt);
            samples.dispatch.push(s.handlerStart - s.inputAt);
            samples[how].push(s.moveShown - s.inputAt);
            samples[how + 'InPage'].push(s.moveInPage - s.inputAt);
            samples.driverMove.push(s.driverMove);
          }
        }
      }
      const partNames = ['story decoded', 'engine decoded', 'engine started', 'story loaded', 'move A in the engine'];
      const partSamples = [];
      for (let run = 0; run < runs; ++run) partSamples.push(await partsOnce(browser, file, move));
      const name = path.basename(file);
      process.stderr.write(`${name} samples: ${JSON.stringify(samples, (k, v) => (typeof v === 'number' ? Math.round(v * 10) / 10 : v))}\n`);
      let line = `${name}: ${fs.statSync(file).size} bytes; median of ${samples.first.length}:` +
        ` first paragraph shown ${ms(median(samples.first))} ms (in the page ${ms(median(samples.firstInPage))},` +
        ` document interactive ${ms(median(samples.parsed))}; as the driver sees it ${ms(median(samples.driverFirst))})`;
      if (move) {
        line += `; move A by click ${ms(median(samples.click))} ms (in the page ${ms(median(samples.clickInPage))}),` +
          ` by key ${ms(median(samples.key))} ms (in the page ${ms(median(samples.keyInPage))});` +
          ` the page's handlers begin ${ms(median(samples.dispatch))} ms and end ${ms(median(samples.handler))} ms after the input;` +
          ` as the driver sees it ${ms(median(samples.driverMove))} ms`;
      }
      console.log(line);
      console.log(`  its parts (medians): ` +
        partSamples[0].map((_, i) => `${partNames[i]} ${ms(median(partSamples.map((p) => p[i])))} ms`).join(', '));
    }
  } finally {
    await browser.close();
  }
})().catch((error) => {
  process.stderr.write(`page_timing: ${error.stack || error}\n`);
  process.exit(1);
});
