#!/usr/bin/env python3
"""Checks every text of the game against the voice that reads it.

    heard.py BUILD [folder ...]        (default: episode1 episode2 episode3 common)

Every text of the sources (gametexts.py) is shaped as the game shapes it
(BUILD/tools/speech/spokentext) and its words are given to the real
`espeak-ng -v ru -q -x --ipa`, which prints what it would say. Fails when

- a Russian word is said with more or fewer syllables than it has vowels:
  the voice spells it letter by letter ("к" as "ка", "Рррр" as "эр-эр-эр"),
  unless it is a shortening in capitals without a vowel (КПД), spelled as meant;
- a word in Latin letters is not said by the English voice, or is spelled;
- a row of the table of spoken forms is not heard as its "heard" column says:
  as many syllables as it has vowels, the stress on each marked vowel (an
  acute accent or ё); or no text of the game uses the row.

Exit 77 when espeak-ng or its Russian voice is not installed."""
import json
import pathlib
import re
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import gametexts  # noqa: E402

VOICE = ['espeak-ng', '-v', 'ru', '-q', '-x', '--ipa']
IPA_VOWELS = set('aɑɐəʌeɛiɪɨɵoɔuʊyæœøɜɞʉɒ')
VOWELS = set('аеёиоуыэюяАЕЁИОУЫЭЮЯ')
ACUTE = '\u0301'
CYRILLIC_WORD = re.compile(r'[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*')
LATIN_WORD = re.compile(r'(?<![A-Za-z])[A-Za-z]+(?![A-Za-z])')
PHONEMES = re.compile(r'\[\[.*?\]\]')


def said(lines):
    """The voice's phonemes for each line, in one run: every line is a
    clause of its own, so the voice prints one line for each."""
    asked = [line for line in lines if line.strip()]
    text = ''.join(line + ' .\n' for line in asked)
    out = subprocess.run(VOICE, input=text, capture_output=True, text=True, check=True).stdout
    result = iter(o.strip() for o in out.split('\n') if o.strip())
    answers = [next(result, None) if line.strip() else '' for line in lines]
    if None in answers or next(result, None) is not None:
        raise SystemExit('heard.py: the voice gave more or fewer lines than it was asked')
    return answers


def syllables(ipa):
    """Vowels heard, and which of them carry the main stress."""
    ipa = re.sub(r'\([a-z]+\)', '', ipa).replace('ɪ^', '')
    count, stressed, marked = 0, set(), False
    for c in ipa:
        if c == 'ˈ':
            marked = True
        elif c in IPA_VOWELS:
            if marked:
                stressed.add(count)
            marked = False
            count += 1
        elif c in 'ˌ -':
            marked = False
    return count, stressed


def written(heard):
    """Vowels of a form written in letters, and which are marked as stressed."""
    count, stressed = 0, set()
    for i, c in enumerate(heard):
        if c in VOWELS:
            if c in 'ёЁ' or heard[i + 1:i + 2] == ACUTE:
                stressed.add(count)
            count += 1
    return count, stressed


def spoken_forms(build, texts, *options):
    tool = pathlib.Path(build) / 'tools' / 'speech' / 'spokentext'
    out = subprocess.run([str(tool), *options], input=json.dumps(texts, ensure_ascii=False),
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def main():
    if not shutil.which('espeak-ng') or subprocess.run(['espeak-ng', '-v', 'ru', '-q', 'да']).returncode != 0:
        print('skipped: espeak-ng with its Russian voice is not installed')
        return 77
    build = sys.argv[1]
    top = pathlib.Path(__file__).resolve().parents[2]
    folders = [str(top / f) for f in (sys.argv[2:] or ['episode1', 'episode2', 'episode3', 'common'])]
    shown = list(gametexts.texts(folders))
    spoken = spoken_forms(build, shown)
    faults = []

    # Each word once, on its own; a lone letter with the word after it, as it is said.
    words, pairs = set(), set()
    for text in spoken:
        plain = PHONEMES.sub(' ', text)
        found = CYRILLIC_WORD.findall(plain)
        words.update(w for w in found if len(w) > 1 or '-' in w)
        # A lone letter is said with the words after it, up to one of two letters or more.
        for m in re.finditer(r'(?<![А-Яа-яЁё-])[А-Яа-яЁё](?![А-Яа-яЁё-])(?:\s+[А-Яа-яЁё](?![А-Яа-яЁё-]))*(?:\s+[А-Яа-яЁё]{2,})?', plain):
            (pairs if ' ' in m.group(0).strip() else words).add(re.sub(r'\s+', ' ', m.group(0)))
        words.update(LATIN_WORD.findall(plain))
    words, pairs = sorted(words), sorted(pairs)
    spelled = []
    for word, ipa in zip(words + pairs, said(words + pairs)):
        if LATIN_WORD.fullmatch(word):
            if '(en)' not in ipa:
                faults.append(f'{word}: not said by the English voice: {ipa}')
            elif len(word) > 1 and ipa.count('ˈ') > 1 and 2 * ipa.count('ˈ') >= len(word):
                faults.append(f'{word}: spelled letter by letter: {ipa}')
            continue
        vowels, _ = written(word)
        heard, _ = syllables(ipa)
        if vowels == 0 and word == word.upper():
            spelled.append(word)
        elif heard != vowels:
            faults.append(f'{word}: {vowels} syllables written, {heard} said: {ipa}')

    rows = spoken_forms(build, [], '--table')
    lowered = [t.lower() for t in gametexts.literals(folders)]
    for row, ipa in zip(rows, said([r['spoken'] for r in rows])):
        want, stress = written(row['heard'])
        got, stressed = syllables(ipa)
        if got != want or not stress <= stressed:
            faults.append(f"row {row['shown']!r}: meant {row['heard']!r}, said {ipa}")
        key = re.escape(row['shown'].lower())
        if not any(re.search(rf'(?<![\w]){key}(?![\w])', t) for t in lowered):
            faults.append(f"row {row['shown']!r}: no text of the game has it")

    for fault in faults:
        print(fault)
    print(f'{len(shown)} texts, {len(words)} words and {len(pairs)} lone letters heard, '
          f'{len(rows)} rows of spoken forms; spelled as meant: {" ".join(spelled) or "none"}; '
          f'{len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
