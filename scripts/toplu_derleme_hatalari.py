#!/usr/bin/env python3
# Reads a ninja -k 0 log of a batched (unity) build; prints the .cpp files (relative to root) whose
# inclusion into a batch failed.
import re, sys, os
root = sys.argv[2]
lines = open(sys.argv[1], errors='replace').read().splitlines()
bad = set()
chain = []
last = None
for l in lines:
    m = re.match(r'^(?:In file included from|\s+from) (.+?):\d+[:,]', l)
    if m:
        if l.startswith('In file included'):
            chain = []
        chain.append(m.group(1))
        continue
    if l.startswith('FAILED:'):
        chain = []
        last = None
        continue
    m = re.match(r'^(.+?):\d+:\d+: (error|note|warning):', l)
    if m and m.group(2) != 'error':
        chain = []
    if m and m.group(2) == 'error':
        f = m.group(1)
        seq = [f] + chain  # innermost first
        cpp = f if f.endswith('.cpp') else None
        for i, x in enumerate(seq if cpp is None else []):
            if ('unity_' in x or '/toplu/toplu_' in x) and i > 0 and seq[i - 1].endswith('.cpp'):
                cpp = seq[i - 1]
                break
        if cpp is None:
            cpp = last
        last = cpp
        chain = []
        if cpp:
            p = os.path.normpath(os.path.join(os.path.dirname(sys.argv[1]), cpp)) if not cpp.startswith('/') else cpp
            bad.add(os.path.relpath(os.path.realpath(cpp if cpp.startswith('/') else os.path.join(root, 'build', cpp)), root))
for b in sorted(bad):
    print(b)
