#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Many files on the command line: Corvane (documents in tabs) beside Geany.

Each program is started with the same files under one X server and timed from
launch until its main window is mapped, and until the window's title names
the last file (all of them open). Prints medians and ratios. Run it through
bench/manyfiles.sh.
"""
import argparse
import os
import select
import shutil
import statistics
import subprocess
import tempfile
import time

from Xlib import X, display


class Session:
    def __init__(self, disp):
        self.disp = disp
        self.root = disp.screen().root
        self.names = [disp.intern_atom('_NET_WM_NAME'), disp.intern_atom('WM_NAME')]

    def title(self, win):
        for atom in self.names:
            try:
                prop = win.get_full_property(atom, X.AnyPropertyType)
            except Exception:
                return ''
            if prop and prop.value:
                v = prop.value
                return v.decode('utf-8', 'replace') if isinstance(v, bytes) else str(v)
        return ''

    def run(self, argv, last, env, timeout=300.0):
        """Seconds to the first mapped window and to the title naming last."""
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.disp.sync()
        while self.disp.pending_events():
            self.disp.next_event()
        start = time.perf_counter()
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped_at = None
        mapped = set()
        try:
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                if proc.poll() is not None:
                    raise RuntimeError('program ended early with %s' % proc.returncode)
                while self.disp.pending_events():
                    ev = self.disp.next_event()
                    if ev.type == X.CreateNotify:
                        ev.window.change_attributes(event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
                    elif ev.type == X.MapNotify:
                        mapped.add(ev.window.id)
                        if mapped_at is None:
                            mapped_at = time.perf_counter() - start
                    if ev.type in (X.MapNotify, X.PropertyNotify) and ev.window.id in mapped:
                        if last in self.title(ev.window):
                            return mapped_at, time.perf_counter() - start
                select.select([self.disp.fileno()], [], [], 0.002)
            raise RuntimeError('no window titled %r' % last)
        finally:
            proc.kill()
            proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--corvane', required=True)
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('files', nargs='+')
    args = ap.parse_args()
    session = Session(display.Display())
    last = os.path.basename(args.files[-1])

    def corvane(cfg):
        os.makedirs(os.path.join(cfg, 'Talvoren'), exist_ok=True)
        with open(os.path.join(cfg, 'Talvoren', 'Corvane.conf'), 'w') as conf:
            conf.write('[MainInterface]\nDocumentTabs=true\n')
        return [args.corvane] + args.files

    programs = {
        'corvane': corvane,
        'geany': lambda cfg: ['geany', '-i', '-c', cfg] + args.files,
    }
    results = {}
    for run in range(args.runs):
        # Each order every other run: the second start finds the machine in another state.
        order = list(programs.items())
        if run % 2:
            order.reverse()
        for prog, make in order:
            cfg = tempfile.mkdtemp(prefix='bench-cfg-')
            env = dict(os.environ, XDG_CONFIG_HOME=cfg, HOME=cfg, XDG_STATE_HOME=os.path.join(cfg, 'state'))
            try:
                results.setdefault(prog, []).append(session.run(make(cfg), last, env))
            finally:
                shutil.rmtree(cfg, ignore_errors=True)

    def med(prog, i):
        return statistics.median(r[i] for r in results[prog])

    print('files: %d, runs: %d' % (len(args.files), args.runs))
    print('%-8s %12s %14s' % ('', 'window (s)', 'all open (s)'))
    for prog in programs:
        print('%-8s %12.3f %14.3f' % (prog, med(prog, 0), med(prog, 1)))
    print('ratio window shown corvane/geany: %.2f' % (med('corvane', 0) / med('geany', 0)))
    print('ratio all open     corvane/geany: %.2f  (goal <= 1)' % (med('corvane', 1) / med('geany', 1)))


if __name__ == '__main__':
    main()
