#!/usr/bin/env python3
"""The texts a program shows, read from its sources: every C++ string literal
run (adjacent literals joined, as the compiler joins them) that holds a
Cyrillic letter. One text per JSON string on standard output.

    gametexts.py episode1 [episode2 ... common]     (each folder with its subfolders)
"""
import json
import pathlib
import re
import sys

ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', "'": "'", '\\': '\\', '0': '\0'}
CYRILLIC = re.compile('[\u0400-\u04FF]')


def literal_runs(source):
    """Yields the joined value of each run of adjacent string literals."""
    i, n = 0, len(source)
    run, in_run = [], False
    while i < n:
        c = source[i]
        if source.startswith('//', i):
            i = source.find('\n', i)
            i = n if i < 0 else i
            continue
        if source.startswith('/*', i):
            i = source.find('*/', i + 2)
            i = n if i < 0 else i + 2
            continue
        if c == "'":
            # a character literal: skip it whole, so '"' is not a string
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == '\\' else 1
            i = j + 1
            continue
        if c == '"':
            j, value = i + 1, []
            while j < n and source[j] != '"':
                if source[j] == '\\' and j + 1 < n:
                    value.append(ESCAPES.get(source[j + 1], '\\' + source[j + 1]))
                    j += 2
                else:
                    value.append(source[j])
                    j += 1
            run.append(''.join(value))
            in_run = True
            i = j + 1
            continue
        if c.isspace() or (in_run and source.startswith('u8', i) and source[i + 2:i + 3] == '"'):
            i += 2 if not c.isspace() else 1
            continue
        if in_run:
            yield ''.join(run)
            run, in_run = [], False
        i += 1
    if in_run:
        yield ''.join(run)


# The voice's own tables of letters and words are not texts the game shows.
NOT_SHOWN = ('speech',)


def sources(folders):
    for folder in folders:
        for path in sorted(pathlib.Path(folder).glob('**/*.cpp')):
            if not NOT_SHOWN or path.parent.name not in NOT_SHOWN:
                yield path


def literals(folders):
    """Every string literal run of the folders' sources, Cyrillic or not."""
    for path in sources(folders):
        yield from literal_runs(path.read_text(encoding='utf-8'))


def texts(folders):
    seen = set()
    for text in literals(folders):
        if CYRILLIC.search(text) and text not in seen:
            seen.add(text)
            yield text


if __name__ == '__main__':
    json.dump(list(texts(sys.argv[1:])), sys.stdout, ensure_ascii=False, indent=0)
    print()
