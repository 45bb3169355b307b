"""A throw-away X session for one real-window test.

Each test runs inside tools/x-session.sh: its own process group, D-Bus
session bus, Xvfb and openbox; on the way out every process of the group is
ended, so nothing outlives the test.
"""
import os
import subprocess
import sys
import tempfile
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024  # as tools/x-session.sh makes it
IN_SESSION_FLAG = "--in-session"
X_SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "x-session.sh")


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
    """The processes a test starts inside the X session of tools/x-session.sh."""

    def __init__(self, artefacts):
        self.artefacts = artefacts
        self.processes = []
        os.makedirs(artefacts, exist_ok=True)

    def start(self):
        check(os.environ.get("DISPLAY"), "no X session: DISPLAY is not set")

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


def _artefacts():
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    return os.path.join(os.environ.get("LDFO_X11_ARTEFACTS", tempfile.gettempdir()), name)


def main(test):
    """Entry for a test script: test(session) runs inside a fresh X session.

    The first call re-enters this script inside tools/x-session.sh (Xvfb,
    openbox, a D-Bus session bus; everything started there ends with it);
    the second runs the test. Its screenshots and logs go to
    $LDFO_X11_ARTEFACTS/<script name>.
    """
    artefacts = _artefacts()
    if IN_SESSION_FLAG not in sys.argv:
        env = dict(os.environ, X_SESSION_LOGS=artefacts)
        os.execve(X_SESSION, [X_SESSION, sys.executable, sys.argv[0], IN_SESSION_FLAG] + sys.argv[1:], env)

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
