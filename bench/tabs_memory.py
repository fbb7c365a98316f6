#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The memory a set of files adds once open in tabs: Corvane beside Geany.

Each program is started with no file and with all of them, under one X
server; memory is read once the window's title names the last file. Prints
medians and the ratio. Run it through bench/tabs.sh.
"""
import argparse
import os
import shutil
import statistics
import tempfile

from Xlib import display

from startup import run_once


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--corvane', required=True)
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('files', nargs='+')
    args = ap.parse_args()
    disp = display.Display()
    last = os.path.basename(args.files[-1])
    text_mib = sum(os.path.getsize(f) for f in args.files) / 1048576

    def corvane(cfg, files):
        os.makedirs(os.path.join(cfg, 'Talvoren'), exist_ok=True)
        with open(os.path.join(cfg, 'Talvoren', 'Corvane.conf'), 'w') as conf:
            conf.write('[MainInterface]\nDocumentTabs=true\n')
        return [args.corvane] + files

    programs = {
        'corvane': (corvane, 'Corvane'),
        'geany': (lambda cfg, files: ['geany', '-i', '-c', cfg] + files, 'Geany'),
    }
    added = {}
    for _ in range(args.runs):
        for prog, (make, empty_title) in programs.items():
            rss = {}
            for scenario, files, title in (('none', [], empty_title), ('all', args.files, last)):
                cfg = tempfile.mkdtemp(prefix='bench-cfg-')
                env = dict(os.environ, XDG_CONFIG_HOME=cfg, HOME=cfg)
                try:
                    rss[scenario] = run_once(disp, make(cfg, files), title, env)[1]
                finally:
                    shutil.rmtree(cfg, ignore_errors=True)
            added.setdefault(prog, []).append((rss['all'] - rss['none']) / 1024)

    print('files: %d, text: %.1f MiB, runs: %d' % (len(args.files), text_mib, args.runs))
    for prog in programs:
        print('%-8s memory added by the files: %.1f MiB (%.2f x the text)'
              % (prog, statistics.median(added[prog]), statistics.median(added[prog]) / text_mib))
    print('ratio memory added corvane/geany: %.2f'
          % (statistics.median(added['corvane']) / statistics.median(added['geany'])))


if __name__ == '__main__':
    main()
