"""The built ketravo and ketravo-peer as processes, for the scripts beside this file: a copy of the
packaged content pointed at a peer on a free port, the peer started on it, a client started on a
data folder, the client's log read as it grows, and the reports it leaves on stderr."""

import os
import shutil
import socket
import subprocess
import sys
import time

# What a sanitizer, the C library's heap checks or the C++ runtime print when they stop a run.
FAULT_MARKS = [
    "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:", "SUMMARY: ",
    "corrupted ", "double free", "free(): ", "malloc(): ", "realloc(): ", "munmap_chunk(): ",
    "terminate called", "pure virtual method called", "Segmentation fault",
]


def client_script_args(usage):
    """The four arguments of a script that runs the client against the peer (KETRAVO KETRAVO_PEER
    CONTENT_DIR SCRATCH_DIR), with the scratch folder made empty; None, after printing the usage,
    when they are not given."""
    if len(sys.argv) != 5:
        print(usage)
        return None
    ketravo, peer_exe, packaged, scratch = sys.argv[1:]
    packaged = shipped_content(packaged)
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    return ketravo, peer_exe, packaged, scratch


CONTENT_VARIABLE = "KT_TEST_CONTENT_DIR"


def shipped_content(given):
    """The content folder a script reads, as the test programs choose theirs: the one
    KT_TEST_CONTENT_DIR names when it is set and not empty, else `given` (the source tree's, from
    the build). A variable that names no folder stops the script with a message that names it, so
    that no run falls back to the tree's copy."""
    named = os.environ.get(CONTENT_VARIABLE, "")
    if not named:
        return given
    if not os.path.isdir(named):
        sys.exit(f"{CONTENT_VARIABLE} names no folder: \"{named}\" (the tests read the shipped content "
                 "from the folder it names; unset it to read the source tree's content/)")
    return named


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def content_for_port(packaged, folder, port):
    """A copy of the packaged content whose config.ini names the peer on `port`."""
    shutil.copytree(packaged, folder)
    config = os.path.join(folder, "config.ini")
    with open(config, encoding="utf-8") as f:
        text = f.read()
    with open(config, "w", encoding="utf-8") as f:
        f.write(text.replace("http://127.0.0.1:18480", f"http://127.0.0.1:{port}"))
    return folder


def start_peer(peer_exe, port, content, scratch, options):
    """The peer with the demo update (and `options`) once it listens, and its stdout's file; the
    peer is None (and the text says why) when it did not start within 10 s."""
    peer_log = os.path.join(scratch, "peer.log")
    with open(peer_log, "wb") as out:
        peer = subprocess.Popen(
            [peer_exe, "--port", str(port), "--update", content, os.path.join(scratch, "cdn")] + options,
            stdout=out, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if "listening" in read(peer_log):
            return peer, peer_log
        if peer.poll() is not None:
            break
        time.sleep(0.05)
    peer.kill()
    peer.wait()
    return None, read(peer_log)


def stop_peer(peer):
    if peer and peer.poll() is None:
        peer.terminate()
        peer.wait()


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def log_text(data):
    """Every log file of the data folder, in name order."""
    folder = os.path.join(data, "files", "log")
    text = ""
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            text += read(os.path.join(folder, name))
    return text


class Client:
    """One ketravo process on a data folder; stdout and stderr go to files beside the folder."""

    def __init__(self, ketravo, content, data, options=(), env=None, name=None, files=None):
        """`name` and `files` name the output files (default: the data folder's name, beside it)."""
        self.data = data
        stem = name or os.path.basename(data)
        files = files or os.path.dirname(data)
        self.out_path = os.path.join(files, stem + ".stdout")
        self.err_path = os.path.join(files, stem + ".stderr")
        self.log_before = len(log_text(data))
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.proc = subprocess.Popen(
                [ketravo, "--content-dir", content, "--data-dir", data, *options],
                stdout=out, stderr=err, env=env)
        self.started = time.monotonic()

    def log(self):
        """What this run added to the data folder's log."""
        return log_text(self.data)[self.log_before:]

    def wait_for(self, reached, seconds):
        """Waits until `reached(log)` holds; False when the client ended or the time ran out first."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if reached(self.log()):
                return True
            if self.proc.poll() is not None:
                return reached(self.log())
            time.sleep(0.05)
        return False

    def running(self):
        return self.proc.poll() is None

    def stop(self, sig, seconds=60):
        """Sends `sig` and waits for the end: the exit status (negative: the signal that ended it),
        None when it did not end in time (then it is killed)."""
        self.proc.send_signal(sig)
        return self.wait(seconds)

    def wait(self, seconds=60):
        try:
            return self.proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            return None

    def stdout(self):
        return read(self.out_path)

    def stderr(self):
        return read(self.err_path)

    def reports(self):
        """The client's own lines on stderr."""
        return [line for line in self.stderr().splitlines() if line.startswith("ketravo: ")]

    def faults(self):
        """Lines of stderr that a sanitizer, the heap or the runtime printed."""
        return [line for line in self.stderr().splitlines() if any(mark in line for mark in FAULT_MARKS)]
