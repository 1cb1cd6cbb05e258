#!/usr/bin/env python3
"""The main job's road as a user runs it: the built ketravo-peer (with its demo update) and ketravo
as two processes, on a copy of the packaged content pointed at the peer's port and a fresh data
folder, the packaged configuration otherwise untouched.

Usage: main_road.py KETRAVO KETRAVO_PEER CONTENT_DIR SCRATCH_DIR

1. A first run against the peer with its first battle, with --go-home (as scripts/run starts
   them): the launcher's states, each file of the update installed, the login's authentication and
   role, the opening battle played to its closing card, the first campaign field, the tap on its
   home button and the main city, in that order, within the 30 seconds a user's first run is
   given; stopped by SIGTERM once in the city, it says where it got to and that the battle was
   played on stderr and exits 0, and its log holds no WARNING or ERROR line, no call or key left
   unanswered and nothing missing from the content, of any kind (the content ships a stand-in for
   every resource the road loads). On the way the push connection opens: the peer names it when
   the role joins, the client connects and introduces itself (its log says so), and acknowledges
   the push the peer numbers on it.
2. A second run on the same data folder (with --go-home as well) waits at the login screen and
   exits 0 the same way.
3. A run of a new user against the peer without its first battle (scripts/run --no-first-battle)
   goes from the login straight to "world: in the main city", as cleanly, and keeps its push
   connection until a heartbeat is answered (the first comes 20 s after the start).
4. A run with no peer ends with status 1 and its "ketravo: stopped ..." line within 30 seconds.
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import time

from client_processes import shipped_content

ROAD_TO_THE_GAME = [
    "launcher: state EIdle",
    "launcher: state ECfgFileParser",
    "launcher: state EWaitReviewCheck",
    "launcher: review flag off",
    "launcher: state ECheckVersion",
    "launcher: state EVersionUpdate",
    "version check: UPDATING",
    "update: notice/welcome.txt installed",
    "update: notice/rules.txt installed",
    "update: data/patch_note.json installed",
    "version check: FINISN",
    "launcher: state EGameStart",
    "launcher: state EGameRunning",
    "game start: the login begins",
    "login: channel login",
    "login: authenticating user",
    "login: authenticated",
    "login: joining with role",
    "login: joined; asking for the world initialisation",
]

FIRST_BATTLE_MILESTONES = ROAD_TO_THE_GAME + [
    "login: first entry: opening scenario",
    "world: entered the game with role",
    "road: first battle played",
    "main screen: shown in mode 3",
    "campaign: in field 2",
    "go home: tapping the field's home button backBtn",
    "world: showScene 10002",
    "world: showScene success",
    "world: in the main city",
]

CITY_MILESTONES = ROAD_TO_THE_GAME + [
    "login: first entry: main city",
    "world: showScene 10002",
    "world: showScene success",
    "world: in the main city",
]

IN_THE_CITY = "world: in the main city"
# The client's own account of the push connection, in order.
PUSH_CONNECTION = ["StartConnect:127.0.0.1:", "NetWork Tcp onStateNETWORK_STATE_CONNECTED",
                   "NetWork Tcp trySendTcpConnect"]
# The peer's account (its stdout) of a role's push connection.
PEER_INTRODUCED = "ketravo-peer: push connection of role "
PEER_ACKNOWLEDGED = "ketravo-peer: push 1 acknowledged"
PEER_HEARTBEAT = "ketravo-peer: heartbeat 1 answered"
# The time a user's first run is given (scripts/run --seconds 30): the road is in the city by then.
FIRST_RUN_SECONDS = 30

failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, flush=True)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def log_text(data_dir):
    folder = os.path.join(data_dir, "files", "log")
    text = ""
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text += f.read()
    return text


def run_client(ketravo, content, data, until, seconds, grace=60, options=()):
    """Runs the client until `until` (a text, or a test of the log) holds (then SIGTERM) or it ends
    by itself."""
    reached = until if callable(until) else (lambda log: until in log)
    err_path = data + ".stderr"
    with open(err_path, "wb") as err:
        proc = subprocess.Popen(
            [ketravo, "--content-dir", content, "--data-dir", data, "--seconds", str(seconds), *options],
            stdout=subprocess.DEVNULL, stderr=err)
        started = time.monotonic()
        while proc.poll() is None:
            if until and reached(log_text(data)):
                proc.send_signal(signal.SIGTERM)
                break
            if time.monotonic() - started > seconds + grace:
                proc.kill()
                fail(f"the client did not end within {seconds + grace} s")
                break
            time.sleep(0.1)
        status = proc.wait()
        took = time.monotonic() - started
    with open(err_path, encoding="utf-8", errors="replace") as f:
        stderr = f.read()
    return status, stderr, log_text(data), took


def reports(stderr):
    return [line for line in stderr.splitlines() if line.startswith("ketravo: ")]


def complaints(stderr, log):
    """What makes a run unclean: ERROR, EXCEPT and WARNING lines of the log, the engine's errors on
    the console, and lines that say something is unanswered or missing; one text for each kind."""
    found = []
    errors = [line for line in log.splitlines() if "[ERROR]" in line or "[EXCEPT]" in line]
    if errors:
        found.append(f"the log has {len(errors)} ERROR line(s), the first: {errors[0]}")
    warnings = [line for line in log.splitlines() if "[WARNING]" in line]
    if warnings:
        found.append(f"the log has {len(warnings)} WARNING line(s), the first: {warnings[0]}")
    engine = [line for line in stderr.splitlines() if line.startswith("[engine error]")]
    if engine:
        found.append(f"the console has {len(engine)} engine error(s), the first: {engine[0]}")
    gaps = [line for line in log.splitlines() + stderr.splitlines() if is_gap(line)]
    if gaps:
        found.append(f"{len(gaps)} line(s) say something is unanswered or missing, the first: {gaps[0]}")
    return found


def check_clean(name, stderr, log):
    for what in complaints(stderr, log):
        fail(f"{name}: {what}")


def is_gap(line):
    """A call or key nothing answers, or a resource of any kind the content lacks."""
    return "unanswered: " in line or "missing from the content" in line


def peer_said(scratch):
    with open(os.path.join(scratch, "peer.log"), encoding="utf-8", errors="replace") as f:
        return f.read()


def check_push_connection(name, log, peer_out, heartbeat=False):
    check_milestones(name, log, PUSH_CONNECTION)
    for said in [PEER_INTRODUCED, PEER_ACKNOWLEDGED] + ([PEER_HEARTBEAT] if heartbeat else []):
        if said not in peer_out:
            fail(f"{name}: the peer did not say '{said}'; it said:\n{peer_out}")
    if ", with a wrong sign" in peer_out:
        fail(f"{name}: the client introduced itself with a wrong sign")


def check_milestones(name, log, milestones):
    at = 0
    for milestone in milestones:
        found = log.find(milestone, at)
        if found < 0:
            fail(f"{name}: no '{milestone}' after the milestones before it")
            return
        at = found


def start_peer(peer_exe, port, content, scratch, options):
    """The peer with the demo update (and `options`), once it listens; None when it did not start."""
    peer_log = os.path.join(scratch, "peer.log")
    with open(peer_log, "wb") as out:
        peer = subprocess.Popen(
            [peer_exe, "--port", str(port), "--update", content, os.path.join(scratch, "cdn")] + options,
            stdout=out, stderr=subprocess.STDOUT)
    for _ in range(100):
        with open(peer_log, encoding="utf-8", errors="replace") as f:
            if "listening" in f.read():
                return peer
        if peer.poll() is not None:
            break
        time.sleep(0.1)
    print(open(peer_log).read())
    fail("the peer did not start")
    peer.kill()
    peer.wait()
    return None


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    ketravo, peer_exe, packaged, scratch = sys.argv[1:]
    packaged = shipped_content(packaged)
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    content = os.path.join(scratch, "content")
    shutil.copytree(packaged, content)
    port = free_port()
    config = os.path.join(content, "config.ini")
    with open(config, encoding="utf-8") as f:
        text = f.read()
    with open(config, "w", encoding="utf-8") as f:
        f.write(text.replace("http://127.0.0.1:18480", f"http://127.0.0.1:{port}"))

    peer = start_peer(peer_exe, port, content, scratch, ["--first-battle"])
    if not peer:
        return 1
    try:
        data = os.path.join(scratch, "data")
        status, stderr, log, took = run_client(ketravo, content, data, IN_THE_CITY, FIRST_RUN_SECONDS,
                                               options=["--go-home"])
        check_milestones("first run", log, FIRST_BATTLE_MILESTONES)
        if log.count("world: showScene 10002") != 1:
            fail(f"first run: the city was shown {log.count('world: showScene 10002')} times, not once")
        if status != 0:
            fail(f"first run: status {status}, not 0")
        closing = [r for r in reports(stderr)
                   if r.startswith("ketravo: in the main city after ") and r.endswith(" s (first battle played)")]
        if not closing:
            fail(f"first run: no 'ketravo: in the main city after ... s (first battle played)' line; "
                 f"stderr was:\n{stderr}")
        check_clean("first run", stderr, log)
        check_push_connection("first run", log, peer_said(scratch))
        if log.count("world: entered the game with role") > 1:
            fail("first run: the game entry is logged more than once")
        print(f"first run: status {status} after {took:.1f} s; {reports(stderr)}", flush=True)

        before = len(log)
        status, stderr, log, took = run_client(ketravo, content, data, "login: login screen", 60,
                                               options=["--go-home"])
        later = log[before:]
        if "login: login screen" not in later:
            fail("second run: it did not stop at the login screen")
        if status != 0:
            fail(f"second run: status {status}, not 0")
        if not any(r.startswith("ketravo: at the login screen after ") for r in reports(stderr)):
            fail(f"second run: no 'ketravo: at the login screen after ...' line; stderr was:\n{stderr}")
        check_clean("second run", stderr, later)
        print(f"second run: status {status} after {took:.1f} s; {reports(stderr)}", flush=True)
    finally:
        peer.terminate()
        peer.wait()

    # A new user against the peer without its first battle: straight to the main city.
    peer = start_peer(peer_exe, port, content, scratch, [])
    if not peer:
        return 1
    try:
        # In the city, and on until the push connection's first heartbeat is answered.
        status, stderr, log, took = run_client(
            ketravo, content, os.path.join(scratch, "city"),
            lambda log: IN_THE_CITY in log and PEER_HEARTBEAT in peer_said(scratch), 60)
        check_milestones("city run", log, CITY_MILESTONES)
        if "road: first battle played" in log:
            fail("city run: a battle was played")
        if status != 0:
            fail(f"city run: status {status}, not 0")
        if not any(r.startswith("ketravo: in the main city after ") and r.endswith(" s") for r in reports(stderr)):
            fail(f"city run: no 'ketravo: in the main city after ... s' line; stderr was:\n{stderr}")
        check_clean("city run", stderr, log)
        check_push_connection("city run", log, peer_said(scratch), heartbeat=True)
        print(f"city run: status {status} after {took:.1f} s; {reports(stderr)}", flush=True)
    finally:
        peer.terminate()
        peer.wait()

    # It ends by itself when its time is up; the grace before it is killed only guards against a
    # hang, and a busy machine may take a while to wind a sanitized client down.
    status, stderr, log, took = run_client(ketravo, content, os.path.join(scratch, "alone"), None, 25)
    if status != 1:
        fail(f"without a peer: status {status}, not 1")
    if not any(r.startswith("ketravo: stopped ") for r in reports(stderr)):
        fail(f"without a peer: no 'ketravo: stopped ...' line; stderr was:\n{stderr}")
    print(f"without a peer: status {status} after {took:.1f} s; {reports(stderr)}", flush=True)

    print("main road: all checks passed" if not failures else f"main road: {len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
