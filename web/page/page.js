// The page: draws what the engine shows and hands it what the player does. Nothing of
// the game's rules is here; every story text is put in as text, never as markup.
(function () {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const make = (tag, className, text) => {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  };
  const bytesOf = (base64) => {
    const binary = atob(base64.replace(/\s+/g, ''));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  };

  const transcript = byId('transcript');
  const choices = byId('choices');
  const options = byId('options');
  const form = byId('command-form');
  const field = byId('command');
  const fieldLabel = byId('command-label');
  const prompt = byId('prompt');
  const gameOver = byId('game-over');
  const playAgain = byId('play-again');
  const announcer = byId('announcer');
  const downloadSave = byId('download-save');
  const loadSave = byId('load-save');
  const saveFile = byId('save-file');
  const lineButtons = Array.from(document.querySelectorAll('[data-line]'));
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  // The page's own words in the story's language, put in by the page maker; the English
  // in the markup stays where a word is missing.
  const words = (function () {
    try {
      return JSON.parse(byId('page-words').textContent) || {};
    } catch (e) {
      return {};
    }
  })();
  const word = (key, fallback) => (typeof words[key] === 'string' ? words[key] : fallback);
  const fill = (text, ...values) => text.replace(/%([1-9])/g, (place, n) => (n <= values.length ? values[n - 1] : place));
  for (const node of document.querySelectorAll('[data-word]')) node.textContent = word(node.dataset.word, node.textContent);
  for (const node of document.querySelectorAll('[data-label-word]')) {
    node.setAttribute('aria-label', word(node.dataset.labelWord, node.getAttribute('aria-label')));
  }
  const language = /^[a-z]{2}$/.test(document.documentElement.lang) ? document.documentElement.lang : 'en';

  const storyData = byId('story-data');
  const fileName = new TextDecoder().decode(bytesOf(storyData.dataset.name || ''));

  // Saved games in the browser's storage, kept apart for each story.
  const saves = (function () {
    let storage = null;
    try {
      storage = window.localStorage;
      storage.setItem('gamebook-kit:probe', '1');
      storage.removeItem('gamebook-kit:probe');
    } catch (e) {
      storage = null;
    }
    let prefix = null;
    return {
      forStory(key) {
        prefix = `gamebook-kit:save:${key}:`;
      },
      names() {
        if (!storage || !prefix) return [];
        const names = [];
        for (let i = 0; i < storage.length; i++) {
          const key = storage.key(i);
          if (key && key.startsWith(prefix)) names.push(key.slice(prefix.length));
        }
        return names.sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
      },
      read(name) {
        const value = storage && prefix ? storage.getItem(prefix + name) : null;
        if (value === null) return null;
        const bytes = new Uint8Array(value.length);
        for (let i = 0; i < value.length; i++) bytes[i] = value.charCodeAt(i);
        return bytes;
      },
      write(name, bytes) {
        if (!storage || !prefix) return word('WebNoStorage', 'this browser keeps no saved games for this page');
        let value = '';
        for (const byte of bytes) value += String.fromCharCode(byte);
        try {
          storage.setItem(prefix + name, value);
          return '';
        } catch (e) {
          return word('WebStorageFull', "the browser's storage is full");
        }
      },
    };
  })();

  let engine = null;
  let state = null;
  // The passage whose options are the buttons now; they join its text once the game
  // moves on, as they stay on pagelot's screen.
  let choicesPassage = null;
  let shownChoices = [];

  // The author's line breaks begin text paragraphs with three blanks; the other lines
  // only continue a paragraph where the file broke it at 80 columns.
  function textParagraphs(lines) {
    const paragraphs = [];
    for (const line of lines) {
      if (paragraphs.length === 0 || line.startsWith('   ')) {
        paragraphs.push(line.startsWith('   ') ? line.slice(3) : line);
      } else {
        paragraphs[paragraphs.length - 1] += ' ' + line;
      }
    }
    return paragraphs;
  }

  function optionList(list) {
    const shown = make('ol', 'shown-options');
    for (const option of list) {
      const item = make('li');
      item.append(make('span', 'shown-letter', option.letter + ')'), ' ', option.text);
      shown.append(item);
    }
    return shown;
  }

  // The buttons' options stay in the transcript beside their passage.
  function settleChoices() {
    if (choicesPassage && shownChoices.length) choicesPassage.append(optionList(shownChoices));
    choicesPassage = null;
    shownChoices = [];
  }

  function title(text) {
    const name = text || fileName.replace(/\.[^.]*$/, '') || word('WebDefaultTitle', 'Gamebook');
    byId('game-title').textContent = name;
    document.title = name;
  }

  function announce(texts) {
    const words = texts.filter((t) => t.trim() !== '').join('\n');
    if (!words) return;
    const said = make('p', null, words);
    announcer.append(said);
    while (announcer.childElementCount > 3) announcer.firstElementChild.remove();
  }

  // One step of the engine drawn: `how.echo` is the line the player typed (shown, never
  // announced); `how.byButton` tells that a button made the move.
  function show(step, how) {
    how = how || {};
    state = step;
    saves.forStory(step.storyKey);
    title(step.title);

    const moves = step.items.some((i) => ['paragraph', 'restart', 'end', 'refusal'].includes(i.kind));
    if (moves) settleChoices();
    const turn = make('div', 'turn');
    if (how.echo !== undefined) turn.append(make('p', 'echo', how.echo));
    const spoken = [];
    const lastParagraph = step.items.map((i) => i.kind).lastIndexOf('paragraph');

    step.items.forEach((item, index) => {
      switch (item.kind) {
        case 'restart':
          transcript.textContent = '';
          turn.textContent = '';
          break;
        case 'paragraph': {
          const passage = make('div', 'passage');
          for (const text of textParagraphs(item.lines)) {
            passage.append(make('p', null, text));
            spoken.push(text);
          }
          turn.append(passage);
          if (index === lastParagraph && step.waiting === 'command' && item.options.length) {
            choicesPassage = passage;
            shownChoices = item.options;
          } else if (item.options.length) {
            passage.append(optionList(item.options));
          }
          break;
        }
        case 'line':
        case 'question':
          if (item.lines[0] !== '') {
            turn.append(make('p', 'message', item.lines[0]));
            spoken.push(item.lines[0]);
          }
          break;
        case 'help': {
          const lines = item.lines.slice();
          while (lines.length && lines[lines.length - 1] === '') lines.pop();
          while (lines.length && lines[0] === '') lines.shift();
          turn.append(make('pre', 'help', lines.join('\n')));
          spoken.push(lines.join('\n'));
          break;
        }
        case 'listing': {
          if (item.lines.length === 0) {
            const none = word('WebNoSaves', 'No saved games yet.');
            turn.append(make('p', 'message', none));
            spoken.push(none);
            break;
          }
          const list = make('ul', 'listing');
          for (const name of item.lines) list.append(make('li', null, name));
          turn.append(list);
          spoken.push(item.lines.join(', '));
          break;
        }
        case 'refusal':
          turn.append(make('p', 'refusal', item.lines[0]));
          spoken.push(item.lines[0]);
          break;
        case 'end':
          break;
      }
    });
    if (turn.childElementCount) transcript.append(turn);

    drawChoices(step);
    drawControls(step);
    announce(spoken);
    if (how.byButton || step.waiting === 'nothing') placeFocus(step, how);
    if (how.echo !== undefined || how.byButton) {
      turn.scrollIntoView({ block: 'start', behavior: reducedMotion.matches ? 'auto' : 'smooth' });
    }
  }

  function drawChoices(step) {
    options.textContent = '';
    for (const option of step.choices) {
      const item = make('li');
      const button = make('button');
      button.type = 'button';
      button.setAttribute('aria-keyshortcuts', option.letter);
      // Read out as pagelot shows an option: "A) " and its text.
      button.append(make('span', 'letter', option.letter), make('span', 'visually-hidden', ') '),
        make('span', 'option-text', option.text));
      button.addEventListener('click', () => send(option.letter, true));
      item.append(button);
      options.append(item);
    }
    choices.hidden = step.choices.length === 0;
  }

  function drawControls(step) {
    const refused = step.items.some((i) => i.kind === 'refusal');
    const playing = step.waiting !== 'nothing';
    form.hidden = !playing;
    gameOver.hidden = playing || refused;
    const labels = {
      command: word('WebCommandLabel', 'Type a letter, an object\u2019s name or a command'),
      confirmation: word('WebAnswerLabel', 'Answer y or n'),
    };
    fieldLabel.textContent = labels[step.waiting] || step.prompt;
    prompt.textContent = step.prompt === '>' ? '>' : '';
    for (const button of lineButtons) button.disabled = step.waiting !== 'command';
    downloadSave.disabled = !step.canSave;
    loadSave.disabled = refused || !(step.waiting === 'command' || step.waiting === 'nothing');
  }

  function placeFocus(step, how) {
    if (step.waiting === 'nothing') {
      if (!gameOver.hidden) playAgain.focus({ preventScroll: true });
      return;
    }
    // The new text is scrolled into view; the focus waits below it.
    const first = options.querySelector('button');
    if (how.byButton && step.waiting === 'command' && first) {
      first.focus({ preventScroll: true });
    } else {
      field.focus({ preventScroll: true });
    }
  }

  function send(line, byButton) {
    if (!engine || !state || state.waiting === 'nothing') return;
    const echoPrompt = state.waiting === 'saveName' || state.waiting === 'restoreName' ? state.prompt + ' ' : '> ';
    const echo = line === '' && state.waiting === 'command' ? undefined : echoPrompt + line;
    show(engine.answer(line), { echo, byButton });
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const line = field.value;
    field.value = '';
    send(line, false);
  });

  for (const button of lineButtons) button.addEventListener('click', () => send(button.dataset.line, true));

  playAgain.addEventListener('click', () => {
    if (engine) show(engine.restart(), { byButton: true });
  });

  downloadSave.addEventListener('click', () => {
    const file = engine && engine.saveFile();
    if (!file) return;
    const url = URL.createObjectURL(new Blob([file.bytes], { type: 'application/octet-stream' }));
    const link = make('a');
    link.href = url;
    link.download = file.name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    const note = make('p', 'note', fill(word('WebSaveDownloaded', 'Save file %1 downloaded.'), file.name));
    const turn = make('div', 'turn');
    turn.append(note);
    transcript.append(turn);
    announce([note.textContent]);
  });

  loadSave.addEventListener('click', () => saveFile.click());
  saveFile.addEventListener('change', () => {
    const file = saveFile.files && saveFile.files[0];
    saveFile.value = '';
    if (!file || !engine) return;
    file.arrayBuffer().then((buffer) => show(engine.restoreFile(file.name, new Uint8Array(buffer)), { byButton: true }));
  });

  // Option letters as keys, wherever the focus is but in a text field.
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1) return;
    const target = event.target;
    if (target && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA' || target.isContentEditable)) return;
    if (!state || state.waiting !== 'command') return;
    const letter = event.key.toUpperCase();
    if (!state.choices.some((option) => option.letter === letter)) return;
    event.preventDefault();
    send(letter, true);
  });

  function broken(error) {
    const turn = make('div', 'turn');
    const why = error && error.message ? error.message : String(error);
    turn.append(make('p', 'refusal', fill(word('WebCannotStart', 'This page could not start its game: %1'), why)));
    transcript.append(turn);
  }

  try {
    const story = bytesOf(storyData.textContent);
    const wasm = bytesOf(byId('engine-wasm').textContent);
    startGamebookEngine(createGamebookEngine, wasm, saves)
      .then((started) => {
        engine = started;
        show(engine.load(story, language));
        document.documentElement.dataset.ready = 'true';
      })
      .catch(broken);
  } catch (error) {
    broken(error);
  }
})();
