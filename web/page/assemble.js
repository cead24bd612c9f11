// Puts the page template together: page.html with its styles, the engine (its script,
// and its WebAssembly deflated, in base85 as the page maker writes the story) and the page's own scripts in their places. The places
// for the story stay as they are, for "scrivano --web" to fill.
//
//   node assemble.js PAGE_DIR ENGINE_JS ENGINE_WASM OUTPUT
'use strict';
const fs = require('fs');
const path = require('path');

const [pageDir, engineJs, engineWasm, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node assemble.js PAGE_DIR ENGINE_JS ENGINE_WASM OUTPUT');
  process.exit(2);
}
const read = (file) => fs.readFileSync(file, 'utf8');
const { encodeBase85 } = require(path.join(pageDir, 'engine_client.js'));
const zlib = require('zlib');

// Text that goes inside a script or style element must not be able to end it early.
function inline(name, text, closing) {
  if (text.toLowerCase().includes(closing) || text.includes('<!--')) {
    throw new Error(`${name} holds "${closing}" or "<!--", which would end its element early`);
  }
  return text;
}

const parts = {
  '@PAGE_CSS@': inline('page.css', read(path.join(pageDir, 'page.css')), '</style'),
  '@ENGINE_JS@': inline('engine.js', read(engineJs), '</script'),
  // Deflated, the WebAssembly takes under half its size in the page; the browser inflates it.
  '@ENGINE_WASM@': encodeBase85(zlib.deflateSync(fs.readFileSync(engineWasm), { level: 9 })),
  '@CLIENT_JS@': inline('engine_client.js', read(path.join(pageDir, 'engine_client.js')), '</script'),
  '@PAGE_JS@': inline('page.js', read(path.join(pageDir, 'page.js')), '</script'),
};

let html = read(path.join(pageDir, 'page.html'));
for (const marker of Object.keys(parts)) {
  if (html.split(marker).length !== 2) throw new Error(`page.html must hold ${marker} exactly once`);
}
html = html.replace(/@(PAGE_CSS|ENGINE_JS|ENGINE_WASM|CLIENT_JS|PAGE_JS)@/g, (marker) => parts[marker]);
// The story's places: each exactly once, so that the page maker fills the right one.
for (const marker of ['@STORY_BYTES@', '@STORY_NAME@', '@STORY_TITLE@', '@STORY_AUTHOR@', '@STORY_PACKING@']) {
  if (html.split(marker).length !== 2) throw new Error(`the template must hold ${marker} exactly once`);
}

const temporary = `${output}.tmp-${process.pid}`;
fs.writeFileSync(temporary, html);
fs.renameSync(temporary, output);
