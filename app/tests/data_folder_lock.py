#!/usr/bin/env python3
"""One client per data folder, with the built ketravo and ketravo-peer as processes.

1. A client runs on a data folder into the main city. A second client on the same folder is
   refused at once: status 1, one line on stderr that starts "ketravo: " and names the folder,
   nothing on stdout, and nothing of it in the folder's log. So is one that names the folder by
   another path (with "/./" at its end, or through a symbolic link): the lock is the folder's, not
   its name's. `--check-content` on the folder still runs (it writes nothing and takes no lock).
   The first client is not disturbed: it goes on running, and SIGTERM ends it with status 0, its
   closing line and a clean log.
2. Once it has ended, the next client on the folder starts (the device has entered the game
   before, so it waits at the login screen); ended by SIGKILL, it leaves no lock behind: the
   client after it starts, and ends as cleanly as the first.

Usage: data_folder_lock.py KETRAVO KETRAVO_PEER CONTENT_DIR SCRATCH_DIR
"""

import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from client_processes import Client, client_script_args, content_for_port, free_port, log_text, start_peer, stop_peer  # noqa: E402

IN_THE_CITY = "world: in the main city"
LOGIN_SCREEN = "login: login screen"
STARTING = "starting; data folder "

failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, flush=True)


def check_clean(name, client):
    for line in client.log().splitlines():
        if "[WARNING]" in line or "[ERROR]" in line or "[EXCEPT]" in line:
            fail(f"{name}: the log has: {line}")
            break
    if faults := client.faults():
        fail(f"{name}: stderr has: {faults[0]}")


def check_refused(name, ketravo, content, given, named, data, scratch):
    """A client on the folder `given` while another runs on `data`: refused at once with one line
    that names the folder as `named`, leaving nothing in the log."""
    before = len(log_text(data))
    second = Client(ketravo, content, given, ["--seconds", "30"], name=name.replace(" ", "-"), files=scratch)
    status = second.wait(20)
    if status is None:
        fail(f"{name}: it was not refused; it ran on")
        return
    if status != 1:
        fail(f"{name}: status {status}, not 1")
    lines = second.stderr().splitlines()
    wanted = f"ketravo: the data folder {named} is in use by another ketravo"
    if len(lines) != 1 or not lines[0].startswith(wanted):
        fail(f"{name}: stderr is {lines}, not one line starting '{wanted}'")
    if second.stdout():
        fail(f"{name}: it printed on stdout: {second.stdout()!r}")
    if STARTING in log_text(data)[before:]:
        fail(f"{name}: it wrote to the folder's log")
    print(f"{name}: status {status}; {lines}", flush=True)


def run_to(name, ketravo, content, data, scratch, milestone):
    client = Client(ketravo, content, data, ["--seconds", "120"], name=name.replace(" ", "-"), files=scratch)
    if not client.wait_for(lambda log: milestone in log, 60):
        fail(f"{name}: it did not get to '{milestone}'; stderr:\n{client.stderr()}")
        client.stop(signal.SIGKILL)
        return None
    return client


def check_clean_end(name, client, closing):
    status = client.stop(signal.SIGTERM)
    if status != 0:
        fail(f"{name}: status {status}, not 0")
    if not any(r.startswith(closing) for r in client.reports()):
        fail(f"{name}: no '{closing}...' line; stderr:\n{client.stderr()}")
    if client.log().count(STARTING) != 1:
        fail(f"{name}: its log has {client.log().count(STARTING)} starts, not 1")
    check_clean(name, client)
    print(f"{name}: status {status}; {client.reports()}", flush=True)


def main():
    args = client_script_args(__doc__)
    if args is None:
        return 2
    ketravo, peer_exe, packaged, scratch = args
    port = free_port()
    content = content_for_port(packaged, os.path.join(scratch, "content"), port)
    peer, peer_said = start_peer(peer_exe, port, content, scratch, [])
    if not peer:
        fail(f"the peer did not start:\n{peer_said}")
        return 1
    data = os.path.join(scratch, "data")
    link = os.path.join(scratch, "data-link")
    os.symlink(data, link)
    try:
        first = run_to("first client", ketravo, content, data, scratch, IN_THE_CITY)
        if not first:
            return 1
        check_refused("second client", ketravo, content, data, data, data, scratch)
        check_refused("second client by another path", ketravo, content, data + "/./", data, data, scratch)
        check_refused("second client by a link", ketravo, content, link, link, data, scratch)

        check = subprocess.run([ketravo, "--check-content", "--content-dir", content, "--data-dir", data],
                               capture_output=True, text=True, timeout=120)
        if check.returncode != 0:
            fail(f"--check-content on the folder in use: status {check.returncode}; stderr:\n{check.stderr}")

        if not first.running():
            fail("first client: it ended while the others were refused")
        check_clean_end("first client", first, "ketravo: in the main city after ")

        killed = run_to("client after a clean end", ketravo, content, data, scratch, LOGIN_SCREEN)
        if killed:
            status = killed.stop(signal.SIGKILL)
            if status != -signal.SIGKILL:
                fail(f"client after a clean end: status {status} after SIGKILL")
        after = run_to("client after a kill", ketravo, content, data, scratch, LOGIN_SCREEN)
        if after:
            check_clean_end("client after a kill", after, "ketravo: at the login screen after ")
    finally:
        stop_peer(peer)

    print("data folder lock: all checks passed" if not failures else f"data folder lock: {len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
