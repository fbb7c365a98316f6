#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and large-file open, Corvane beside Geany, under one X server.

Times each program from launch until its main window is mapped (and, when a
file is given, until the window's title names the file), and until it has
settled: the last moment its CPU time (all threads, /proc/PID/stat) grew before
0.5 s without growth. Reads the process's resident memory once settled and its
peak so far. Prints medians and ratios; gedit and mousepad start with no file
only.
Run it through bench/startup.sh, which provides the X server and the files.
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


def wait_for_window(disp, proc, title_part, timeout=120.0):
    root = disp.screen().root
    deadline = time.monotonic() + timeout
    watched = set()
    mapped = set()
    name_atoms = [disp.intern_atom('_NET_WM_NAME'), disp.intern_atom('WM_NAME')]
    utf8 = disp.intern_atom('UTF8_STRING')

    def title(win):
        for atom in name_atoms:
            try:
                prop = win.get_full_property(atom, X.AnyPropertyType)
            except Exception:
                return ''
            if prop and prop.value:
                v = prop.value
                return v.decode('utf-8', 'replace') if isinstance(v, bytes) else str(v)
        return ''

    def done(win):
        return win.id in mapped and title_part in title(win)

    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise RuntimeError('program ended early with %s' % proc.returncode)
        while disp.pending_events():
            ev = disp.next_event()
            if ev.type == X.CreateNotify:
                ev.window.change_attributes(event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
                watched.add(ev.window.id)
            elif ev.type == X.MapNotify:
                mapped.add(ev.window.id)
                if done(ev.window):
                    return
            elif ev.type == X.PropertyNotify and ev.window.id in mapped:
                if done(ev.window):
                    return
        select.select([disp.fileno()], [], [], 0.005)
    raise RuntimeError('no window titled %r' % title_part)


def memory_kib(pid):
    """Resident memory now and at its peak (VmRSS, VmHWM)."""
    found = {}
    with open('/proc/%d/status' % pid) as f:
        for line in f:
            key = line.split(':')[0]
            if key in ('VmRSS', 'VmHWM'):
                found[key] = int(line.split()[1])
    return found.get('VmRSS', 0), found.get('VmHWM', 0)


def cpu_ticks(pid):
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def wait_settled(proc, start, quiet=0.5, timeout=20.0):
    """Seconds from start to the last growth of the CPU time before `quiet` s without any."""
    last = cpu_ticks(proc.pid)
    changed = time.perf_counter()
    while time.perf_counter() - changed < quiet:
        if time.perf_counter() - start > timeout:
            raise RuntimeError('never settled')
        time.sleep(0.005)
        now = cpu_ticks(proc.pid)
        if now != last:
            last, changed = now, time.perf_counter()
    return changed - start


def run_once(disp, argv, title_part, env):
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_window(disp, proc, title_part)
        elapsed = time.perf_counter() - start
        settled = max(elapsed, wait_settled(proc, start))
        rss, peak = memory_kib(proc.pid)
    finally:
        proc.kill()
        proc.wait()
    return elapsed, rss, peak, settled


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--corvane', required=True)
    ap.add_argument('--file', required=True)
    ap.add_argument('--runs', type=int, default=5)
    args = ap.parse_args()
    disp = display.Display()
    name = os.path.basename(args.file)
    size_mib = os.path.getsize(args.file) / 1048576

    def with_tabs(cfg, f):
        # The same program with "Documents in Tabs" on, as its settings say.
        os.makedirs(os.path.join(cfg, 'Talvoren'), exist_ok=True)
        with open(os.path.join(cfg, 'Talvoren', 'Corvane.conf'), 'w') as conf:
            conf.write('[MainInterface]\nDocumentTabs=true\n')
        return [args.corvane] + ([f] if f else [])

    programs = {
        'corvane': lambda cfg, f: [args.corvane] + ([f] if f else []),
        'tabs': with_tabs,
        'geany': lambda cfg, f: ['geany', '-i', '-c', cfg] + ([f] if f else []),
        'gedit': lambda cfg, f: ['gedit', '--standalone'],
        'mousepad': lambda cfg, f: ['mousepad'],
    }
    titles = {'corvane': ('Corvane', name), 'tabs': ('Corvane', name), 'geany': ('Geany', name),
              'gedit': ('gedit', None), 'mousepad': ('Mousepad', None)}
    results = {}
    for run in range(args.runs):
        # Each order every other run: the program started second after another
        # finds the machine in another state.
        order = list(programs.items())
        if run % 2:
            order[0], order[1] = order[1], order[0]
        for prog, make in order:
            for scenario, f in (('start', None), ('open', args.file)):
                if f and titles[prog][1] is None:
                    continue
                cfg = tempfile.mkdtemp(prefix='bench-cfg-')
                env = dict(os.environ, XDG_CONFIG_HOME=cfg, HOME=cfg)
                try:
                    measured = run_once(disp, make(cfg, f), titles[prog][0 if f is None else 1], env)
                finally:
                    shutil.rmtree(cfg, ignore_errors=True)
                results.setdefault((prog, scenario), []).append(measured)

    def med(prog, scenario, i):
        return statistics.median(r[i] for r in results[(prog, scenario)])

    print('runs: %d, file: %s (%.1f MiB)' % (args.runs, name, size_mib))
    print('%-9s %10s %10s %10s %10s %10s %10s %10s' % ('', 'start (s)', 'settled', 'spread', 'RSS MiB',
                                                      'open (s)', 'settled', 'open extra MiB'))
    for prog in programs:
        starts = [r[3] for r in results[(prog, 'start')]]
        line = '%-9s %10.3f %10.3f %10s %10.1f' % (prog, med(prog, 'start', 0), med(prog, 'start', 3),
                                                  '%.3f-%.3f' % (min(starts), max(starts)),
                                                  med(prog, 'start', 1) / 1024)
        if (prog, 'open') in results:
            extra = (med(prog, 'open', 1) - med(prog, 'start', 1)) / 1024
            line += ' %10.3f %10.3f %10.1f' % (med(prog, 'open', 0), med(prog, 'open', 3), extra)
        print(line)
    for peer in ('gedit', 'mousepad', 'geany'):
        print('ratio corvane/%-8s  mapped %.2f  settled %.2f  RSS %.2f' % (
            peer, med('corvane', 'start', 0) / med(peer, 'start', 0),
            med('corvane', 'start', 3) / med(peer, 'start', 3),
            med('corvane', 'start', 1) / med(peer, 'start', 1)))
    print('ratio with the file, corvane/geany: mapped %.2f  settled %.2f  peak RSS %.2f' % (
        med('corvane', 'open', 0) / med('geany', 'open', 0), med('corvane', 'open', 3) / med('geany', 'open', 3),
        med('corvane', 'open', 2) / med('geany', 'open', 2)))
    cs, gs = med('corvane', 'start', 0), med('geany', 'start', 0)
    co, go = med('corvane', 'open', 0), med('geany', 'open', 0)
    cextra = (med('corvane', 'open', 1) - med('corvane', 'start', 1)) / 1024
    print('ratio start-up   corvane/geany: %.2f  (goal <= 1)' % (cs / gs))
    print('ratio start RSS  corvane/geany: %.2f' % (med('corvane', 'start', 1) / med('geany', 'start', 1)))
    print('ratio peak RSS with the file open, corvane/geany: %.2f  (goal <= 1)'
          % (med('corvane', 'open', 2) / med('geany', 'open', 2)))
    print('ratio open file  corvane/geany: %.2f  (goal < 2)' % (co / go))
    print('extra memory / file size (corvane): %.2f  (goal < 3)' % (cextra / size_mib))
    print('ratio start-up with documents in tabs / without: %.2f, with the file open: %.2f  (goal 1)'
          % (med('tabs', 'start', 0) / cs, med('tabs', 'open', 0) / co))


if __name__ == '__main__':
    main()
