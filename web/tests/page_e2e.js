// The published page in real headless Chromium, opened from file:// with the network
// off: the sample's whole walkthrough played by clicking option buttons, pressing an
// option's letter and typing object names; SAVE, a reload and RESTORE; a save downloaded
// from the page restored in pagelot, and pagelot's own and a foreign save loaded into the
// page; story text that looks like markup shown as text; Windows-1252 characters; the
// page at 360x640 and at 200% zoom; axe-core's audit. Screenshots go to SHOTS_DIR.
//
//   node page_e2e.js   (SCRIVANO, PAGELOT, KIT_SOURCE, SHOTS_DIR; CHROMIUM optional)
'use strict';
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync, execFileSync } = require('child_process');

const source = process.env.KIT_SOURCE;
const scrivano = process.env.SCRIVANO;
const pagelot = process.env.PAGELOT;
const shots = process.env.SHOTS_DIR;
const { chromium } = require(path.join(source, 'node_modules/playwright-core'));
const axeSource = fs.readFileSync(path.join(source, 'node_modules/axe-core/axe.min.js'), 'utf8');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir || '.', name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error('chromium is not on PATH (scripts/setup.sh installs it)');
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-e2e-'));
fs.mkdirSync(shots, { recursive: true });

function publish(storyFile, name) {
  const story = path.join(work, name);
  fs.copyFileSync(storyFile, story);
  execFileSync(scrivano, ['--web', story], { cwd: work });
  return story.replace(/\.adv$/, '.html');
}

function writeStory(name, lines) {
  const file = path.join(work, name);
  fs.writeFileSync(file, Buffer.concat(lines.map((l) => Buffer.from(l + '\r\n', 'latin1'))));
  return file;
}

let stepName = '';
async function step(name, body) {
  stepName = name;
  await body();
  console.log(`ok - ${name}`);
}

(async () => {
  const lighthouse = publish(path.join(source, 'examples/lighthouse.adv'), 'lighthouse.adv');
  const cellar = publish(path.join(source, 'web/tests/fixtures/cellar.adv'), 'cellar.adv');
  const markup = publish(
    writeStory('markup-src.adv', [
      '#startHall', '* Hall', '   <script>window.hacked = 1</script> </textarea> &amp; <img src=x onerror="window.hacked=2">',
      '+Open <b>the</b> </script> door+Hall', '#endtags</title>']),
    'markup.adv');
  const ledge = publish(
    writeStory('ledge-src.adv', ['#startLedge', '* Ledge', '   A narrow ledge above the sea.', '+Jump+Fall',
      '+Climb down+Safe', '* Fall', '   You fall.', '#die', '* Safe', '   Safe at last.', '#win', '#endledge']),
    'ledge.adv');
  const corridor = publish(
    writeStory('corridor-src.adv', ['#startCorridor', '* Corridor',
      '   The corridor goes on and on, lamp after lamp, door after door, and every one of them looks like the one before.',
      '+Walk on+Corridor', '#endcorridor']),
    'corridor.adv');
  const titled = (() => {
    const story = path.join(work, 'titled.adv');
    fs.copyFileSync(path.join(source, 'examples/lighthouse.adv'), story);
    execFileSync(scrivano, ['--web', story, '--title', 'The Keeper of the Light', '--author', 'Ann \u00c9crivain'], { cwd: work });
    // Published again without them: the story's settings keep them.
    execFileSync(scrivano, ['--web', story], { cwd: work });
    return story.replace(/\.adv$/, '.html');
  })();
  const walkthrough = fs.readFileSync(path.join(source, 'examples/lighthouse.walkthrough'), 'utf8').split('\n').filter(Boolean);

  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const context = await browser.newContext({ viewport: { width: 1024, height: 800 }, acceptDownloads: true });
  await context.setOffline(true);
  const requests = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    return url.startsWith('file://') ? route.continue() : route.abort();
  });
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('dialog', (dialog) => {
    problems.push(`a dialog opened: ${dialog.message()}`);
    dialog.dismiss();
  });

  const open = async (file) => {
    await page.goto('file://' + file);
    await page.waitForSelector('html[data-ready="true"]');
  };
  const options = () => page.$$eval('#options button', (buttons) => buttons.map((b) => b.textContent));
  const lastTurn = () => page.$eval('#transcript', (t) => (t.lastElementChild ? t.lastElementChild.textContent : ''));
  const type = async (line) => {
    await page.fill('#command', line);
    await page.press('#command', 'Enter');
  };
  const announced = () => page.$eval('#announcer', (a) => (a.lastElementChild ? a.lastElementChild.textContent : ''));
  const shot = (name) => page.screenshot({ path: path.join(shots, `${name}.png`), fullPage: true });

  await step('the sample opens with its first paragraph, its title and its options as buttons', async () => {
    await open(lighthouse);
    assert.equal(await page.title(), 'keeper');
    assert.equal(await page.textContent('h1'), 'keeper');
    assert.match(await page.textContent('#transcript'), /^You wake with your cheek on the kitchen table/);
    assert.deepEqual(await options(), ['A) Read the logbook on the table', 'B) Take the storm lantern from its hook',
      "C) Search Harker's oilskin coat", 'D) Go out into the yard']);
    await shot('01-start');
  });

  let saved = null;
  await step('the whole walkthrough is played by clicks, a key and typed names, to the win', async () => {
    let keyUsed = false;
    for (const [index, line] of walkthrough.entries()) {
      const letters = await page.$$eval('#options .letter', (spans) => spans.map((s) => s.textContent));
      if (letters.includes(line)) {
        if (!keyUsed && index > 2) {
          // An option's letter as a key, with the focus on the page rather than the field.
          await page.focus('#options button');
          await page.keyboard.press(line.toLowerCase());
          keyUsed = true;
        } else {
          await page.click(`#options button:has(.letter:text-is("${line}"))`);
          // After a click the focus is on the first new option (or the field when none).
          const focused = await page.evaluate(() => document.activeElement && document.activeElement.closest('#options, #command-form, #game-over') !== null);
          assert.ok(focused, `the focus after choosing ${line}`);
        }
      } else {
        await type(line);
        const turn = await lastTurn();
        assert.ok(turn.startsWith(`> ${line}`), `the typed line "${line}" is echoed: ${turn.slice(0, 40)}`);
        // What is announced is the answer, never the line typed.
        assert.ok(!(await announced()).includes(`> ${line}`));
      }
      if (line === 'INVENTORY') {
        assert.match(await lastTurn(), /\u2666 LANTERN\u2666 MATCHES/);
        assert.match(await announced(), /\u2666 LANTERN/);
      }
      if (index === 8) {
        await shot('02-mid-walkthrough');
        saved = { at: index, inventory: null };
      }
    }
    assert.ok(keyUsed);
    assert.match(await lastTurn(), /which from Harker is the highest praise there is\./);
    assert.equal(await page.isVisible('#game-over'), true);
    assert.equal(await page.isVisible('#command-form'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'play-again');
    assert.equal(await page.textContent('#game-over-heading'), 'You have won');
    assert.match(await announced(), /\nYou have won\. Well done/);
    await shot('03-won');
    await page.click('#play-again');
    assert.match(await page.textContent('#transcript'), /^You wake with your cheek/);
    assert.equal((await options()).length, 4);
  });

  await step('a whole game is won by clicks alone: options, Inventory, Use an object and the yes/no buttons', async () => {
    await page.click('button[data-line="RESTART"]');
    assert.equal(await page.isVisible('#yes-no'), true);
    await page.click('#yes-no button:text-is("No")');
    assert.equal(await page.isVisible('#yes-no'), false);
    assert.equal(await page.textContent('#command-label'), 'Type a letter, an object\u2019s name or a command');
    for (const line of walkthrough) {
      const letters = await page.$$eval('#options .letter', (spans) => spans.map((s) => s.textContent));
      if (letters.includes(line)) {
        await page.click(`#options button:has(.letter:text-is("${line}"))`);
      } else if (line === 'INVENTORY') {
        await page.click('button[data-line="INVENTORY"]');
        assert.match(await lastTurn(), /\u2666 LANTERN\u2666 MATCHES/);
      } else if (line === 'LOOK') {
        continue;  // shows the paragraph again: nothing to click for
      } else {
        await page.click('#use-object');
        // Everything carried is listed, the object that works here among the rest.
        const listed = await page.$$eval('#object-list button', (buttons) => buttons.map((b) => b.textContent));
        assert.ok(listed.includes(line) && listed.length > 1, `${line} among ${listed}`);
        if (line === 'KEY') await page.screenshot({ path: path.join(shots, '03b-use-object.png') });
        await page.click(`#object-list button:text-is("${line}")`);
        assert.match(await lastTurn(), new RegExp(`^> ${line}`));
      }
    }
    assert.equal(await page.textContent('#game-over-heading'), 'You have won');
    await page.click('#play-again');
    // RESTART by its button and Yes: the game from its start.
    await page.click('#options button:has(.letter:text-is("B"))');
    await page.click('button[data-line="RESTART"]');
    await page.click('#yes-no button:text-is("Yes")');
    assert.match(await page.textContent('#transcript'), /^You wake with your cheek/);
    assert.equal(await page.$eval('#earlier', (e) => e.hidden), true);
  });

  await step('Back undoes a move; the earlier text folds away above the newest', async () => {
    const passage = () => page.$$eval('#transcript .passage', (p) => p[p.length - 1].textContent);
    const first = await passage();
    const firstOptions = await options();
    assert.equal(await page.isDisabled('#back'), true);
    await page.click('#options button:has(.letter:text-is("B"))');  // the lantern
    assert.equal(await page.isDisabled('#back'), false);
    const second = await passage();
    const secondOptions = await options();
    assert.notDeepEqual(secondOptions, firstOptions);
    await page.click('#options button:has(.letter:text-is("A"))');  // the logbook
    assert.match(await lastTurn(), /^> AThe logbook lies open/);
    assert.equal(await page.$eval('#earlier', (e) => !e.hidden && !e.open), true);
    await page.click('#back');
    assert.match(await lastTurn(), /^You went back one move\./);
    assert.equal(await passage(), second);
    assert.deepEqual(await options(), secondOptions);
    await page.click('#back');
    assert.equal(await passage(), first);
    assert.deepEqual(await options(), firstOptions);
    await type('I');
    assert.doesNotMatch(await lastTurn(), /LANTERN/);
    await page.click('#earlier summary');
    assert.match(await page.textContent('#earlier-text'), /> A/);
    await page.click('#earlier summary');
  });

  await step('a reload offers Continue, which goes on where the player was', async () => {
    await page.click('#options button:has(.letter:text-is("B"))');  // the lantern
    await page.click('#options button:has(.letter:text-is("B"))');  // the coat: the key
    const where = await page.$$eval('#transcript .passage', (p) => p[p.length - 1].textContent);
    const choicesThen = await options();
    await page.waitForTimeout(1000);  // the storage write reaches the browser process
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await page.isVisible('#resume'), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'continue');
    await shot('03c-continue');
    await page.click('#continue');
    assert.equal(await page.isVisible('#resume'), false);
    assert.match(await lastTurn(), /^You go on where you left off\./);
    assert.equal(await page.$$eval('#transcript .passage', (p) => p[p.length - 1].textContent), where);
    assert.deepEqual(await options(), choicesThen);
    await type('I');
    assert.match(await lastTurn(), /LANTERN.*MATCHES.*KEY/);
    // Starting afresh instead leaves the game at its start.
    await page.waitForTimeout(1000);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#start-afresh');
    assert.equal(await page.isVisible('#resume'), false);
    assert.equal((await options()).length, 4);
  });

  await step('SAVE, a reload and RESTORE bring the game back', async () => {
    await page.click('#options button:has(.letter:text-is("B"))');  // the lantern
    await page.click('#options button:has(.letter:text-is("B"))');  // the coat: the key
    // The Save button asks for the name in a dialog that gives the rule before it is broken.
    await page.click('#save');
    assert.equal(await page.isVisible('#save-dialog'), true);
    assert.match(await page.textContent('#save-rule'), /^Up to 8 letters, digits, hyphens or underscores/);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'save-name');
    await page.fill('#save-name', 'my save game!');
    assert.equal(await page.inputValue('#save-name'), 'my save ');
    assert.equal(await page.textContent('#save-problem'), 'Use only letters, digits, hyphens and underscores in the name.');
    await page.screenshot({ path: path.join(shots, '04-save-dialog.png') });
    await page.press('#save-name', 'Enter');
    assert.equal(await page.isVisible('#save-dialog'), true, 'a name against the rule is not saved');
    await page.fill('#save-name', 'tower');
    await page.click('#save-ok');
    assert.equal(await page.isVisible('#save-dialog'), false);
    assert.match(await lastTurn(), /Saved as tower\.sav/);
    await type('I');
    const before = await lastTurn();
    // Chromium hands a page's storage writes to its browser process on their own channel:
    // a reload at once, on a loaded machine, can overtake the save (a player never is
    // that quick).
    await page.waitForTimeout(1000);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal((await options()).length, 4);
    await type('RESTORE');
    await type('*');
    assert.match(await lastTurn(), /tower\.sav/);
    await type('tower');
    assert.match(await lastTurn(), /Loaded from tower\.sav successful\.\s*You wake with your cheek/);
    await type('I');
    assert.equal((await lastTurn()).replace(/^> I/, ''), before.replace(/^> I/, ''));
    assert.match(before, /LANTERN.*MATCHES.*KEY/);
  });

  await step('a save downloaded from the page is restored in pagelot', async () => {
    await page.click('#options button:has(.letter:text-is("B"))');  // into the yard
    const shownHere = await lastTurn();
    assert.match(shownHere, /^> B/);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-save')]);
    assert.equal(download.suggestedFilename(), 'keeper.sav');
    const dir = fs.mkdtempSync(path.join(work, 'pagelot-'));
    fs.copyFileSync(path.join(source, 'examples/lighthouse.adv'), path.join(dir, 'lighthouse.adv'));
    await download.saveAs(path.join(dir, 'keeper.sav'));
    const run = spawnSync(pagelot, ['lighthouse.adv'], { cwd: dir, input: 'R\n\nI\n', encoding: 'utf8' });
    assert.match(run.stdout, /Loaded from keeper\.sav successful\./);
    const firstLine = shownHere.replace(/^> B/, '').slice(0, 40);
    assert.ok(run.stdout.replace(/\s+/g, ' ').includes(firstLine.replace(/\s+/g, ' ')), `pagelot shows "${firstLine}"`);
    assert.match(run.stdout, /\u2666 LANTERN\n\u2666 MATCHES\n\u2666 KEY\n/);
  });

  await step('pagelot\'s save loads into the page; a foreign save is refused and the game goes on', async () => {
    const dir = fs.mkdtempSync(path.join(work, 'pagelot-'));
    fs.copyFileSync(path.join(source, 'examples/lighthouse.adv'), path.join(dir, 'lighthouse.adv'));
    spawnSync(pagelot, ['lighthouse.adv'], { cwd: dir, input: 'A\nS\nlogbook\n', encoding: 'utf8' });
    await page.setInputFiles('#save-file', path.join(dir, 'logbook.sav'));
    await page.waitForFunction(() => document.querySelector('#transcript').lastElementChild.textContent.includes('Loaded from'));
    assert.match(await lastTurn(), /Loaded from logbook\.sav successful\.\s*You wake/);
    const choicesBefore = await options();
    // A save made on another story.
    const other = spawnSync(pagelot, [path.join(source, 'web/tests/fixtures/cellar.adv')], {
      cwd: dir, input: 'S\nother\n', encoding: 'utf8' });
    assert.equal(other.status, 0);
    await page.setInputFiles('#save-file', path.join(dir, 'other.sav'));
    await page.waitForFunction(() => document.querySelector('#transcript').lastElementChild.textContent.includes('Invalid save file.'));
    assert.deepEqual(await options(), choicesBefore);
    await page.click('#options button:has(.letter:text-is("A"))');
    assert.match(await lastTurn(), /The logbook lies open/);
    await shot('05-saves');
  });

  await step('the page fits a 360x640 phone and 200% zoom without sideways scrolling', async () => {
    await page.setViewportSize({ width: 360, height: 640 });
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(wide <= 360, `the page is ${wide} pixels wide`);
    await page.screenshot({ path: path.join(shots, '06-phone.png') });
    // 200% zoom of a 1280-pixel window: 640 CSS pixels.
    await page.setViewportSize({ width: 640, height: 400 });
    assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= 640);
    await page.setViewportSize({ width: 1024, height: 800 });
  });

  await step('axe-core finds nothing serious or critical, in light and dark, in play and at the end', async () => {
    const audit = async (label) => {
      // A change of colour scheme fades the buttons' colours: audit what they come to.
      await page.waitForFunction(() => document.getAnimations().length === 0, null, { timeout: 5000 });
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
      const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
      assert.deepEqual(bad.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(', ')})`), [], label);
    };
    await audit('light, playing');
    await page.emulateMedia({ colorScheme: 'dark' });
    await audit('dark, playing');
    await shot('07-dark');
    await type('QUIT');
    await type('y');
    await audit('dark, game over');
    await page.emulateMedia({ colorScheme: 'light', reducedMotion: 'reduce' });
    await audit('light, game over');
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).scrollBehavior), 'auto');
  });

  await step('Windows-1252 characters are shown exactly', async () => {
    await open(cellar);
    const text = await page.textContent('#transcript');
    assert.ok(text.includes('A smell of caf\u00e9 noir drifts up'));
    assert.ok(text.includes('someone has chalked \u201cMind the step\u201d on the wall \u2013 in a careful hand.'));
    await type('caf\u00e9');
    assert.match(await lastTurn(), /You drink the caf\u00e9\./);
    await shot('08-cellar');
  });

  await step('story text that looks like markup is shown as the characters it is', async () => {
    await open(markup);
    assert.equal(await page.title(), 'tags</title>');
    const text = await page.textContent('#transcript');
    assert.ok(text.includes('<script>window.hacked = 1</script> </textarea> &amp; <img src=x onerror="window.hacked=2">'));
    assert.deepEqual(await options(), ['A) Open <b>the</b> </script> door']);
    assert.equal(await page.evaluate(() => window.hacked), undefined);
    assert.equal(await page.$$eval('#transcript img, #transcript b, #options b', (found) => found.length), 0);
    await shot('09-markup');
  });

  await step('a loss is told apart from a win, and announced', async () => {
    await open(ledge);
    await page.click('#options button:has(.letter:text-is("A"))');
    assert.equal(await page.textContent('#game-over-heading'), 'The game is lost');
    assert.equal(await page.$eval('#game-over', (g) => g.dataset.ending), 'lost');
    assert.match(await announced(), /\nThe game is lost\. /);
    await shot('10-lost');
    await page.click('#play-again');
    await page.click('#options button:has(.letter:text-is("B"))');
    assert.equal(await page.textContent('#game-over-heading'), 'You have won');
    assert.equal(await page.$eval('#game-over', (g) => g.dataset.ending), 'won');
  });

  await step('the page of a long game stays short, its toolbar in reach', async () => {
    await open(corridor);
    for (let i = 0; i < 150; i++) await page.click('#options button:has(.letter:text-is("A"))');
    const tall = await page.evaluate(() => document.documentElement.scrollHeight);
    assert.ok(tall < 2500, `the page is ${tall} pixels tall after 150 moves`);
    assert.equal(await page.$$eval('#earlier-text .turn', (turns) => turns.length), 150);
    await shot('11-long-game');
    // The earlier text, opened, is all there; the toolbar stays in reach above it.
    await page.click('#earlier summary');
    assert.ok((await page.evaluate(() => document.documentElement.scrollHeight)) > 10000);
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight / 2));
    const top = await page.$eval('.toolbar', (bar) => bar.getBoundingClientRect().top);
    assert.equal(top, 0, 'the toolbar stays at the top of the window');
    await page.screenshot({ path: path.join(shots, '12-earlier-text-open.png') });
  });

  await step('the title and author given to --web are the heading, the window title and kept for next time', async () => {
    await open(titled);
    assert.equal(await page.textContent('h1'), 'The Keeper of the Light');
    assert.equal(await page.textContent('#byline'), 'Ann \u00c9crivain');
    assert.equal(await page.title(), 'The Keeper of the Light \u2013 Ann \u00c9crivain');
    assert.match(fs.readFileSync(titled.replace(/\.html$/, '.settings'), 'utf8'), /title = The Keeper of the Light/);
  });

  await step('the text size control is remembered', async () => {
    const size = () => page.evaluate(() => getComputedStyle(document.documentElement).fontSize);
    assert.equal(await size(), '16px');
    await page.click('#text-larger');
    await page.click('#text-larger');
    assert.equal(await size(), '20px');
    await open(cellar);
    assert.equal(await size(), '20px');
    await page.click('#text-smaller');
    await page.click('#text-smaller');
    assert.equal(await size(), '16px');
  });

  await step('HELP is the page\'s own text, not the console\'s banner', async () => {
    await page.click('#help');
    const help = await lastTurn();
    assert.match(help, /This is a gamebook: you read a passage, then choose what to do\./);
    assert.doesNotMatch(help, /INVENTORY \/ I  -/);
    assert.equal(await page.$$eval('#transcript pre', (found) => found.length), 0);
  });

  await step('a save made before the story was republished is explained and offered for download', async () => {
    const story = path.join(work, 'edition.adv');
    const edition = story.replace(/\.adv$/, '.html');
    const first = ['#startHall', '* Hall', '   A hall.', '+Wait+Hall', '#endedition'];
    fs.writeFileSync(story, Buffer.from(first.map((l) => l + '\r\n').join(''), 'latin1'));
    execFileSync(scrivano, ['--web', story], { cwd: work });
    await open(edition);
    await type('SAVE');
    await type('first');
    assert.match(await lastTurn(), /Saved as first\.sav/);
    await page.waitForTimeout(1000);  // the storage write reaches the browser process
    // The author changes the story and publishes it again under the same name.
    const second = ['#startHall', '* Hall', '   A hall, repainted.', '+Wait+Hall', '#endedition'];
    fs.writeFileSync(story, Buffer.from(second.map((l) => l + '\r\n').join(''), 'latin1'));
    execFileSync(scrivano, ['--web', story], { cwd: work });
    await open(edition);
    await type('RESTORE');
    await type('*');
    const listed = await lastTurn();
    assert.match(listed, /No saved games yet\./);
    assert.match(listed, /Saves made for an earlier edition of this story are kept in this browser, but this edition cannot load them: first\.sav\./);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('button:text-is("Download save first.sav")')]);
    assert.equal(download.suggestedFilename(), 'first.sav');
    await type('Q');
  });

  await step('nothing was asked of the network, and the page reported no error', async () => {
    const pages = [lighthouse, cellar, markup, ledge, corridor, titled, path.join(work, 'edition.html')].map((f) => 'file://' + f);
    const elsewhere = requests.filter((url) => !pages.includes(url) && !url.startsWith('blob:file://'));
    assert.deepEqual(elsewhere, []);
    assert.deepEqual(problems, []);
  });

  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
})().catch((error) => {
  console.error(`not ok - ${stepName}`);
  console.error(error);
  process.exit(1);
});
