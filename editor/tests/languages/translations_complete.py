#!/usr/bin/env python3
"""Every text of the editor marked for translation has a finished translation in each
language's .ts file, keeping the text's places (%1, ...); none is left in English.

    translations_complete.py LUPDATE EDITOR_SOURCE_DIR SOURCE...
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

lupdate, editor, sources = sys.argv[1], Path(sys.argv[2]), sys.argv[3:]


def messages(ts):
    found = {}
    for context in ET.parse(ts).getroot().findall('context'):
        name = context.find('name').text
        for message in context.findall('message'):
            translation = message.find('translation')
            found[(name, message.find('source').text)] = translation
    return found


with tempfile.TemporaryDirectory() as tmp:
    extracted = Path(tmp) / 'extracted.ts'
    subprocess.run([lupdate, '-silent', *sources, '-ts', str(extracted)], check=True)
    wanted = messages(extracted)

# Words that are the same in a language as in English.
same = {'de': ('Text',), 'fr': ('Compilation',), 'it': ('File',), 'es': ('1 error',)}
problems = []
places = lambda text: sorted(re.findall(r'%[1-9]', text or ''))
for language in ['de', 'fr', 'it', 'es']:
    have = messages(editor / 'translations' / f'scrivano_{language}.ts')
    for key in wanted:
        translation = have.get(key)
        if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished') or not translation.text:
            problems.append(f'{language}: {key[0]} "{key[1]}" has no translation')
            continue
        if places(translation.text) != places(key[1]):
            problems.append(f'{language}: {key[0]} "{key[1]}" loses a place: "{translation.text}"')
        if translation.text.replace('&', '') == key[1] and key[1] not in same.get(language, ()):
            problems.append(f'{language}: {key[0]} "{key[1]}" is still in English')
for p in problems:
    print('FAIL:', p)
print(f'{len(wanted)} texts checked in 4 languages' if not problems else f'{len(problems)} problems')
sys.exit(1 if problems else 0)
