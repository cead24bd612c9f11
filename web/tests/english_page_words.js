// The English page's words from the table are the words its markup and script hold, so
// that an English page reads as it did before it took words from the table.
//
//   node english_page_words.js PAGE.html PAGE_JS
'use strict';
const fs = require('fs');

const [html, script] = process.argv.slice(2).map((file) => fs.readFileSync(file, 'utf8'));
const words = JSON.parse(html.match(/<script type="application\/json" id="page-words">([^<]*)<\/script>/)[1]);
const from = script.indexOf('const english = {') + 'const english = '.length;
const english = new Function(`return ${script.slice(from, script.indexOf('\n  };', from) + 4)}`)();
const marked = (text) => text.replace(/&#(\d+);/g, (_, n) => String.fromCharCode(Number(n))).replace(/&gt;/g, '>');

const differences = [];
const compare = (key, page) => {
  if (words[key] !== page) differences.push(`${key}: the table has ${JSON.stringify(words[key])}, the page ${JSON.stringify(page)}`);
};
for (const [name, text] of Object.entries(english)) compare('Web' + name[0].toUpperCase() + name.slice(1), text);
for (const m of html.matchAll(/data-word="(\w+)"[^>]*>([^<]*)</g)) compare(m[1], marked(m[2]));
for (const m of html.matchAll(/aria-label="([^"]*)" data-label-word="(\w+)"/g)) compare(m[2], marked(m[1]));
if (differences.length) {
  console.error(differences.join('\n'));
  process.exit(1);
}
