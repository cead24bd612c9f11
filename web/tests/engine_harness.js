// The engine of a page template, run under node for the tests: the engine script, its
// WebAssembly and the page's engine client, all taken out of the template itself, so
// that the tests play exactly what a published page plays.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

function scriptOf(html, pattern, what) {
  const found = html.match(pattern);
  if (!found) throw new Error(`the template has no ${what}`);
  return found[1];
}

// Runs a script as node runs a module file and returns what it exports.
function runScript(code, filename) {
  const wrapper = vm.runInThisContext(`(function (module, exports, require, __filename, __dirname) {${code}\n})`, {
    filename,
  });
  const mod = { exports: {} };
  wrapper(mod, mod.exports, require, filename, path.dirname(filename));
  return mod.exports;
}

function templateParts(templatePath) {
  const html = fs.readFileSync(templatePath, 'utf8');
  const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  if (scripts.length !== 3) throw new Error(`the template has ${scripts.length} inline scripts, not 3`);
  const { decodeBase85 } = require(path.join(__dirname, '../page/engine_client.js'));
  const wasm = require('zlib').inflateSync(Buffer.from(decodeBase85(
    scriptOf(html, /<script type="application\/octet-stream" id="engine-wasm"[^>]*>([^<]*)<\/script>/, 'engine WebAssembly'))));
  return { html, engineCode: scripts[0], clientCode: scripts[1], pageCode: scripts[2], wasm };
}

// Saved games kept in memory, as the page keeps them in the browser's storage.
function memoryStore() {
  const files = new Map();
  return {
    files,
    names: () => [...files.keys()].sort(),
    read: (name) => (files.has(name) ? files.get(name) : null),
    write: (name, bytes) => {
      files.set(name, Uint8Array.from(bytes));
      return '';
    },
  };
}

// A started engine: {load, answer, restart, restoreFile, saveFile}.
async function startEngine(templatePath, store) {
  const parts = templateParts(templatePath);
  const createEngine = runScript(parts.engineCode, path.join(path.dirname(templatePath), 'engine.js'));
  const client = runScript(parts.clientCode, path.join(path.dirname(templatePath), 'engine_client.js'));
  return client.startGamebookEngine(createEngine, parts.wasm, store || memoryStore());
}

// The story's bytes from a page made by "scrivano --web".
function storyOfPage(pagePath) {
  const html = fs.readFileSync(pagePath, 'utf8');
  const data = html.match(/<script type="application\/octet-stream" id="story-data" data-name="([^"]*)"[^>]*data-packing="([^"]*)">([^<]*)<\/script>/);
  if (!data) throw new Error('the page holds no story');
  if (data[2] !== 'deflate-base85') return { name: Buffer.from(data[1], 'base64').toString('utf8'), bytes: Buffer.from(data[3], 'base64') };
  const client = require(path.join(__dirname, '../page/engine_client.js'));
  return {
    name: Buffer.from(data[1], 'base64').toString('utf8'),
    bytes: require('zlib').inflateSync(Buffer.from(client.decodeBase85(data[3]))),
  };
}

// What a step showed, laid out as pagelot shows it in plain mode (its text lines as
// stored, an empty line, the options "A) ..."; messages as lines). `prompt` and `typed`
// give the prompt that took the line and the line, which pagelot echoes.
function plainLines(step) {
  const lines = [];
  for (const item of step.items) {
    switch (item.kind) {
      case 'paragraph':
        lines.push(...item.lines, '');
        for (const option of item.options) lines.push(`${option.letter}) ${option.text}`);
        break;
      case 'help':
      case 'line':
      case 'refusal':
        lines.push(...item.lines);
        break;
      case 'question':
        lines.push(`${item.lines[0]}\u0000`);  // the answer's prompt follows on this line
        break;
      case 'end':
        lines.push('Press any key to exit.');
        break;
      case 'restart':
        lines.push('[start]');
        break;
      case 'listing':
        lines.push('[listing]');
        break;
    }
  }
  return lines;
}

module.exports = { templateParts, memoryStore, startEngine, storyOfPage, plainLines };
