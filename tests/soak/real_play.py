#!/usr/bin/env python3
"""Random play of the real programs under an X server (real.sh starts it).

    real_play.py GAME_COPY SECONDS RUN_FOLDER XPING SEED

Zari, Zelvo and Trindle get a third of the time each, in that order, each
started from the copy of the game folder. Whatever program of the copy is
running gets the clicks: a hand-over (a load that starts the other episode)
is followed; a program that ends cleanly is started again for the rest of its
turn. This script adopts every program the copy starts (it is their
subreaper), so a crash of a program started by another is seen too.

Faults: a crash or a non-zero exit; a Qt warning, critical or fatal line in a
log; a window that stops answering _NET_WM_PING for 5 s; a peak memory (VmHWM)
that grows more than 16 MB past its peak in the first minute after start-up
(or the first half of a shorter turn). The last line is "N actions, F faults".
"""
import ctypes
import os
import random
import re
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
PING_LIMIT_MS = 5000
GROWTH_LIMIT_KB = 16 * 1024
QT_PROBLEM = re.compile(r"^(warning|critical|fatal): ", re.M)

copy, seconds, run, xping, seed = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5])
rng = random.Random(seed)
faults = []
actions = 0


def fault(text):
    print("FAULT: " + text, flush=True)
    faults.append(text)


def copy_pids():
    """The processes running a program of the copy, oldest first."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink(f"/proc/{entry}/exe")
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat.rsplit(")", 1)[1].split()
        if exe.startswith(copy + "/") and fields[0] != "Z":
            found.append((int(fields[19]), int(entry), os.path.basename(exe)))
    return [(pid, name) for _, pid, name in sorted(found)]


def peak_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def xdotool(*args, timeout=10):
    try:
        r = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=timeout)
        return r.stdout
    except subprocess.TimeoutExpired:
        return ""


def windows(pid):
    """Visible windows of the program, bottom to top (no window manager: the
    last mapped lies on top)."""
    return [int(w) for w in xdotool("search", "--onlyvisible", "--pid", pid).split()]


sizes = {}


def geometry(pid, window):
    """The window's size, asked once: the game's windows keep theirs (a new
    size comes with a new process, which may get the same window numbers)."""
    key = (pid, window)
    if key not in sizes:
        out = xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        try:
            sizes[key] = int(values["WIDTH"]), int(values["HEIGHT"])
        except (KeyError, ValueError):
            return None
    return sizes[key]


class Watched:
    """One process of the copy: its log's read position, its memory, its pings."""

    def __init__(self, pid, name, started):
        self.pid, self.name, self.started = pid, name, started
        self.first_peak = None
        self.answering = set()   # windows that answered a ping once
        self.up = None           # when it first answered: its start-up is over


def reap(watched):
    """Collects every ended program (ours and adopted ones) and judges its end."""
    while True:
        try:
            pid, status = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return
        w = watched.pop(pid, None)
        name = w.name if w else f"process {pid}"
        if pid in killed:
            continue
        if os.WIFSIGNALED(status):
            fault(f"{name} ended by signal {os.WTERMSIG(status)}")
        elif os.WEXITSTATUS(status) != 0:
            fault(f"{name} ended with exit code {os.WEXITSTATUS(status)}")
        else:
            print(f"{name} ended by itself", flush=True)
        if w:
            judge_memory(w, None)


def judge_memory(w, peak):
    if w.first_peak is None or peak is None:
        return
    grown = peak - w.first_peak
    print(f"{w.name} (pid {w.pid}): peak {peak // 1024} MB, {grown / 1024:.1f} MB past its early peak", flush=True)
    if grown > GROWTH_LIMIT_KB:
        fault(f"{w.name} grew {grown // 1024} MB past its early peak")


log_seen = {}


def read_logs():
    """New lines of every log: Qt's problems, and how many boxes opened."""
    boxes = 0
    for name in os.listdir(run):
        if not name.endswith(".log"):
            continue
        path = os.path.join(run, name)
        with open(path, encoding="utf-8", errors="replace") as f:
            f.seek(log_seen.get(path, 0))
            text = f.read()
            log_seen[path] = f.tell()
        for m in QT_PROBLEM.finditer(text):
            line = text[m.start():].split("\n", 1)[0]
            fault(f"{name}: {line}")
        boxes += text.count("message box: ")
    return boxes


KEYS = ["Return", "Escape", "space", "s", "m", "S", "Left", "Right", "Up", "Down", "Tab", "Pause",
        "a", "1", "F1", "BackSpace", "shift+ctrl+alt+c", "alt+i", "ctrl+s"]


def act(pid, window):
    """One thing a restless child does to a window."""
    global actions
    size = geometry(pid, window)
    if size is None:
        return
    width, height = size
    roll = rng.random()
    if roll < 0.7:
        button = rng.choices([1, 3, 2], weights=[6, 2, 2])[0]
        x, y = rng.randrange(max(width, 1)), rng.randrange(max(height, 1))
        xdotool("mousemove", "--window", window, x, y, "click", button)
    elif roll < 0.85:
        xdotool("mousemove", "--window", window, rng.randrange(max(width, 1)), rng.randrange(max(height, 1)))
    else:
        # Without a window manager nothing takes the focus: it is given.
        xdotool("windowfocus", window, "key", rng.choice(KEYS))
    actions += 1


def ping(w, window):
    try:
        r = subprocess.run([xping, str(window), str(PING_LIMIT_MS)], capture_output=True, text=True,
                           timeout=PING_LIMIT_MS / 1000 + 10)
    except subprocess.TimeoutExpired:
        fault(f"{w.name}: xping itself hung")
        return
    if os.environ.get("LIMBASTO_REAL_VERBOSE"):
        print(f"ping {w.name} 0x{window:x}: {r.returncode} {r.stdout.strip()}", flush=True)
    # A window is judged once it has answered: the loader, by design, answers
    # nothing while the program builds its windows behind it.
    if r.returncode == 0:
        w.answering.add(window)
        if w.up is None:
            w.up = time.monotonic()
    elif r.returncode == 1 and window in w.answering:
        fault(f"{w.name}: window 0x{window:x} did not answer a ping for {PING_LIMIT_MS // 1000} s")


killed = set()


def end_all(watched):
    for pid, _ in copy_pids():
        w = watched.get(pid)
        if w:
            judge_memory(w, peak_kb(pid))
        killed.add(pid)
        os.kill(pid, signal.SIGKILL)
    time.sleep(0.3)
    reap(watched)


def main():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    programs = [("Zari", os.path.join(copy, "Zari")), ("Zelvo", os.path.join(copy, "Exes", "Zelvo")),
                ("Trindle", os.path.join(copy, "Exes", "Trindle"))]
    turn = seconds / len(programs)
    early = min(60.0, turn / 2)
    watched = {}
    boxes_closed = 0
    for name, path in programs:
        end = time.monotonic() + turn
        starts = 0
        last_ping = 0.0
        print(f"{name}: {turn:.0f} s", flush=True)
        while time.monotonic() < end:
            reap(watched)
            running = copy_pids()
            if not running:
                starts += 1
                log = open(os.path.join(run, f"{name}-{starts}.log"), "w")
                child = subprocess.Popen([path], cwd="/", stdout=log, stderr=subprocess.STDOUT)
                log.close()
                watched[child.pid] = Watched(child.pid, name, time.monotonic())
                time.sleep(3)   # its loader, then its first window
                continue
            now = time.monotonic()
            for pid, exe in running:
                if pid not in watched:
                    print(f"following {exe} (pid {pid})", flush=True)
                    watched[pid] = Watched(pid, exe, now)
                w = watched[pid]
                if w.first_peak is None and w.up is not None and now - w.up >= early:
                    w.first_peak = peak_kb(pid)
            pid, exe = running[-1]
            w = watched[pid]
            shown = windows(pid)
            opened = read_logs()
            if not shown:
                time.sleep(0.2)
                continue
            top = shown[-1]
            if opened:
                # Every message box is closed as it appears: Escape on the top window.
                time.sleep(0.2)
                xdotool("windowfocus", top, "key", "Escape")
                boxes_closed += opened
                continue
            if now - last_ping >= 1.0:
                last_ping = now
                ping(w, top)
            act(pid, rng.choice(shown) if rng.random() < 0.3 else top)
            time.sleep(rng.uniform(0.02, 0.4))
        end_all(watched)
        read_logs()
        print(f"{name}: started {starts} times", flush=True)
    print(f"{boxes_closed} message boxes closed", flush=True)
    print(f"{actions} actions, {len(faults)} faults", flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
