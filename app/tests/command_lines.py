#!/usr/bin/env python3
"""The built programs' command lines as a user types them: what each bad one ends with (its status
and the one line that says why), what --help says about the server's address, and a loopback peer
refused on a port another peer holds.

Usage: command_lines.py KETRAVO KETRAVO_PEER SCRATCH_DIR
"""

import os
import shutil
import socket
import subprocess
import sys

failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, flush=True)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(argv, timeout=30, env=None):
    p = subprocess.run(argv, capture_output=True, text=True, timeout=timeout, env=env)
    return p.returncode, p.stdout, p.stderr


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    ketravo, peer, scratch = sys.argv[1:]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    data = os.path.join(scratch, "data")
    # The user's own data folder, as the client would take it: here, so that a run let through by
    # mistake leaves the real one alone and shows.
    home = os.path.join(scratch, "home")
    env = dict(os.environ, XDG_DATA_HOME=home, HOME=home)

    # Each bad command line: status 2 and, first on stderr, the line that says what is wrong.
    bad = [
        ([ketravo, "--data-dir", "", "--seconds", "1"], "ketravo: --data-dir needs a folder"),
        ([ketravo, "--data-dir", data, "--seconds", "0"],
         "ketravo: --seconds takes a number of seconds above 0, not 0"),
        ([ketravo, "--seconds", "2", "--data-dir", "--check-content"], "ketravo: --data-dir needs a value"),
        ([ketravo, "--data-dir", data, "--content-dir", "--seconds", "1"], "ketravo: --content-dir needs a value"),
        ([peer, "--port"], "ketravo-peer: --port needs a port number"),
        ([peer, "--update"], "ketravo-peer: --update needs two folders, PACKAGE and CDN"),
        ([peer, "--update", os.path.join(scratch, "package")],
         "ketravo-peer: --update needs two folders, PACKAGE and CDN"),
        ([peer, "--frobnicate"], "ketravo-peer: unknown option --frobnicate"),
    ]
    for argv, says in bad:
        status, _, err = run(argv, env=env)
        first = err.splitlines()[0] if err else ""
        if status != 2 or first != says:
            fail(f"{argv[1:]}: status {status} and '{first}', not 2 and '{says}'")
    if os.path.exists(data) or os.path.exists(home):
        fail("a bad command line left a data folder behind")

    # A check of the content writes nothing: not the user's data folder, nor one it is given.
    for argv in ([ketravo, "--check-content"], [ketravo, "--check-content", "--data-dir", data]):
        status, out, err = run(argv, timeout=120, env=env)
        if status != 0 or "0 fault(s)" not in out:
            fail(f"{argv[1:]}: status {status}, and no clean check in:\n{out}{err}")
        if os.path.exists(data) or os.path.exists(home):
            fail(f"{argv[1:]}: the content check left a data folder behind")

    # Where the client finds its server, and the peer says how the client finds it.
    for argv, says in [([ketravo, "--help"], "config.ini in the content folder"),
                       ([peer, "--help"], "The client finds the peer through config.ini")]:
        status, out, _ = run(argv)
        if status != 0 or says not in out.replace("\n", " "):
            fail(f"{argv[1:]}: status {status}, and '{says}' is not in:\n{out}")

    # A second peer on a port the first one holds ends at once with status 1 and one line.
    port = free_port()
    first = subprocess.Popen([peer, "--port", str(port)], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
    try:
        line = first.stdout.readline()
        if "listening" not in line:
            fail(f"the first peer did not start: {line}")
        else:
            status, _, err = run([peer, "--port", str(port)], timeout=20)
            says = f"ketravo-peer: cannot listen on 127.0.0.1:{port}: the port is in use (by a peer left running?)"
            if status != 1 or err.strip() != says:
                fail(f"the second peer: status {status} and '{err.strip()}', not 1 and '{says}'")
    finally:
        first.terminate()
        first.wait()

    print("command lines: all checks passed" if not failures else f"command lines: {len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
