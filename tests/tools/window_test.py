"""Plays the start of the tutorial in the real executables, in a real window, with the mouse and with the keys.

Usage: xvfb-run window_test.py BIN_FOLDER
"""

import contextlib
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

from PIL import ImageGrab

WIDTH, HEIGHT = 540, 960
KEYS = "dfjk"
TIP_CARD = [(x, 280) for x in range(90, 460, 60)]
START_TILE = (337, 600)
WAITING_TILE_Y = 630
SCORE = (200, 90, 340, 170)
CAPTION = (170, 185, 370, 225)


def wait_for(what, probe, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := probe()):
        if time.monotonic() > deadline:
            sys.exit(f"Waited in vain for {what}")
        time.sleep(0.03)
    return result


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout


@contextlib.contextmanager
def running(*command):
    process = subprocess.Popen(command, env={**os.environ, "ALSOFT_DRIVERS": "null"})
    try:
        yield
        process.send_signal(signal.SIGINT)
        if process.wait(30) != 0:
            sys.exit(f"{command[0]} ended with {process.returncode}")
    finally:
        process.kill()


class Window:
    def __init__(self):
        self.id = wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--name", "Sonarra")).split()[0]
        xdotool("windowmove", self.id, 0, 0, "windowfocus", self.id)

    def picture(self):
        return ImageGrab.grab((0, 0, WIDTH, HEIGHT), xdisplay=os.environ["DISPLAY"]).convert("RGB")

    def click(self, x, y):
        xdotool("mousemove", x, y, "click", 1)

    def shows_tip(self):
        picture = self.picture()
        colours = [picture.getpixel(point) for point in TIP_CARD]
        return len(set(colours)) == 1 and self.column_of_tile(picture) is not None

    @staticmethod
    def column_of_tile(picture):
        for column in range(4):
            red, green, blue = picture.getpixel((column * WIDTH // 4 + 20, WAITING_TILE_Y))
            if blue > 200 and green > 110 and red < 110:
                return column
        return None

    def wait_for_missed_tile(self):
        """The tutorial stops at a missed tile, so nothing here depends on this machine's speed."""
        last = None
        while True:
            wait_for("the tip", self.shows_tip)
            column = self.column_of_tile(self.picture())
            time.sleep(0.7)
            if column == last and self.shows_tip():
                return column
            last = column

    def shows_perfect(self):
        return sum(r > 230 and 160 < g < 220 and b < 100 for r, g, b in self.picture().crop(CAPTION).getdata()) > 300

    def score(self):
        return {at for at, colour in enumerate(self.picture().crop(SCORE).getdata()) if min(colour) > 225}


def play():
    window = Window()
    wait_for("the start tile", window.shows_tip)
    window.click(*START_TILE)
    wait_for("the first tile", lambda: window.column_of_tile(window.picture()) == 0)

    xdotool("key", KEYS[window.wait_for_missed_tile()])
    wait_for("a perfect by key", window.shows_perfect)

    column = window.wait_for_missed_tile()
    before = window.score()
    window.click((2 * column + 1) * WIDTH // 8, 700)
    window.wait_for_missed_tile()
    if len(window.score() ^ before) < 200:
        sys.exit("The click did not score")


def main(folder):
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    with tempfile.TemporaryDirectory() as data:
        with running(f"{folder}/sonarra-server", "--port", str(port), "--data-dir", f"{data}/server"):
            with running(f"{folder}/sonarra", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", f"{data}/game",
                         "--server", f"http://127.0.0.1:{port}"):
                play()
    print("The tutorial can be played in a real window.")


if __name__ == "__main__":
    main(sys.argv[1])
