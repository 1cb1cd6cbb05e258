#!/usr/bin/env python3
"""The first run of a new user in every language a player can choose: the languages the shipped
language table (GameData/mutil_language_setting.bytes) marks open, read from it. For each, the built
ketravo-peer with its first battle and ketravo on a data folder whose settings store already holds
that language (as a player's earlier choice leaves it), each with its own copy of the content, port
and data folder, all languages at once.

Each run goes through the opening battle, the first campaign field and the home button into the
main city, as the main road's first run does, and is then stopped by SIGTERM: status 0, the road's
milestones in order, and a log with no WARNING or ERROR line, nothing unanswered and nothing missing
from the content. The run is in its language: the launcher's start-up texts are those of the
language's own configuration file, config_extend_<code>.ini (shaped for display in Arabic).

Before the runs, the content check (ketravo --check-content) passes the shipped content, and fails
(status 1) a copy without the files the client asks for in each of those languages, naming each:
its configuration file and, but for English, its overlay of the localization table; and a copy
whose translations lack one of the English start-up texts, naming the text in each.

Usage: every_language.py KETRAVO KETRAVO_PEER CONTENT_DIR SCRATCH_DIR
"""

import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import unicodedata

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from client_processes import Client, client_script_args, content_for_port, free_port, start_peer, stop_peer  # noqa: E402
from main_road import FIRST_BATTLE_MILESTONES, IN_THE_CITY, complaints  # noqa: E402

LANGUAGE_TABLE = os.path.join("GameData", "mutil_language_setting.bytes")
LANGUAGE_SETTING_KEY = "LanguageSettingKey"
ARABIC = 2
# The short codes of the configuration files' names, by language number (any other number: "en").
SHORT_CODES = {2: "ar", 3: "ko", 4: "ja", 5: "fr", 6: "ru", 7: "de", 8: "tr", 9: "es", 10: "pt", 11: "zh",
               12: "tw", 13: "in", 14: "vn", 15: "th", 16: "it", 17: "du", 18: "po", 19: "ma"}
# Texts of the MESSAGE section that the launcher shows (and logs) on every first run.
LAUNCHER_TEXTS = ["VERSIONUP_MSG_DOWN_VERSION_FILE", "VERSIONUP_MSG_VERSIONUP_FINISH", "CONFIG_OF_LOADING_GAME_MSG",
                  "CONFIG_OF_INIT_DATA_MSG"]
LAUNCHER_TEXT_LINE = "GameLauncher.setLoadText(): launcher: "


def open_languages(packaged):
    """The numbers of the rows whose isopen is 1, in file order."""
    with open(os.path.join(packaged, LANGUAGE_TABLE), encoding="utf-8") as f:
        rows = json.load(f)
    return [int(key) for key, row in rows.items() if isinstance(row, dict) and row.get("isopen") == 1]


def message_texts(path):
    """The MESSAGE section of a configuration file: key -> value."""
    texts, section = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif section == "MESSAGE" and "=" in line and line.endswith(";"):
                key, value = line[:-1].split("=", 1)
                texts[key.strip()] = value.strip()
    return texts


def letters(text):
    """The letters of a text whatever their joined forms and order: what shaping keeps of it."""
    return sorted(c for c in unicodedata.normalize("NFKC", text) if c.isalpha())


def shows(shown, wanted, lan):
    if lan != ARABIC:
        return shown == wanted
    # Shaped: joined presentation forms in visual order, vowel marks left out.
    presented = any(0xFB50 <= ord(c) <= 0xFDFF or 0xFE70 <= ord(c) <= 0xFEFF for c in shown)
    return presented and letters(shown) == letters(wanted)


def store_language(data, lan):
    """A settings store that holds `lan` under the language key, as the client writes it."""
    folder = os.path.join(data, "shared_prefs")
    os.makedirs(folder)
    with sqlite3.connect(os.path.join(folder, "prefs.sqlite")) as db:
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, fval REAL, "
                   "sval TEXT)")
        db.execute("INSERT INTO prefs (key, kind, ival) VALUES (?, 0, ?)", (LANGUAGE_SETTING_KEY, lan))


def check_milestones(log, milestones):
    """The first milestone missing after the ones before it, or None."""
    at = 0
    for milestone in milestones:
        found = log.find(milestone, at)
        if found < 0:
            return milestone
        at = found
    return None


def check_content(ketravo, packaged, scratch, languages, failures):
    def content_check(content):
        done = subprocess.run([ketravo, "--check-content", "--content-dir", content, "--data-dir",
                               os.path.join(scratch, "check-data")], capture_output=True, text=True, timeout=120)
        bad = sorted(line for line in done.stderr.splitlines() if line.startswith("ketravo: bad content: "))
        return done.returncode, bad, done.stdout

    status, bad, out = content_check(packaged)
    if status != 0 or bad:
        failures.append(f"content check of the shipped content: status {status}; {bad}\n{out}")
    content = os.path.join(scratch, "content-check")
    shutil.copytree(packaged, content)
    removed = []
    for lan in languages:
        code = SHORT_CODES.get(lan, "en")
        removed.append(f"config_extend_{code}.ini")
        if code != "en":
            removed.append(f"GameData/localization_language_{code}.bytes")
    for name in removed:
        os.remove(os.path.join(content, name))
    status, bad, out = content_check(content)
    if status != 1:
        failures.append(f"content check without {removed}: status {status}, not 1\n{out}")
    named = sorted(line.split(": ")[2] for line in bad)
    if named != sorted(removed):
        failures.append(f"content check without {removed}: it named {bad}")

    # A translation without one of the English start-up texts would show it blank.
    content = os.path.join(scratch, "content-check-texts")
    shutil.copytree(packaged, content)
    dropped = next(iter(message_texts(os.path.join(packaged, "config_extend_en.ini"))))
    lacking = []
    for lan in languages:
        name = f"config_extend_{SHORT_CODES.get(lan, 'en')}.ini"
        if name == "config_extend_en.ini":
            continue
        path = os.path.join(content, name)
        with open(path, encoding="utf-8") as f:
            lines = [line for line in f.read().split("\n") if not line.startswith(dropped + " ")]
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        lacking.append(f"ketravo: bad content: {name}: section MESSAGE lacks {dropped} that config_extend_en.ini has")
    status, bad, out = content_check(content)
    if status != (1 if lacking else 0) or bad != sorted(lacking):
        failures.append(f"content check without {dropped} in {len(lacking)} translation(s): status {status}; {bad}")


def run_language(ketravo, peer_exe, packaged, scratch, lan, failures):
    try:
        check_language(ketravo, peer_exe, packaged, scratch, lan, failures)
    except Exception as e:  # a fault of the script itself fails the language too
        failures.append(f"language {lan}: {type(e).__name__}: {e}")


def check_language(ketravo, peer_exe, packaged, scratch, lan, failures):
    code = SHORT_CODES.get(lan, "en")
    name = f"language {lan} ({code})"

    def fail(what):
        failures.append(f"{name}: {what}")

    folder = os.path.join(scratch, code)
    os.makedirs(folder)
    port = free_port()
    content = content_for_port(packaged, os.path.join(folder, "content"), port)
    own_file = os.path.join(content, f"config_extend_{code}.ini")
    wanted = message_texts(own_file) if os.path.isfile(own_file) else None
    if wanted is None:
        fail(f"the content has no {os.path.basename(own_file)}")
    data = os.path.join(folder, "data")
    store_language(data, lan)
    peer, peer_said = start_peer(peer_exe, port, content, folder, ["--first-battle"])
    if not peer:
        fail(f"the peer did not start:\n{peer_said}")
        return
    try:
        client = Client(ketravo, content, data, ["--seconds", "90", "--go-home"])
        if not client.wait_for(lambda log: IN_THE_CITY in log, 80):
            fail(f"the client did not reach the city; stderr:\n{client.stderr()}\nlog:\n{client.log()[-3000:]}")
            client.stop(signal.SIGKILL)
            return
        status = client.stop(signal.SIGTERM)
    finally:
        stop_peer(peer)

    log, err = client.log(), client.stderr()
    if status != 0:
        fail(f"status {status}, not 0; stderr:\n{err}")
    if missing := check_milestones(log, FIRST_BATTLE_MILESTONES):
        fail(f"no '{missing}' after the milestones before it")
    for what in complaints(err, log):
        fail(what)
    shown = [line.split(LAUNCHER_TEXT_LINE, 1)[1] for line in log.splitlines() if LAUNCHER_TEXT_LINE in line]
    for key in LAUNCHER_TEXTS if wanted is not None else []:
        if key not in wanted:
            fail(f"{os.path.basename(own_file)} has no MESSAGE text {key}")
        elif not any(shows(text, wanted[key], lan) for text in shown):
            fail(f"the launcher did not show {key} ('{wanted[key]}'); it showed {shown}")
    print(f"{name}: status {status}; {client.reports()}", flush=True)


def main():
    args = client_script_args(__doc__)
    if args is None:
        return 2
    ketravo, peer_exe, packaged, scratch = args
    languages = open_languages(packaged)
    failures = []
    if 1 not in languages:
        failures.append(f"the language table does not mark English open; open: {languages}")
    check_content(ketravo, packaged, scratch, languages, failures)
    threads = [threading.Thread(target=run_language, args=(ketravo, peer_exe, packaged, scratch, lan, failures))
               for lan in languages]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for f in failures:
        print("FAIL: " + f, flush=True)
    print(f"every language ({languages}): all checks passed" if not failures else
          f"every language: {len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
