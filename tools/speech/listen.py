#!/usr/bin/env python3
"""Hears the game's texts as the Russian voice of espeak-ng says them.

    listen.py BUILD [--wav DIR] [episode1 episode2 episode3]

Every text of the episodes' sources (gametexts.py) is shaped as the game
shapes it (BUILD/tools/speech/spokentext) and given to `espeak-ng -v ru`.
Written out, per text: the text as shown, as given to the voice, and the
voice's phonemes with stress. Listed after: the words the voice reads in
English or letter by letter, and every word it does not know and so stresses
by rule, for a reader to check. With --wav, the first lines of each episode
are rendered to DIR and measured with `sox stat` (length, loudness)."""
import argparse
import json
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import gametexts  # noqa: E402

VOICE = ['espeak-ng', '-v', 'ru']


def espeak(lines, *options):
    """Phonemes of each line, one line each: a text's own line breaks are
    joined first, as the voice joins them."""
    joined = '\n'.join(re.sub(r'\s*\n\s*', ' ', line) + ' .' for line in lines)
    out = subprocess.run(VOICE + ['-q'] + list(options), input=joined, capture_output=True, text=True, check=True).stdout
    return out


SENTINEL = 'щщщщ'   # no vowel: spelled, so its phonemes are found nowhere else


def phonemes(texts):
    """Phonemes of each text, in one run of the voice: texts are parted by a
    word the voice spells, each on a line of its own."""
    mark = espeak([SENTINEL], '-x', '--ipa').strip()
    out = espeak([x for t in texts for x in (t, SENTINEL)], '-x', '--ipa')
    parts, current = [], []
    for line in out.split('\n'):
        line = line.strip()
        if line == mark:
            parts.append(' | '.join(current))
            current = []
        elif line:
            current.append(line)
    assert len(parts) == len(texts), 'the voice merged two texts'
    return parts


def unknown_words(texts):
    """Words not in the voice's dictionary: their stress is a guess."""
    words = sorted({w.lower() for t in texts for w in re.findall(r'[А-Яа-яЁё]+', t)})
    trace = espeak([w for w in words], '-X')
    known = set(re.findall(r'^Flags:\s+(\S+)', trace, re.M))
    guessed = [w for w in words if w not in known and 'ё' not in w]
    said = espeak(guessed, '-x', '--ipa').split('\n')
    return list(zip(guessed, [s.strip() for s in said if s.strip()]))


def spoken_forms(build, texts):
    tool = pathlib.Path(build) / 'tools' / 'speech' / 'spokentext'
    out = subprocess.run([str(tool)], input=json.dumps(texts, ensure_ascii=False),
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def render(text, wav):
    subprocess.run(VOICE + ['-w', str(wav)], input=text, text=True, check=True)
    stat = subprocess.run(['sox', str(wav), '-n', 'stat'], capture_output=True, text=True).stderr
    fields = dict(re.findall(r'^(Length|RMS\s+amplitude|Maximum amplitude)[^:]*:\s+(\S+)', stat, re.M))
    return {re.sub(r'\s+', ' ', k): float(v) for k, v in fields.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('build')
    parser.add_argument('--wav')
    parser.add_argument('episodes', nargs='*', default=['episode1', 'episode2', 'episode3'])
    args = parser.parse_args()

    for episode in args.episodes:
        shown = list(gametexts.texts([episode]))
        spoken = spoken_forms(args.build, shown)
        said = phonemes(spoken)
        print(f'# {episode}: {len(shown)} texts')
        for s, g, p in zip(shown, spoken, said):
            print('shown:  ' + s.replace('\n', ' / '))
            if g != s:
                print('given:  ' + g.replace('\n', ' / '))
            print('said:   ' + p)
        print()
        print('## read in English or letter by letter')
        for g, p in zip(spoken, said):
            for word in re.findall(r'\(en\)[^(]*\(ru\)|\S*ˌ\S*ˌ\S*', p):
                print(f'{word}    in: {g[:60]!r}')
        print()
        print('## stressed by rule, not known to the voice')
        print(' '.join(f'{w}:{p}' for w, p in unknown_words(spoken)))
        print()
        if args.wav:
            folder = pathlib.Path(args.wav)
            folder.mkdir(parents=True, exist_ok=True)
            lines = [g for g in spoken if len(g) > 40][:3]
            for n, line in enumerate(lines):
                wav = folder / f'{episode}-{n + 1}.wav'
                fields = render(line, wav)
                print(f'{wav}: {fields}  {line[:60]!r}')
            print()


if __name__ == '__main__':
    main()
