// The German and the French story's web pages in headless Chromium, from file:// with
// the network off: each played to its end with buttons and typed commands of its
// language; the page's own words (buttons, headings, labels, messages) and everything
// the engine says must be in the story's language. Screenshots go to SHOTS_DIR.
//
//   node page_languages.js   (SCRIVANO, KIT_SOURCE, SHOTS_DIR, WORK_DIR; CHROMIUM optional)
'use strict';
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const source = process.env.KIT_SOURCE;
const shots = process.env.SHOTS_DIR;
const work = fs.mkdtempSync(path.join(process.env.WORK_DIR, 'pages-'));
const { chromium } = require(path.join(source, 'node_modules/playwright-core'));

const stories = [
  {
    name: 'turm',
    lang: 'de',
    // Typed lines and option letters (clicked), to the win.
    moves: ['A', 'inventar', 'hilfe', 'speichern', 'turm', 'A', 'B', 'beenden', 'vielleicht', 'n', 'ring'],
    words: ['Hilfe', 'Speichern', 'Laden', 'Spielstand herunterladen', 'Spielstanddatei öffnen', 'Neu beginnen',
      'Deine Möglichkeiten', 'Eingabe'],
    said: ['Befehlsübersicht:', 'Gespeichert als turm.sav', 'Willst du das Spiel wirklich beenden? (j/n)',
      'Bitte antworte mit ja oder nein', '♦ LATERNE'],
    label: 'Tippe einen Buchstaben, den Namen eines Gegenstands oder einen Befehl',
    over: ['Das Spiel ist zu Ende', 'Noch einmal spielen'],
  },
  {
    name: 'foret',
    lang: 'fr',
    moves: ['A', 'inventaire', 'aide', 'sauver', 'foret', 'recommencer', 'n', 'charger', 'foret', 'pain'],
    words: ['Aide', 'Sauvegarder', 'Charger', 'Télécharger la sauvegarde', 'Ouvrir un fichier de sauvegarde',
      'Recommencer', 'Vos choix', 'Valider'],
    said: ['Résumé des commandes\u00a0:', 'Partie sauvegardée sous foret.sav',
      'Voulez-vous vraiment recommencer\u00a0? (o/n)', 'Partie chargée depuis foret.sav.', '♦ PAIN'],
    label: 'Tapez une lettre, le nom d’un objet ou une commande',
    over: ['La partie est terminée', 'Rejouer'],
  },
];

// The page's and the engine's English words: none may show in another language's page.
const english = ['Help', 'Save', 'Restore', 'Download save', 'Load save file', 'Restart', 'Your choices', 'Enter',
  'The game is over', 'Play again', 'Type a letter', 'Command summary', 'Saved as', 'Are you sure',
  'Please answer', 'That\u2019s not', "That's not", 'Press any key', 'Skip to the command field'];

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir || '.', name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('chromium is not on PATH (scripts/setup.sh installs it)');
}

(async () => {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
  const context = await browser.newContext({ viewport: { width: 900, height: 900 } });
  await context.setOffline(true);
  await context.route('**/*', (route) => (route.request().url().startsWith('file://') ? route.continue() : route.abort()));
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });

  for (const story of stories) {
    for (const ext of ['.adv', '.settings']) {
      fs.copyFileSync(path.join(source, 'tests/languages', story.name + ext), path.join(work, story.name + ext));
    }
    execFileSync(process.env.SCRIVANO, ['--web', path.join(work, story.name + '.adv')], { cwd: work });
    await page.goto('file://' + path.join(work, story.name + '.html'));
    await page.waitForSelector('html[data-ready="true"]');

    assert.equal(await page.getAttribute('html', 'lang'), story.lang);
    const controls = await page.$$eval('button, h2, a.skip-link', (nodes) => nodes.map((n) => n.textContent.trim()));
    for (const word of story.words) assert.ok(controls.includes(word), `${story.name}: the control "${word}" (${controls})`);
    assert.equal(await page.textContent('#command-label'), story.label);
    await page.screenshot({ path: path.join(shots, `${story.name}-page-start.png`), fullPage: true });

    for (const move of story.moves) {
      if (/^[A-Z]$/.test(move)) {
        await page.click(`#options button:has(.letter:text-is("${move}"))`);
      } else {
        await page.fill('#command', move);
        await page.press('#command', 'Enter');
      }
    }
    await page.waitForSelector('#game-over:not([hidden])');
    const text = await page.textContent('body');
    for (const said of story.said) assert.ok(text.includes(said), `${story.name}: the page shows "${said}"`);
    for (const word of story.over) assert.ok(text.includes(word), `${story.name}: the page shows "${word}"`);
    const visible = await page.evaluate(() => document.body.innerText);
    for (const word of english) {
      assert.ok(!new RegExp(`(^|[^\\p{L}])${word}([^\\p{L}]|$)`, 'u').test(visible), `${story.name}: English "${word}" shows`);
    }
    await page.screenshot({ path: path.join(shots, `${story.name}-page-end.png`), fullPage: true });
    console.log(`ok - ${story.name}: the page speaks ${story.lang} to its end`);
  }
  await browser.close();
  assert.deepEqual(problems, []);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
