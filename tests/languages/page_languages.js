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
    pageTitle: 'Spielbuch',
    // Typed lines and option letters (clicked), to the win; "#..." works a control of the
    // page's own (see visit), each of whose words is checked on the way.
    moves: ['A', '#reload', '#back', 'A', 'inventar', 'hilfe', '#objects', '#save', 'speichern', 'turm', 'A', 'B',
      'beenden', 'vielleicht', 'n', 'ring'],
    words: ['Zurück', 'Inventar', 'Gegenstand benutzen…', 'Hilfe', 'Speichern', 'Laden', 'Spielstand herunterladen',
      'Spielstanddatei öffnen', 'Neu beginnen', 'Deine Möglichkeiten', 'Eingabe', 'Ja', 'Nein'],
    textSize: ['Schriftgröße', 'A− kleinere Schrift'],
    said: ['Dies ist ein Spielbuch: Du liest einen Abschnitt und entscheidest dann, was du tust.',
      'Du kannst auch Befehle tippen: INVENTAR (oder I), SPEICHERN, LADEN, NEUSTART, BEENDEN und HILFE.',
      'Gespeichert als turm.sav', 'Willst du das Spiel wirklich beenden? (j/n)', 'Bitte antworte mit ja oder nein',
      '♦ LATERNE', 'Du spielst dort weiter, wo du aufgehört hast.', 'Du hast deinen letzten Zug zurückgenommen.',
      'Früherer Text'],
    label: 'Tippe einen Buchstaben, den Namen eines Gegenstands oder einen Befehl',
    resume: ['Willkommen zurück', 'Du hast diese Geschichte in diesem Browser gespielt. Willst du dort weiterspielen, ' +
      'wo du aufgehört hast, oder von vorn beginnen?', 'Weiterspielen', 'Von vorn beginnen'],
    objects: ['Gegenstand benutzen', 'Alles, was du bei dir trägst. Wähle etwas aus, um seinen Namen als Befehl ' +
      'einzugeben.', 'LATERNE', 'RING', 'Abbrechen'],
    save: ['Spiel speichern', 'Name des Spielstands', 'Bis zu 8 Buchstaben, Ziffern, Bindestriche oder ' +
      'Unterstriche, etwa laterne oder tag-2. Der Spielstand bleibt in diesem Browser; „Spielstand herunterladen“ ' +
      'macht eine Datei daraus.', 'Speichern', 'Abbrechen'],
    badName: ['wächter', 'Verwende im Namen nur Buchstaben ohne Umlaute und ß, Ziffern, Bindestriche und Unterstriche.'],
    emptyName: 'Gib einen Namen für den Spielstand ein.',
    over: ['Du hast gewonnen', 'Gut gemacht: Du hast ein siegreiches Ende der Geschichte erreicht.', 'Noch einmal spielen'],
  },
  {
    name: 'foret',
    lang: 'fr',
    pageTitle: 'Livre-jeu',
    moves: ['A', '#reload', '#back', 'A', 'inventaire', 'aide', '#objects', '#save', 'sauver', 'foret', 'recommencer',
      'n', 'charger', 'foret', 'pain'],
    words: ['Retour', 'Inventaire', 'Utiliser un objet…', 'Aide', 'Sauvegarder', 'Charger', 'Télécharger la sauvegarde',
      'Ouvrir un fichier de sauvegarde', 'Recommencer', 'Vos choix', 'Valider', 'Oui', 'Non'],
    textSize: ['Taille du texte', 'A− texte plus petit'],
    said: ['Ceci est un livre-jeu\u00a0: vous lisez un passage, puis vous choisissez quoi faire.',
      'Vous pouvez aussi taper des commandes\u00a0: INVENTAIRE (ou I), SAUVER, CHARGER, RECOMMENCER, QUITTER et AIDE.',
      'Partie sauvegardée sous foret.sav', 'Voulez-vous vraiment recommencer\u00a0? (o/n)',
      'Partie chargée depuis foret.sav.', '♦ PAIN', 'La partie reprend là où elle en était.',
      'Votre dernier coup est annulé.', 'Texte précédent'],
    label: 'Tapez une lettre, le nom d’un objet ou une commande',
    resume: ['Content de vous revoir', 'Vous jouiez à cette histoire dans ce navigateur. Reprendre la partie là où ' +
      'elle en était, ou recommencer\u00a0?', 'Reprendre', 'Recommencer depuis le début'],
    objects: ['Utiliser un objet', 'Tout ce que vous portez. Choisissez-en un pour taper son nom comme commande.',
      'PAIN', 'Annuler'],
    save: ['Sauvegarder la partie', 'Nom de la sauvegarde', 'Jusqu’à 8 lettres, chiffres, traits d’union ou tirets ' +
      'bas, par exemple gardien ou jour-2. La sauvegarde reste dans ce navigateur\u00a0; «\u00a0Télécharger la ' +
      'sauvegarde\u00a0» en fait un fichier.', 'Sauvegarder', 'Annuler'],
    badName: ['forêt', 'N’utilisez dans le nom que des lettres sans accents, des chiffres, des traits d’union et des ' +
      'tirets bas.'],
    emptyName: 'Tapez un nom pour la sauvegarde.',
    over: ['Vous avez gagné', 'Bravo\u00a0: vous avez atteint une fin victorieuse de l’histoire.', 'Rejouer'],
  },
];

// The page's and the engine's English words: none may show in another language's page.
const english = ['Help', 'Save', 'Restore', 'Download save', 'Load save file', 'Restart', 'Your choices', 'Enter',
  'The game is over', 'Play again', 'Type a letter', 'Command summary', 'Saved as', 'Are you sure',
  'Please answer', 'That\u2019s not', "That's not", 'Press any key', 'Skip to the command field', 'Back', 'Inventory',
  'Use an object', 'Yes', 'No', 'Cancel', 'smaller text', 'larger text', 'Earlier text', 'Welcome back', 'Continue',
  'Start from the beginning', 'You went back', 'You go on', 'You have won', 'Well done', 'Everything you carry',
  'Save the game', 'Name of the save', 'Up to 8 letters', 'Use only letters', 'Type a name', 'This is a gamebook',
  'You can also type'];
const noEnglish = (what, shown) => {
  for (const word of english) {
    assert.ok(!new RegExp(`(^|[^\\p{L}])${word}([^\\p{L}]|$)`, 'u').test(shown), `${what}: English "${word}" shows`);
  }
};
const showsAll = (what, shown, words) => {
  for (const word of words) assert.ok(shown.includes(word), `${what} shows "${word}" (${shown})`);
};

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
    // Before its script runs (and without scripts) the page has the title of its language.
    const html = fs.readFileSync(path.join(work, story.name + '.html'), 'utf8');
    assert.ok(html.includes(`<title>${story.pageTitle}</title>`), `${story.name}: the page's own title`);
    await page.goto('file://' + path.join(work, story.name + '.html'));
    await page.waitForSelector('html[data-ready="true"]');

    assert.equal(await page.getAttribute('html', 'lang'), story.lang);
    const controls = await page.$$eval('button, h2, a.skip-link', (nodes) => nodes.map((n) => n.textContent.trim()));
    for (const word of story.words) assert.ok(controls.includes(word), `${story.name}: the control "${word}" (${controls})`);
    assert.equal(await page.textContent('#command-label'), story.label);
    await page.screenshot({ path: path.join(shots, `${story.name}-page-start.png`), fullPage: true });

    const textSize = await page.$eval('.text-size', (group) => [group.getAttribute('aria-label'),
      group.querySelector('#text-smaller').textContent]);
    assert.deepEqual(textSize, story.textSize);

    // The page's own controls, each with its words.
    const visit = {
      // A reload offers to go on with the game kept in the browser.
      '#reload': async () => {
        await page.reload();
        await page.waitForSelector('html[data-ready="true"]');
        await page.waitForSelector('#resume:not([hidden])');
        const shown = await page.innerText('#resume');
        showsAll(`${story.name}: the offer to go on`, shown, story.resume);
        noEnglish(`${story.name}: the offer to go on`, shown);
        await page.screenshot({ path: path.join(shots, `${story.name}-page-resume.png`) });
        await page.click('#continue');
      },
      '#back': () => page.click('#back'),
      '#objects': async () => {
        await page.click('#use-object');
        const shown = await page.innerText('#object-dialog');
        showsAll(`${story.name}: the object dialog`, shown, story.objects);
        noEnglish(`${story.name}: the object dialog`, shown);
        await page.click('#object-cancel');
      },
      // The save dialog gives the rule, and says what is wrong with a name against it.
      '#save': async () => {
        await page.click('#save');
        await page.fill('#save-name', story.badName[0]);
        assert.equal(await page.textContent('#save-problem'), story.badName[1]);
        const shown = await page.innerText('#save-dialog');
        showsAll(`${story.name}: the save dialog`, shown, story.save);
        noEnglish(`${story.name}: the save dialog`, shown);
        await page.screenshot({ path: path.join(shots, `${story.name}-page-save.png`) });
        await page.fill('#save-name', '');
        assert.equal(await page.textContent('#save-problem'), story.emptyName);
        await page.click('#save-cancel');
      },
    };
    for (const move of story.moves) {
      if (visit[move]) {
        await visit[move]();
      } else if (/^[A-Z]$/.test(move)) {
        await page.click(`#options button:has(.letter:text-is("${move}"))`);
      } else {
        await page.fill('#command', move);
        await page.press('#command', 'Enter');
      }
    }
    await page.waitForSelector('#game-over:not([hidden])');
    const text = await page.textContent('body');
    for (const said of story.said) assert.ok(text.includes(said), `${story.name}: the page shows "${said}"`);
    showsAll(`${story.name}: the end`, await page.innerText('#game-over'), story.over);
    noEnglish(story.name, await page.evaluate(() => document.body.innerText));
    await page.screenshot({ path: path.join(shots, `${story.name}-page-end.png`), fullPage: true });
    console.log(`ok - ${story.name}: the page speaks ${story.lang} to its end`);
  }
  await browser.close();
  assert.deepEqual(problems, []);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
