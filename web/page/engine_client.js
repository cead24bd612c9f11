// The page's side of the engine, also used by the tests under node: bytes and typed
// lines go in, and each step comes back as the engine's JSON, parsed.
'use strict';

// createEngine: the engine script's factory; wasmBinary: the engine's WebAssembly;
// saveStore: where saved games are kept ({names, read, write}, see engine_entry.cpp).
function startGamebookEngine(createEngine, wasmBinary, saveStore) {
  const quiet = () => {};
  return createEngine({ wasmBinary, saveStore, print: quiet, printErr: quiet }).then((m) => {
    const step = (answer) => JSON.parse(m.UTF8ToString(answer));
    const withBytes = (bytes, use) => {
      const at = m._malloc(bytes.length + 1);
      m.HEAPU8.set(bytes, at);
      try {
        return use(at, bytes.length);
      } finally {
        m._free(at);
      }
    };
    const withText = (text, use) => {
      const size = m.lengthBytesUTF8(text) + 1;
      const at = m._malloc(size);
      m.stringToUTF8(text, at, size);
      try {
        return use(at);
      } finally {
        m._free(at);
      }
    };
    return {
      // The story's bytes and its language ("de"; English when left out): start-up and
      // the first paragraph.
      load: (bytes, language) =>
        withText(language || 'en', (languageAt) =>
          withBytes(bytes, (at, length) => step(m._kit_load(at, length, languageAt)))),
      // One typed line, as the prompt of the moment takes it.
      answer: (line) => withText(line, (at) => step(m._kit_answer(at))),
      // The game from its start again, without the question.
      restart: () => step(m._kit_restart()),
      // A save file the player picked.
      restoreFile: (name, bytes) =>
        withText(name, (nameAt) => withBytes(bytes, (at, length) => step(m._kit_restore_file(nameAt, at, length)))),
      // {name, bytes} of the game in progress, or null.
      saveFile: () => {
        const file = step(m._kit_save_file());
        if (!file) return null;
        const bytes = new Uint8Array(file.bytes.length);
        for (let i = 0; i < bytes.length; i++) bytes[i] = file.bytes.charCodeAt(i);
        return { name: file.name, bytes };
      },
    };
  });
}

// The story's bytes as the page maker writes them (web_page.h, base85): five characters of
// the alphabet for four bytes, most significant first; a last group of n + 1 characters
// for n bytes.
const kBase85Alphabet = '!#$%()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_abcdefghijklmnopqrstuvwxyz{|';
function decodeBase85(text) {
  const digit = new Int16Array(128).fill(-1);
  for (let i = 0; i < kBase85Alphabet.length; i++) digit[kBase85Alphabet.charCodeAt(i)] = i;
  const clean = text.replace(/\s+/g, '');
  const whole = Math.floor(clean.length / 5);
  const rest = clean.length % 5;
  if (rest === 1) throw new Error('the story data is damaged');
  const bytes = new Uint8Array(whole * 4 + (rest ? rest - 1 : 0));
  let at = 0;
  for (let i = 0; i < clean.length; i += 5) {
    const n = Math.min(5, clean.length - i);
    let value = 0;
    for (let k = 0; k < 5; k++) {
      const d = k < n ? digit[clean.charCodeAt(i + k)] : 84;
      if (d < 0) throw new Error('the story data is damaged');
      value = value * 85 + d;
    }
    for (let k = 0; k < n - 1; k++) bytes[at++] = Math.floor(value / 2 ** (24 - 8 * k)) & 255;
  }
  return bytes;
}

// The same, the other way: the template's maker packs the engine's WebAssembly with it.
function encodeBase85(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 4) {
    const n = Math.min(4, bytes.length - i);
    let value = 0;
    for (let k = 0; k < 4; k++) value = value * 256 + (k < n ? bytes[i + k] : 0);
    let digits = '';
    for (let k = 0; k < 5; k++) {
      digits = kBase85Alphabet[value % 85] + digits;
      value = Math.floor(value / 85);
    }
    text += digits.slice(0, n + 1);
  }
  return text;
}

if (typeof module === 'object' && module.exports) module.exports = { startGamebookEngine, decodeBase85, encodeBase85 };
