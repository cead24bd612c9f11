// The page: draws what the engine shows and hands it what the player does. Nothing of
// the game's rules is here; every story text is put in as text, never as markup.
(function () {
  'use strict';

  // Every sentence the page itself says, whole, in English, with its places numbered (%1);
  // the page maker's words of the story's language stand in for them where it has them
  // (see say), under the key "Web" and the name with a capital ("WebCommandLabel").
  const english = {
    commandLabel: 'Type a letter, an object\u2019s name or a command',
    answerLabel: 'Answer y or n',
    noSaves: 'No saved games yet.',
    saveDownloaded: 'Save file %1 downloaded.',
    cannotStart: 'This page could not start its game: %1',
    endWon: 'You have won',
    endWonText: 'Well done: you have reached a winning end of the story.',
    endLost: 'The game is lost',
    endLostText: 'This way through the story has come to a bad end. Try again?',
    endQuit: 'You have left the game',
    endQuitText: 'You can start the story again whenever you like.',
    resumeText: 'You were playing this story in this browser. Go on where you left off, or start again?',
    wentBack: 'You went back one move.',
    continued: 'You go on where you left off.',
    objectText: 'Everything you carry. Choose one to type its name as your command.',
    nothingCarried: 'You are carrying nothing.',
    saveRule: 'Up to 8 letters, digits, hyphens or underscores, such as keeper or day-2. The save stays in this browser; Download save makes a file of it.',
    saveTooLong: 'The name has more than 8 characters.',
    saveBadCharacters: 'Use only letters, digits, hyphens and underscores in the name.',
    saveEmpty: 'Type a name for the save.',
    olderSave: 'The save %1 was made for another edition of this story, so this page cannot load it. The game goes on as it was.',
    olderSaves: 'Saves made for an earlier edition of this story are kept in this browser, but this edition cannot load them: %1.',
    downloadOlder: 'Download save %1',
    help: [
      'This is a gamebook: you read a passage, then choose what to do.',
      'Choose an option with its button, or press its letter on the keyboard.',
      'Some passages ask for an object: type its name in the command field, or use \u201cUse an object\u2026\u201d, which lists everything you carry.',
      'Inventory lists what you carry. Back takes back your last move.',
      'Save keeps the game in this browser under a name; Restore brings it back. Download save makes a file of the game in progress, and Load save file reads one, also one saved by the console player pagelot.',
      'The page remembers where you are: if you close it and come back, it offers to continue.',
      'You can also type commands: INVENTORY (or I), SAVE, RESTORE, RESTART, QUIT and HELP.',
    ],
  };

  const byId = (id) => document.getElementById(id);

  // The page's own words in the story's language, put in by the page maker; the English
  // in the markup and above stays where a word is missing.
  const words = (function () {
    try {
      return JSON.parse(byId('page-words').textContent) || {};
    } catch (e) {
      return {};
    }
  })();
  const word = (key, fallback) => (typeof words[key] === 'string' ? words[key] : fallback);
  const fill = (text, ...values) => text.replace(/%([1-9])/g, (place, n) => (n <= values.length ? values[n - 1] : place));
  const say = (name, ...values) => fill(word('Web' + name[0].toUpperCase() + name.slice(1), english[name]), ...values);
  for (const node of document.querySelectorAll('[data-word]')) node.textContent = word(node.dataset.word, node.textContent);
  for (const node of document.querySelectorAll('[data-label-word]')) {
    node.setAttribute('aria-label', word(node.dataset.labelWord, node.getAttribute('aria-label')));
  }
  const language = /^[a-z]{2}$/.test(document.documentElement.lang) ? document.documentElement.lang : 'en';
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
  const earlier = byId('earlier');
  const earlierText = byId('earlier-text');
  const choices = byId('choices');
  const options = byId('options');
  const form = byId('command-form');
  const field = byId('command');
  const fieldLabel = byId('command-label');
  const prompt = byId('prompt');
  const yesNo = byId('yes-no');
  const gameOver = byId('game-over');
  const gameOverHeading = byId('game-over-heading');
  const gameOverText = byId('game-over-text');
  const playAgain = byId('play-again');
  const announcer = byId('announcer');
  const backButton = byId('back');
  const useObject = byId('use-object');
  const objectDialog = byId('object-dialog');
  const objectList = byId('object-list');
  const saveButton = byId('save');
  const saveDialog = byId('save-dialog');
  const saveName = byId('save-name');
  const saveProblem = byId('save-problem');
  const downloadSave = byId('download-save');
  const loadSave = byId('load-save');
  const saveFile = byId('save-file');
  const resume = byId('resume');
  const lineButtons = Array.from(document.querySelectorAll('[data-line]'));
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  const storyData = byId('story-data');
  const textOf = (base64) => new TextDecoder().decode(bytesOf(base64 || ''));
  const fileName = textOf(storyData.dataset.name);
  // The title and author the author gave when publishing; the story's own title otherwise.
  const givenTitle = textOf(storyData.dataset.title);
  const givenAuthor = textOf(storyData.dataset.author);

  // The browser's storage, or null where the page may keep nothing.
  const storage = (function () {
    try {
      const s = window.localStorage;
      s.setItem('gamebook-kit:probe', '1');
      s.removeItem('gamebook-kit:probe');
      return s;
    } catch (e) {
      return null;
    }
  })();
  const remember = (key, value) => {
    try {
      if (storage) value === null ? storage.removeItem(key) : storage.setItem(key, value);
    } catch (e) {
      // a full storage keeps what it had
    }
  };
  const recall = (key) => (storage ? storage.getItem(key) : null);
  const bytesText = (bytes) => {
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return text;
  };
  const textBytes = (text) => {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  };

  // Saved games in the browser's storage, kept apart for each story.
  const saves = (function () {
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
        return value === null ? null : textBytes(value);
      },
      write(name, bytes) {
        if (!storage || !prefix) return word('WebNoStorage', 'this browser keeps no saved games for this page');
        try {
          storage.setItem(prefix + name, bytesText(bytes));
          return '';
        } catch (e) {
          return word('WebStorageFull', "the browser's storage is full");
        }
      },
      // Saves this page made for other editions of a story of the same file name.
      older(key) {
        const found = [];
        if (!storage) return found;
        for (let i = 0; i < storage.length; i++) {
          const k = storage.key(i);
          const m = k && k.match(/^gamebook-kit:save:(.*):([^:]*)$/);
          if (m && m[1] !== key && recall(`gamebook-kit:edition:${m[1]}`) === fileName) found.push({ key: k, name: m[2] });
        }
        return found;
      },
    };
  })();

  let engine = null;
  let state = null;
  // The passage whose options are the buttons now; they join its text once the game
  // moves on, as they stay on pagelot's screen.
  let choicesPassage = null;
  let shownChoices = [];
  // The game as it stood after each move, for Back (save files, oldest first).
  let history = [];
  const playKey = () => `gamebook-kit:play:${state.storyKey}`;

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
    const name = givenTitle || text || fileName.replace(/\.[^.]*$/, '') || word('WebDefaultTitle', 'Gamebook');
    byId('game-title').textContent = name;
    document.title = givenAuthor ? `${name} \u2013 ${givenAuthor}` : name;
    const byline = byId('byline');
    byline.textContent = givenAuthor;
    byline.hidden = !givenAuthor;
  }

  function announce(texts) {
    const said = texts.filter((t) => t.trim() !== '').join('\n');
    if (!said) return;
    announcer.append(make('p', null, said));
    while (announcer.childElementCount > 3) announcer.firstElementChild.remove();
  }

  // The earlier turns fold away above the newest, still there to be opened and read.
  function foldEarlierText() {
    while (transcript.firstElementChild) earlierText.append(transcript.firstElementChild);
    earlier.hidden = earlierText.childElementCount === 0;
  }

  function note(text) {
    const turn = make('div', 'turn');
    turn.append(make('p', 'note', text));
    transcript.append(turn);
    announce([text]);
  }

  // One step of the engine drawn: `how.echo` is the line the player typed (shown, never
  // announced); `how.byButton` tells that a button made the move; `how.note` a line of
  // the page's own shown first.
  function show(step, how) {
    how = how || {};
    state = step;
    saves.forStory(step.storyKey);
    remember(`gamebook-kit:edition:${step.storyKey}`, fileName);
    title(step.title);

    const moves = step.items.some((i) => ['paragraph', 'restart', 'end', 'refusal'].includes(i.kind));
    if (moves) settleChoices();
    if (step.items.some((i) => i.kind === 'paragraph')) foldEarlierText();
    const turn = make('div', 'turn');
    if (how.echo !== undefined) turn.append(make('p', 'echo', how.echo));
    const spoken = [];
    if (how.note) {
      turn.append(make('p', 'note', how.note));
      spoken.push(how.note);
    }
    const lastParagraph = step.items.map((i) => i.kind).lastIndexOf('paragraph');

    step.items.forEach((item, index) => {
      switch (item.kind) {
        case 'restart':
          transcript.textContent = '';
          earlierText.textContent = '';
          earlier.hidden = true;
          turn.textContent = '';
          history = [];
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
          // The page's own help is written in English so far; a story in another language
          // gets the title screen's help in its language, as pagelot shows it.
          const help = make('div', 'help');
          const lines = language === 'en' ? english.help : item.lines.filter((line) => line.trim() !== '');
          for (const text of lines) help.append(make('p', null, text));
          turn.append(help);
          spoken.push(...lines);
          break;
        }
        case 'listing': {
          if (item.lines.length === 0) {
            turn.append(make('p', 'message', say('noSaves')));
            spoken.push(say('noSaves'));
          } else {
            const list = make('ul', 'listing');
            for (const name of item.lines) list.append(make('li', null, name));
            turn.append(list);
            spoken.push(item.lines.join(', '));
          }
          const older = saves.older(step.storyKey);
          if (older.length) {
            const text = say('olderSaves', older.map((o) => o.name).join(', '));
            turn.append(make('p', 'note', text));
            spoken.push(text);
            // Each can still be taken away as a file, for the edition it was made for.
            const kept = make('ul', 'listing');
            for (const save of older) {
              const button = make('button', 'small', say('downloadOlder', save.name));
              button.type = 'button';
              button.addEventListener('click', () => download(save.name, textBytes(recall(save.key) || '')));
              const item = make('li');
              item.append(button);
              kept.append(item);
            }
            turn.append(kept);
          }
          break;
        }
        case 'refusal':
          turn.append(make('p', 'refusal', item.lines[0]));
          spoken.push(item.lines[0]);
          break;
        case 'end': {
          const ending = { won: [say('endWon'), say('endWonText')], lost: [say('endLost'), say('endLostText')] }[item.lines[0]] ||
            [say('endQuit'), say('endQuitText')];
          gameOverHeading.textContent = ending[0];
          gameOverText.textContent = ending[1];
          gameOver.dataset.ending = item.lines[0] || 'quit';
          spoken.push(`${ending[0]}. ${ending[1]}`);
          break;
        }
      }
    });
    if (turn.childElementCount) transcript.append(turn);

    keepPlay(step);
    drawChoices(step);
    drawControls(step);
    announce(spoken);
    if (how.byButton || step.waiting === 'nothing') placeFocus(step, how);
    if (how.echo !== undefined || how.byButton) {
      turn.scrollIntoView({ block: 'start', behavior: reducedMotion.matches ? 'auto' : 'smooth' });
    }
  }

  // The game in progress is kept in the browser after every move, for Continue after a
  // reload and for Back; an ended game is forgotten.
  function keepPlay(step) {
    if (step.waiting === 'nothing') {
      remember(playKey(), null);
      return;
    }
    if (step.waiting !== 'command' || !step.canSave || !engine) return;
    const file = engine.saveFile();
    if (!file) return;
    const text = bytesText(file.bytes);
    if (history[history.length - 1] !== text) history.push(text);
    // While Continue is offered, the kept game stays as it was.
    if (resume.hidden) remember(playKey(), text);
  }

  // A kept game taken up again without the restore messages a save file gets.
  function takeUp(text, how) {
    const step = engine.restoreFile(state.saveName || 'game.sav', textBytes(text));
    const first = step.items.findIndex((i) => i.kind === 'paragraph');
    if (first < 0) return false;
    step.items = step.items.slice(first);
    show(step, how);
    return true;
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
    const commanding = step.waiting === 'command';
    form.hidden = !playing;
    gameOver.hidden = playing || refused;
    const labels = { command: say('commandLabel'), confirmation: say('answerLabel') };
    fieldLabel.textContent = labels[step.waiting] || step.prompt;
    prompt.textContent = step.prompt === '>' ? '>' : '';
    yesNo.hidden = step.waiting !== 'confirmation';
    for (const button of lineButtons) button.disabled = !commanding;
    useObject.disabled = !commanding;
    saveButton.disabled = !commanding;
    byId('help').disabled = !commanding;
    backButton.disabled = !commanding || history.length < 2;
    downloadSave.disabled = !step.canSave;
    loadSave.disabled = refused || !(commanding || step.waiting === 'nothing');
  }

  function placeFocus(step, how) {
    if (step.waiting === 'nothing') {
      if (!gameOver.hidden) playAgain.focus({ preventScroll: true });
      return;
    }
    // The new text is scrolled into view; the focus waits below it.
    const first = options.querySelector('button');
    if (step.waiting === 'confirmation' && how.byButton) {
      yesNo.querySelector('button').focus({ preventScroll: true });
    } else if (how.byButton && step.waiting === 'command' && first) {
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
  for (const button of yesNo.querySelectorAll('button')) button.addEventListener('click', () => send(button.dataset.answer, true));
  byId('help').addEventListener('click', () => send('HELP', true));

  backButton.addEventListener('click', () => {
    if (!engine || history.length < 2 || state.waiting !== 'command') return;
    history.pop();
    const previous = history.pop();
    takeUp(previous, { byButton: true, note: say('wentBack') });
  });

  // The object list: everything carried, usable or not, so that no puzzle is given away.
  useObject.addEventListener('click', () => {
    if (!state || state.waiting !== 'command') return;
    objectList.textContent = '';
    byId('object-text').textContent = state.carried.length ? say('objectText') : say('nothingCarried');
    for (const name of state.carried) {
      const item = make('li');
      const button = make('button', null, name);
      button.type = 'button';
      button.addEventListener('click', () => {
        objectDialog.close();
        send(name, true);
      });
      item.append(button);
      objectList.append(item);
    }
    objectDialog.showModal();
  });
  byId('object-cancel').addEventListener('click', () => objectDialog.close());

  // Saving by the button asks for the name in a dialog that gives the rule first; the
  // name then goes through SAVE as a typed one would.
  byId('save-rule').textContent = say('saveRule');
  const saveNameProblem = (name) => {
    if (name === '') return say('saveEmpty');
    if (name.length > 8) return say('saveTooLong');
    if (!/^[A-Za-z0-9_-]+$/.test(name)) return say('saveBadCharacters');
    return '';
  };
  saveButton.addEventListener('click', () => {
    if (!state || state.waiting !== 'command') return;
    saveName.value = (state.saveName || '').replace(/\.sav$/i, '');
    saveProblem.textContent = '';
    saveDialog.showModal();
    saveName.select();
  });
  saveName.addEventListener('input', () => {
    saveProblem.textContent = saveNameProblem(saveName.value);
  });
  byId('save-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const name = saveName.value.trim();
    const problem = saveNameProblem(name);
    saveProblem.textContent = problem;
    if (problem) return;
    saveDialog.close();
    send('SAVE', false);
    if (state.waiting === 'saveName') send(name, true);
  });
  byId('save-cancel').addEventListener('click', () => saveDialog.close());

  playAgain.addEventListener('click', () => {
    if (engine) show(engine.restart(), { byButton: true });
  });

  function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = make('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  downloadSave.addEventListener('click', () => {
    const file = engine && engine.saveFile();
    if (!file) return;
    download(file.name, file.bytes);
    note(say('saveDownloaded', file.name));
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
    if (objectDialog.open || saveDialog.open) return;
    if (!state || state.waiting !== 'command') return;
    const letter = event.key.toUpperCase();
    if (!state.choices.some((option) => option.letter === letter)) return;
    event.preventDefault();
    send(letter, true);
  });

  // The text size, remembered for every story page of this browser.
  const textSizes = [87.5, 100, 112.5, 125, 150, 175];
  let textSize = Math.max(0, textSizes.indexOf(Number(recall('gamebook-kit:text-size')) || 100));
  function applyTextSize() {
    document.documentElement.style.fontSize = `${textSizes[textSize]}%`;
    byId('text-smaller').disabled = textSize === 0;
    byId('text-larger').disabled = textSize === textSizes.length - 1;
  }
  for (const [id, by] of [['text-smaller', -1], ['text-larger', 1]]) {
    byId(id).addEventListener('click', () => {
      textSize = Math.min(textSizes.length - 1, Math.max(0, textSize + by));
      remember('gamebook-kit:text-size', String(textSizes[textSize]));
      applyTextSize();

  // Text scrolled into view stops below the toolbar that stays on top of it.
  const toolbar = document.querySelector('.toolbar');
  const keepBelowToolbar = () => {
    document.documentElement.style.scrollPaddingTop = `${toolbar.offsetHeight + 8}px`;
  };
  if (window.ResizeObserver) new ResizeObserver(keepBelowToolbar).observe(toolbar);
  keepBelowToolbar();
    });
  }
  applyTextSize();

  // A game kept from an earlier visit is offered, not forced.
  function offerContinue(kept) {
    if (!kept) return;
    byId('resume-text').textContent = say('resumeText');
    resume.hidden = false;
    byId('continue').addEventListener('click', () => {
      resume.hidden = true;
      if (!takeUp(kept, { byButton: true, note: say('continued') })) remember(playKey(), null);
    });
    byId('start-afresh').addEventListener('click', () => {
      resume.hidden = true;
      keepPlay(state);
      field.focus();
    });
    byId('continue').focus({ preventScroll: true });
  }

  function broken(error) {
    const turn = make('div', 'turn');
    turn.append(make('p', 'refusal', say('cannotStart', error && error.message ? error.message : String(error))));
    transcript.append(turn);
  }

  // The story and the engine's WebAssembly are held deflated (in base85) in the page; the
  // browser's own stream inflates them. A page made before the story was packed holds it
  // in base64.
  function unpacked(node) {
    if (node.dataset.packing !== 'deflate-base85') return Promise.resolve(bytesOf(node.textContent));
    const packed = decodeBase85(node.textContent);
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Response(stream).arrayBuffer().then((buffer) => new Uint8Array(buffer));
  }

  try {
    const engineStarted = unpacked(byId('engine-wasm')).then((wasm) => startGamebookEngine(createGamebookEngine, wasm, saves));
    Promise.all([unpacked(storyData), engineStarted])
      .then(([story, started]) => {
        engine = started;
        const first = engine.load(story, language);
        const kept = recall(`gamebook-kit:play:${first.storyKey}`);
        if (kept) resume.hidden = false;
        show(first);
        offerContinue(kept);
        document.documentElement.dataset.ready = 'true';
      })
      .catch(broken);
  } catch (error) {
    broken(error);
  }
})();
