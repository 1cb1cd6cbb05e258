#!/usr/bin/env python3
"""A stop by signal wherever a new user's first run may be: the built ketravo against the built
ketravo-peer with its first battle, stopped by SIGTERM and by SIGINT during the opening battle, in
the campaign field it leads to, and in the main city (reached by --go-home). Each case runs with
its own peer, content copy and data folder, all cases at once.

Every case ends with the stdout line "ketravo stopped after N frames" and one closing line on
stderr, with the status that line stands for: 1 in the battle (the road has not reached a screen
that waits for the player), 0 in the field and in the city. No abort and no report of a sanitizer
or of the heap: the client runs with MALLOC_PERTURB_ set, so that memory used after it was freed
holds garbage and the run fails every time, in a build without sanitizers too. In the battle the
battle's display is torn down inside the run (its account is logged after the stop), and no case
logs a WARNING, or an ERROR other than the closing line of the battle case.

Usage: stop_signals.py KETRAVO KETRAVO_PEER CONTENT_DIR SCRATCH_DIR
"""

import os
import re
import signal
import sys
import threading
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from client_processes import Client, client_script_args, content_for_port, free_port, start_peer, stop_peer  # noqa: E402

ENTERED = "world: entered the game with role"
BATTLE_PLAYED = "road: first battle played"
STOPPING = "app.runGame(): stopping after "
BATTLE_TORN_DOWN = "battle display: showed "
# The opening battle lasts about 13 s from the entry and shows its units within the first second:
# a stop this long after the entry falls inside it.
INTO_THE_BATTLE_S = 5.0
# Freed memory is filled with this byte (and fresh memory with its complement).
PERTURB = "165"
STOPPED_LINE = re.compile(r"^ketravo stopped after \d+ frames$", re.M)

# where, the option that leads there, what shows the client is there, the closing line's pattern
# and the status it stands for.
PLACES = {
    "battle": ([], lambda log: ENTERED in log,
               r"ketravo: stopped on the way after [\d.]+ s: at the login \(first entry: opening scenario\) after "
               r"[\d.]+ s", 1),
    "field": ([], lambda log: "campaign: in field 2" in log,
              r"ketravo: in field 2 after [\d.]+ s \(first battle played\)", 0),
    "city": (["--go-home"], lambda log: "world: in the main city" in log,
             r"ketravo: in the main city after [\d.]+ s \(first battle played\)", 0),
}
CASES = [(place, sig) for place in ("battle", "field", "city") for sig in (signal.SIGTERM, signal.SIGINT)]


def run_case(ketravo, peer_exe, packaged, scratch, place, sig, failures):
    try:
        check_case(ketravo, peer_exe, packaged, scratch, place, sig, failures)
    except Exception as e:  # a fault of the script itself fails the case too
        failures.append(f"{place} {sig.name}: {type(e).__name__}: {e}")


def check_case(ketravo, peer_exe, packaged, scratch, place, sig, failures):
    name = f"{place} {sig.name}"

    def fail(what):
        failures.append(f"{name}: {what}")

    folder = os.path.join(scratch, f"{place}-{sig.name}")
    os.makedirs(folder)
    port = free_port()
    content = content_for_port(packaged, os.path.join(folder, "content"), port)
    peer, peer_said = start_peer(peer_exe, port, content, folder, ["--first-battle"])
    if not peer:
        fail(f"the peer did not start:\n{peer_said}")
        return
    options, there, closing, status_wanted = PLACES[place]
    env = dict(os.environ, MALLOC_PERTURB_=PERTURB)
    try:
        client = Client(ketravo, content, os.path.join(folder, "data"), ["--seconds", "120", *options], env=env)
        if not client.wait_for(there, 90):
            fail(f"the client did not get there; stderr:\n{client.stderr()}\nlog:\n{client.log()[-3000:]}")
            client.stop(signal.SIGKILL)
            return
        if place == "battle":
            time.sleep(INTO_THE_BATTLE_S)
            if BATTLE_PLAYED in client.log():
                fail("the battle was over before the stop")
        status = client.stop(sig)
        took = time.monotonic() - client.started
    finally:
        stop_peer(peer)

    log, err = client.log(), client.stderr()
    if status is None:
        fail(f"it did not end within 60 s of the signal; stderr:\n{err}")
        return
    if status < 0:
        fail(f"it was ended by {signal.Signals(-status).name}, not by itself; stderr:\n{err}")
    elif status != status_wanted:
        fail(f"status {status}, not {status_wanted}")
    if faults := client.faults():
        fail(f"stderr has {len(faults)} fault report line(s), the first: {faults[0]}\nstderr:\n{err}")
    if not STOPPED_LINE.search(client.stdout()):
        fail(f"no 'ketravo stopped after N frames' on stdout; stdout:\n{client.stdout()}")
    reports = client.reports()
    if len(reports) != 1 or not re.fullmatch(closing, reports[0]):
        fail(f"its lines on stderr are {reports}, not one matching '{closing}'")
    stop_at = log.find(STOPPING)
    if stop_at < 0:
        fail("the log does not say it is stopping")
    if place == "battle":
        if stop_at >= 0 and BATTLE_TORN_DOWN not in log[stop_at:]:
            fail("the battle's display did not report its end inside the run")
    elif log.count(BATTLE_PLAYED) != 1:
        fail("the log does not say once that the first battle was played")
    closing_error = reports[0][len("ketravo: "):] if place == "battle" and reports else None
    for line in log.splitlines():
        if "[WARNING]" in line or (("[ERROR]" in line or "[EXCEPT]" in line) and
                                   not (closing_error and line.endswith(closing_error))):
            fail(f"the log has: {line}")
            break
    print(f"{name}: status {status} after {took:.1f} s; {reports}", flush=True)


def main():
    args = client_script_args(__doc__)
    if args is None:
        return 2
    ketravo, peer_exe, packaged, scratch = args
    failures = []
    threads = [threading.Thread(target=run_case, args=(ketravo, peer_exe, packaged, scratch, place, sig, failures))
               for place, sig in CASES]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for f in failures:
        print("FAIL: " + f, flush=True)
    print("stop signals: all checks passed" if not failures else f"stop signals: {len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
