"""A throw-away X session for one real-window test.

Each test runs in its own process group under its own D-Bus session bus
(dbus-run-session), with its own Xvfb and openbox; on the way out every
process of the group is ended, so nothing outlives the test.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
IN_SESSION_FLAG = "--in-session"


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def wait_for(what, probe, timeout=8.0, interval=0.05):
    """Polls probe() until it returns something truthy; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out waiting for {what}")
        time.sleep(interval)


def run(*command, timeout=5.0, check_rc=True):
    result = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    if check_rc and result.returncode != 0:
        raise TestFailure(f"{' '.join(command)} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


class Session:
    """Xvfb + openbox, and the processes a test starts in them."""

    def __init__(self, artefacts):
        self.artefacts = artefacts
        self.processes = []
        self.runtime_dir = None
        os.makedirs(artefacts, exist_ok=True)

    def start(self):
        # Qt keeps its run-time files here; without it, it warns and picks one.
        self.runtime_dir = tempfile.mkdtemp(prefix="ldfo-x11-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime_dir
        self._start_xvfb()
        self.spawn(["openbox", "--sm-disable"], "openbox")
        # openbox is managing once it has set its check window on the root.
        wait_for("openbox", lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_rc=False))

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                    f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
                   "xvfb", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n"):
            check(time.monotonic() < deadline, "Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb exited before it reported its display")
            number += chunk
        os.close(read_end)
        os.environ["DISPLAY"] = ":" + number.decode().strip()

    def spawn(self, command, log_name, env=None, **options):
        log = open(os.path.join(self.artefacts, log_name + ".log"), "w")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, env=env, **options)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(2)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)


def _end_process_group():
    """Ends every process left in our group: activated D-Bus services and the like."""
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
    group = os.getpgrp()
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(group, sig)
        except ProcessLookupError:
            return
        time.sleep(0.2)
        if sig == signal.SIGTERM and not _others_in_group(group):
            return


def _others_in_group(group):
    me = os.getpid()
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != me:
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if fields[0] != "Z" and int(fields[2]) == group:
                return True
    return False


def main(test):
    """Entry for a test script: test(session) runs inside a fresh X session.

    The first call makes a process group of its own and re-enters this
    script under dbus-run-session; the second call runs the test. Its
    screenshots and logs go to $LDFO_X11_ARTEFACTS/<script name>.
    """
    if IN_SESSION_FLAG not in sys.argv:
        try:
            os.setpgid(0, 0)
        except PermissionError:
            pass  # already a session leader: the group is ours anyway
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        try:
            code = subprocess.call(["dbus-run-session", "--", sys.executable, sys.argv[0],
                                    IN_SESSION_FLAG] + sys.argv[1:])
        finally:
            _end_process_group()
        sys.exit(code)

    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    artefacts = os.path.join(os.environ.get("LDFO_X11_ARTEFACTS", tempfile.gettempdir()), name)
    session = Session(artefacts)
    try:
        session.start()
        test(session)
    except TestFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print(f"artefacts in {artefacts}", file=sys.stderr)
        sys.exit(1)
    finally:
        session.stop()
    print("PASS")
