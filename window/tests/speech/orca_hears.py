#!/usr/bin/python3
"""Runs the program under the Orca screen reader and checks what Orca speaks.

Everything runs private to the test and is stopped by process id at the end,
also on a failure or a stop from outside: an Xvfb display (started, found
windows on and stopped by the shared harness, tools/lib/xserver.sh), a D-Bus
session bus, the AT-SPI bus, speech-dispatcher with the configuration beside
this file, Orca with default settings and its debug log, and the program. Keys
go in through the X server, as a keyboard's do. Orca's debug log records every
utterance it hands to speech ("SPEECH OUTPUT: '...'"); each step of the table
in steps.txt waits, for a bounded time, until what it expects has been spoken
and Orca has gone quiet.

usage: orca_hears.py PROGRAM [--steps FILE] [--keep DIR]
"""

import argparse
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
# The harness that starts and stops private X servers and waits for windows.
XSERVER = os.path.join(HERE, "..", "..", "..", "tools", "lib", "xserver.sh")

# Orca counts as quiet once it has said nothing new for this long.
QUIET_SECONDS = 1.0
# The longest a step, or a stage of the start, may take; the whole run, and
# the wait for another run to end: together under the test's timeout, so
# that a run out of time still cleans up.
STEP_SECONDS = 15.0
RUN_SECONDS = 100.0
RUN_DEADLINE = time.monotonic() + RUN_SECONDS
LOCK_SECONDS = 120.0
# Orca refuses to start while another Orca of the same user runs, anywhere on
# the machine: runs of this test take turns.
LOCK_PATH = os.path.join(tempfile.gettempdir(), "orvanel-orca-hears-%d.lock" % os.getuid())
# Where the program's window is looked for, by its title.
WINDOW_TITLE = "Orvanel"

# "SPEECH OUTPUT: 'text'", then maybe the voice: " voice=name{...}" or "[{...}]".
SPEECH_START = "SPEECH OUTPUT: '"
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:[\[{].*)?$", re.DOTALL)


class Failure(Exception):
    pass


def deadline_in(seconds):
    return min(time.monotonic() + seconds, RUN_DEADLINE)


def take_turn():
    """Waits for other runs of this test to end; returns the lock, held
    until the process ends. Fails if an Orca runs all the same."""
    global RUN_DEADLINE
    lock = open(LOCK_PATH, "w")
    deadline = time.monotonic() + LOCK_SECONDS
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise Failure("another run of this test held %s for %d s" % (LOCK_PATH, LOCK_SECONDS))
            time.sleep(0.5)
    RUN_DEADLINE = time.monotonic() + RUN_SECONDS
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        raise Failure("Orca already runs for this user (process %s); it runs only once a user"
                      % ", ".join(others))
    return lock


def wait_for(what, test, seconds=STEP_SECONDS, interval=0.05):
    deadline = deadline_in(seconds)
    while time.monotonic() < deadline:
        result = test()
        if result:
            return result
        time.sleep(interval)
    raise Failure("timed out waiting for " + what)


class Processes:
    """What the test started, each in a process group of its own, so that
    stopping one by its id also stops whatever it started in turn."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.started = []
        self.xserver_pid = None

    def start_xserver(self, env):
        """Starts the private X server through the shared harness, in a
        session of its own; returns its display."""
        started = subprocess.run([XSERVER, "start", "--screen", "1024x768x24",
                                  "--log", os.path.join(self.log_dir, "Xvfb.out")],
                                 env=env, capture_output=True, text=True,
                                 start_new_session=True)
        if started.returncode != 0:
            raise Failure("Xvfb did not start: " + started.stderr.strip())
        pid, display = started.stdout.split()
        self.xserver_pid = pid
        return display

    def start(self, name, argv, env, **kwargs):
        with open(os.path.join(self.log_dir, name + ".out"), "wb") as log:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True,
                                       **kwargs)
        self.started.append((name, process))
        return process

    def check_running(self):
        for name, process in self.started:
            if process.poll() is not None:
                raise Failure("%s exited early with status %s" % (name, process.returncode))

    def stop_all(self):
        # Last started, first stopped: the program before Orca, Orca before
        # the buses it talks over.
        for _, process in reversed(self.started):
            stop_group(process)
        self.started.clear()
        if self.xserver_pid:
            subprocess.run([XSERVER, "stop", self.xserver_pid])
            self.xserver_pid = None


def stop_group(process):
    for signum, grace in ((signal.SIGTERM, 3), (signal.SIGKILL, None)):
        try:
            os.killpg(process.pid, signum)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=grace)
            return
        except subprocess.TimeoutExpired:
            continue


class SpeechLog:
    """Orca's debug log, read as Orca writes it. Orca writes its debug file
    in blocks unless the file is a terminal, so the log goes through a pseudo
    terminal (raw: no echo, no added carriage returns), and a thread copies it
    into a file as it comes and picks out the utterances."""

    def __init__(self, path):
        self.path = path
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.terminal = os.ttyname(self.slave)
        self.lock = threading.Lock()
        self.spoken = []
        self.last_time = time.monotonic()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        partial = b""
        pending = None  # an utterance whose text runs over more lines
        with open(self.path, "wb") as copy:
            while True:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                lines = (partial + data).split(b"\n")
                partial = lines.pop()
                for line in lines:
                    text = line.decode("utf-8", "replace")
                    if pending is not None:
                        pending += "\n" + text
                    elif SPEECH_START in text:
                        pending = text
                    else:
                        continue
                    match = SPEECH_LINE.search(pending)
                    if match:
                        with self.lock:
                            self.spoken.append(match.group(1))
                            self.last_time = time.monotonic()
                        pending = None

    def since(self, start):
        with self.lock:
            return self.spoken[start:], self.last_time

    def count(self):
        with self.lock:
            return len(self.spoken)

    def close(self):
        os.close(self.slave)
        self.reader.join(timeout=5)
        os.close(self.master)


class Step:
    """One line of steps.txt: fields split by "|". What the person does; the
    keys, xdotool key names split by spaces, where "focus" gives the
    program's window the X input focus as a window manager would and
    "click:X,Y" clicks there in the window; what Orca must speak; what it
    must speak exactly once; what it must not speak. Phrases within a field
    are split by ";"."""

    def __init__(self, line):
        fields = [field.strip() for field in line.split("|")]
        if not 2 <= len(fields) <= 5:
            raise Failure("bad step line: " + line)
        fields += [""] * (5 - len(fields))
        self.what = fields[0]
        self.keys = fields[1].split()
        self.heard, self.once, self.unheard = (
            [phrase.strip() for phrase in field.split(";") if phrase.strip()]
            for field in fields[2:])


def read_steps(path):
    with open(path, encoding="utf-8") as table:
        return [Step(line) for line in table
                if line.strip() and not line.lstrip().startswith("#")]


def times_spoken(phrase, spoken):
    return sum(utterance.count(phrase) for utterance in spoken)


class Session:
    def __init__(self, program, work, language=None):
        self.program = program
        self.language = language
        self.work = work
        self.processes = Processes(work)
        self.env = {}
        self.log = SpeechLog(os.path.join(work, "orca-debug.log"))
        self.program_pid = None
        self.window = None

    def start(self):
        work = self.work
        folders = {name: os.path.join(work, name)
                   for name in ("home", "config", "data", "cache", "state", "runtime")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700, exist_ok=True)
        # Nothing of the machine's own settings, desktop or buses leaks in.
        env = self.env
        env.update({
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": folders["home"],
            "XDG_CONFIG_HOME": folders["config"],
            "XDG_DATA_HOME": folders["data"],
            "XDG_CACHE_HOME": folders["cache"],
            "XDG_STATE_HOME": folders["state"],
            "XDG_RUNTIME_DIR": folders["runtime"],
            "TMPDIR": work,
            "LANG": "C.UTF-8",
            # No dconf: settings stay in memory and go at the end.
            "GSETTINGS_BACKEND": "memory",
            "SPEECH_TEXT_FILE": os.path.join(work, "speech-dispatcher.txt"),
        })

        env["DISPLAY"] = self.processes.start_xserver(env)

        bus = os.path.join(folders["runtime"], "bus")
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        self.processes.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                             "--address=" + env["DBUS_SESSION_BUS_ADDRESS"]], env)
        wait_for("the session bus", lambda: os.path.exists(bus))
        self.processes.start("at-spi-bus-launcher",
                             ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        wait_for("the accessibility bus", self.accessibility_bus_up, interval=0.1)

        # The private configuration goes where a server that Orca started
        # itself would look too.
        shutil.copytree(os.path.join(HERE, "speech-dispatcher"),
                        os.path.join(folders["config"], "speech-dispatcher"))
        socket = os.path.join(folders["runtime"], "speech-dispatcher", "speechd.sock")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.processes.start("speech-dispatcher", ["speech-dispatcher", "--run-single",
                                                   "--timeout", "0", "--socket-path", socket],
                             env)
        wait_for("speech-dispatcher", lambda: os.path.exists(socket))

        self.processes.start("orca", ["orca", "--user-prefs", os.path.join(work, "orca"),
                                      "--debug-file", self.log.terminal], env)
        self.expect("Orca starts", heard=["Screen reader on."])

        # The program's language only: Orca's own words stay as the steps have them.
        program_env = dict(env)
        if self.language:
            program_env["LANGUAGE"] = self.language
        self.program_pid = self.processes.start("program", [self.program], program_env).pid
        self.window = self.find_window()
        self.focus()

    def accessibility_bus_up(self):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply",
                                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               env=self.env, capture_output=True, text=True)
        return "boolean true" in reply.stdout

    def find_window(self):
        found = subprocess.run([XSERVER, "window", WINDOW_TITLE, str(self.program_pid),
                                str(int(STEP_SECONDS))],
                               env=self.env, capture_output=True, text=True)
        if found.returncode != 0:
            raise Failure(found.stderr.strip() or "no window titled " + WINDOW_TITLE)
        return found.stdout.strip()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True,
                       timeout=STEP_SECONDS)

    def focus(self):
        # Once a box or dialog that closed is gone from the screen, as a
        # window manager would; before, the window would hand the focus on
        # to it.
        wait_for("the program's other windows to close",
                 lambda: self.visible_windows() == [self.window], interval=0.1)
        self.xdotool("windowfocus", "--sync", self.window)

    def visible_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.program_pid)],
                               env=self.env, capture_output=True, text=True)
        return found.stdout.split()

    def expect(self, what, heard=(), once=(), unheard=(), start=None):
        """Waits until each phrase of `heard` and `once` has been spoken and
        Orca has gone quiet; returns what it spoke from `start` on."""
        start = self.log.count() if start is None else start
        begun = time.monotonic()
        deadline = deadline_in(STEP_SECONDS)
        while True:
            self.processes.check_running()
            spoken, last_time = self.log.since(start)
            missing = [p for p in (*heard, *once) if not times_spoken(p, spoken)]
            quiet = time.monotonic() - max(last_time, begun) >= QUIET_SECONDS
            if not missing and quiet:
                break
            if time.monotonic() > deadline:
                raise Failure("%s: Orca never spoke %s; it spoke %s" % (what, missing, spoken))
            time.sleep(0.05)
        for phrase in once:
            times = times_spoken(phrase, spoken)
            if times != 1:
                raise Failure("%s: Orca spoke %r %d times: %s" % (what, phrase, times, spoken))
        for phrase in unheard:
            if times_spoken(phrase, spoken):
                raise Failure("%s: Orca spoke %r: %s" % (what, phrase, spoken))
        return spoken

    def reached_speech(self, phrases):
        """Waits until speech-dispatcher's output module has been given each
        phrase: what Orca logged went on to be spoken. The module's text is
        compared in compatibility form, as full-width punctuation reaches it
        as ASCII."""
        path = self.env["SPEECH_TEXT_FILE"]

        def missing():
            try:
                with open(path, encoding="utf-8", errors="replace") as output:
                    given = unicodedata.normalize("NFKC", output.read())
            except FileNotFoundError:
                given = ""
            return [p for p in phrases if unicodedata.normalize("NFKC", p) not in given]
        try:
            wait_for("speech", lambda: not missing())
        except Failure:
            raise Failure("speech-dispatcher was never given %s" % missing()) from None

    def step(self, step):
        start = self.log.count()
        for key in step.keys:
            if key == "focus":
                self.focus()
            elif key.startswith("click:"):
                x, y = key.removeprefix("click:").split(",")
                self.xdotool("mousemove", "--window", self.window, x, y, "click", "1")
            else:
                self.xdotool("key", "--clearmodifiers", key)
        return self.expect(step.what, step.heard, step.once, step.unheard, start)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--steps", default=os.path.join(HERE, "steps.txt"))
    parser.add_argument("--keep", help="keep the logs in this folder")
    parser.add_argument("--language", help="the program's LANGUAGE, as a reader's system would set it")
    args = parser.parse_args()

    # A stop from outside (a test timeout, Ctrl+C) still stops what was started.
    def stop(signum, _frame):
        raise SystemExit("stopped by signal %d" % signum)
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)

    steps = read_steps(args.steps)
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "speech-dispatcher", "orca", "xdotool"):
        if shutil.which(tool) is None:
            print("FAIL: %s is not installed; setup/ensure-packages.sh installs it" % tool)
            return 1

    try:
        lock = take_turn()
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    work = args.keep or tempfile.mkdtemp(prefix="orca-hears-")
    os.makedirs(work, exist_ok=True)
    session = Session(os.path.abspath(args.program), work, args.language)
    begun = time.monotonic()
    passed = failed = 0
    try:
        session.start()
        session.expect("the window shows", heard=[WINDOW_TITLE], start=0)
        for step in steps:
            spoken = session.step(step)
            passed += 1
            print("PASS: %s" % step.what)
            for utterance in spoken:
                print("    SPEECH OUTPUT: '%s'" % utterance)
        session.reached_speech([phrase for step in steps for phrase in step.once])
    except Failure as failure:
        failed += 1
        print("FAIL: %s" % failure)
    finally:
        session.processes.stop_all()
        session.log.close()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        lock.close()
    print("%d passed, %d failed in %.1f s" % (passed, failed, time.monotonic() - begun))
    return 0 if failed == 0 and passed == len(steps) else 1


if __name__ == "__main__":
    sys.exit(main())
