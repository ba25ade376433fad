"""Plays the tutorial in the real executables, in a real window, with the mouse and with the keys.

Usage: xvfb-run window_test.py BIN_FOLDER
       xvfb-run window_test.py --home PICTURE COMMAND...

The first plays the start of the tutorial. The second starts COMMAND, a game with a new data folder at 540x960, plays
the whole tutorial and the song after it, goes home and saves the home screen as PICTURE.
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
# The result screen's round home and replay buttons and its next-song button, and the home screen's tab bar around its
# raised HOME tab.
RESULT_HOME, RESULT_NEXT = (70, 510), (270, 510)
HOME_ROOF, ROUND_BUTTONS = (70, 500), [(45, 510), (95, 510), (445, 510)]
NEXT_BUTTON = [(140, 510), (400, 510), (270, 480)]
HOME_TAB, TAB_BAR = (270, 870), [(60, 950), (150, 880), (400, 880), (480, 950)]


def tile_kind(colour):
    red, green, blue = colour
    if blue > 200 and green > 110 and red < 110:
        return "short"
    if red > 200 and blue > 150 and green < 130:
        return "long"
    if red > 230 and green > 160 and blue < 100:
        return "star"
    return None


def wait_until(probe, seconds):
    deadline = time.monotonic() + seconds
    while not (result := probe()):
        if time.monotonic() > deadline:
            raise TimeoutError
        time.sleep(0.03)
    return result


def wait_for(what, probe, seconds=60):
    try:
        return wait_until(probe, seconds)
    except TimeoutError:
        sys.exit(f"Waited in vain for {what}")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout


@contextlib.contextmanager
def running(*command):
    # In a group of its own, so that a script's child (the game under ./dev play) gets the ^C too.
    process = subprocess.Popen(command, env={**os.environ, "ALSOFT_DRIVERS": "null"}, start_new_session=True)
    try:
        yield
        os.killpg(process.pid, signal.SIGINT)
        if process.wait(30) != 0:
            sys.exit(f"{command[0]} ended with {process.returncode}")
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)


class Window:
    def __init__(self, seconds=60):
        self.id = wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--name", "Sonarra"),
                           seconds).split()[0]
        xdotool("windowmove", self.id, 0, 0, "windowfocus", self.id)

    def picture(self):
        return ImageGrab.grab((0, 0, WIDTH, HEIGHT), xdisplay=os.environ["DISPLAY"]).convert("RGB")

    def click(self, x, y):
        xdotool("mousemove", x, y, "click", 1)

    def shows_tip(self, picture=None):
        picture = picture or self.picture()
        colours = [picture.getpixel(point) for point in TIP_CARD]
        return len(set(colours)) == 1 and self.tile_at_line(picture) is not None

    @staticmethod
    def tile_at_line(picture):
        """The column and kind of the tile that waits at the line, or None."""
        for column in range(4):
            if kind := tile_kind(picture.getpixel((column * WIDTH // 4 + 20, WAITING_TILE_Y))):
                return column, kind
        return None

    @classmethod
    def column_of_tile(cls, picture):
        tile = cls.tile_at_line(picture)
        return tile and tile[0]

    def wait_for_missed_tile(self):
        """The tutorial stops at a missed tile, so nothing here depends on this machine's speed."""
        last = None
        while True:
            wait_for("the tip", self.shows_tip)
            tile = self.tile_at_line(self.picture())
            time.sleep(0.7)
            if tile == last and self.shows_tip():
                return tile
            last = tile

    def press(self, column, kind):
        key = KEYS[column]
        if kind != "long":
            xdotool("key", key)
            return
        # A long tile is held until nothing bright is left of it at the line.
        xdotool("keydown", key)
        try:
            point = (column * WIDTH // 4 + 20, WAITING_TILE_Y)
            wait_for("the end of a long tile", lambda: max(self.picture().getpixel(point)) < 200, 20)
        finally:
            xdotool("keyup", key)

    def shows_next_song(self):
        colours = [self.picture().getpixel(point) for point in NEXT_BUTTON]
        return all(green > 200 and blue > 150 and red < 130 for red, green, blue in colours)

    def shows_result_home(self):
        picture = self.picture()
        round_buttons = [picture.getpixel(point) for point in ROUND_BUTTONS]
        return min(picture.getpixel(HOME_ROOF)) > 220 and all(
            abs(red - 58) + abs(green - 47) + abs(blue - 122) < 40 for red, green, blue in round_buttons)

    def tap_away(self, what, point, shows, seconds=60):
        """Taps until the screen has gone: a screen that has just appeared may not take taps yet."""
        deadline = time.monotonic() + seconds
        while shows():
            if time.monotonic() > deadline:
                sys.exit(f"Tapped {what} in vain")
            self.click(*point)
            with contextlib.suppress(TimeoutError):
                wait_until(lambda: not shows(), 3)

    def shows_home(self):
        picture = self.picture()
        bar = [picture.getpixel(point) for point in TAB_BAR]
        return min(picture.getpixel(HOME_TAB)) > 220 and all(max(colour) < 70 for colour in bar)

    def shows_perfect(self):
        return sum(r > 230 and 160 < g < 220 and b < 100 for r, g, b in self.picture().crop(CAPTION).getdata()) > 300

    def score(self):
        return {at for at, colour in enumerate(self.picture().crop(SCORE).getdata()) if min(colour) > 225}


def play():
    window = Window()
    wait_for("the start tile", window.shows_tip)
    window.click(*START_TILE)
    wait_for("the first tile", lambda: window.column_of_tile(window.picture()) == 0)

    xdotool("key", KEYS[window.wait_for_missed_tile()[0]])
    wait_for("a perfect by key", window.shows_perfect)

    column, _ = window.wait_for_missed_tile()
    before = window.score()
    window.click((2 * column + 1) * WIDTH // 8, 700)
    window.wait_for_missed_tile()
    if len(window.score() ^ before) < 200:
        sys.exit("The click did not score")


def play_to_home(picture):
    window = Window(seconds=1800)  # ./dev play may have to build the game first
    wait_for("the start tile", window.shows_tip)
    window.click(*START_TILE)
    # The tutorial song cannot be lost: every tile waits at the line until it is pressed.
    while True:
        wait_for("the tip or the result", lambda: window.shows_next_song() or window.shows_tip(), 120)
        if window.shows_next_song():
            break
        window.press(*window.wait_for_missed_tile())
    # After the tutorial the result offers only the next song; losing that at once leads to the full result.
    window.tap_away("the next song", RESULT_NEXT, window.shows_next_song)
    wait_for("the next song's start tile", lambda: window.column_of_tile(window.picture()) == 2)
    time.sleep(1)
    window.click(*START_TILE)
    wait_for("the result of the next song", window.shows_result_home, 120)
    window.tap_away("home", RESULT_HOME, window.shows_result_home)
    wait_for("the home screen", window.shows_home)
    window.picture().save(picture)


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
    if sys.argv[1] == "--home":
        with running(*sys.argv[3:]):
            play_to_home(sys.argv[2])
        print(f"The tutorial was played through to the home screen, saved as {sys.argv[2]}.")
    else:
        main(sys.argv[1])
