#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Typing lost to a kill: types steadily into the real window, kills it with
SIGKILL at a random moment, and reads the recovery copy the program left, as
the next start would. Prints each run and the median and longest time of
typing lost, in seconds. Run it through bench/recovery.sh.
"""
import argparse
import glob
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

KEYS = 'abcdefghijklmnopqrstuvwxyz'


def window_of(pid, title, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(pid), '--name', title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.1)
    raise RuntimeError('no Corvane window')


def copy_text(state):
    """The text of the only recovery copy, or None when there is none."""
    copies = glob.glob(os.path.join(state, 'corvane', 'recovery', '*.copy'))
    if not copies:
        return None
    if len(copies) > 1:
        raise RuntimeError('more than one copy: %s' % copies)
    data = open(copies[0], 'rb').read()
    head, _, text = data.partition(b'\n\n')
    length = int([line for line in head.split(b'\n') if line.startswith(b'length=')][0][7:])
    if len(text) != length:
        raise RuntimeError('damaged copy')
    return text.decode()


def one_run(program, rate, seconds, mib):
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ)
        for name in ('config', 'state', 'runtime'):
            os.makedirs(os.path.join(work, name), mode=0o700)
        env.update(XDG_CONFIG_HOME=os.path.join(work, 'config'), XDG_STATE_HOME=os.path.join(work, 'state'),
                   XDG_RUNTIME_DIR=os.path.join(work, 'runtime'), QTWEBENGINE_DISABLE_SANDBOX='1')
        page = ''
        command = [program]
        if mib:
            # Typed before a page of that size: the caret starts at its top.
            line = '<p>line of text</p>\n'
            page = line * (mib * 1048576 // len(line))
            with open(os.path.join(work, 'page.html'), 'w') as f:
                f.write(page)
            command.append(os.path.join(work, 'page.html'))
        child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = window_of(child.pid, 'page.html' if mib else 'Corvane')
            subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
            time.sleep(1.0)  # the window settles; the editor has the focus
            typed = []  # the moment each key was sent
            start = time.monotonic()
            kill_at = start + seconds
            while True:
                due = start + len(typed) / rate
                if due >= kill_at:
                    break
                time.sleep(max(0.0, due - time.monotonic()))
                subprocess.run(['xdotool', 'key', KEYS[len(typed) % len(KEYS)]], check=True)
                typed.append(time.monotonic())
            time.sleep(max(0.0, kill_at - time.monotonic()))
            killed = time.monotonic()
            child.send_signal(signal.SIGKILL)
            child.wait()
        finally:
            if child.poll() is None:
                child.kill()
                child.wait()
        text = copy_text(os.path.join(work, 'state')) or page
        if not text.endswith(page):
            raise RuntimeError('the copy lost the page')
        text = text[:len(text) - len(page)]
        sent = ''.join(KEYS[i % len(KEYS)] for i in range(len(typed)))
        if not sent.startswith(text):
            raise RuntimeError('the copy is not what was typed: %r' % text[:80])
        kept = len(text)
        # The typing lost: from the first key the copy lacks to the kill.
        lost = killed - typed[kept] if kept < len(typed) else 0.0
        return len(typed), kept, lost


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--corvane', required=True)
    ap.add_argument('--runs', type=int, default=20)
    ap.add_argument('--rate', type=float, default=10.0, help='keys a second')
    ap.add_argument('--shortest', type=float, default=2.0, help='typing before the kill, seconds')
    ap.add_argument('--longest', type=float, default=12.0)
    ap.add_argument('--seed', type=int, default=None)
    ap.add_argument('--mib', type=int, default=0, help='type at the top of a page of this size')
    args = ap.parse_args()
    rnd = random.Random(args.seed)
    losses = []
    for run in range(1, args.runs + 1):
        seconds = rnd.uniform(args.shortest, args.longest)
        typed, kept, lost = one_run(args.corvane, args.rate, seconds, args.mib)
        losses.append(lost)
        print('run %2d: killed after %5.2f s of typing, %3d keys typed, %3d kept, %.2f s lost'
              % (run, seconds, typed, kept, lost), flush=True)
    print('typing_lost_median_s %.2f s' % statistics.median(losses))
    print('typing_lost_max_s %.2f s' % max(losses))
    print('runs %d' % len(losses))
    return 0 if max(losses) <= 2.0 else 1


if __name__ == '__main__':
    sys.exit(main())
