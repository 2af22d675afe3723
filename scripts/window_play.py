#!/usr/bin/env python3
"""The game in a real window, played as a person plays it.

Usage: scripts/window_play.py GAME [--shape NAME WxH ...] [--pictures DIR]

For each shape (by default "desktop" 1280x720 and "phone" 2400x1080) the game is started on a
virtual X display of its own (Xvfb) with a fresh data folder, and played by the X server's own
pointer and key events (xdotool, through the XTEST extension): the splash waited out, PLAY
clicked, the level strip swiped both ways, level 1 chosen, the advert closed, dialog 1 and the
mission closed, a few steps walked with W, the view turned with the captured mouse, the focus
taken away and given back, the pause button clicked, Home clicked, and the game quit by the
window's close (the window manager's message, WM_DELETE_WINDOW). Xvfb has no touch device,
so the phone's shape is played with the mouse, which the game takes as a finger.

Where a control is, and what the screen shows, is read from the game's own layout file
(`--layout`), never from pixels: every click waits for its consequence there, so a click that
does not reach its button fails the play. At the end the store must hold what the play did,
no error line may have been written, and the exit code must be 0. The window's own pictures
(F12) of each screen go to DIR (build/window_play), to be looked at.
"""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


class Layout:
    """One reading of the layout file."""

    def __init__(self, text):
        self.text = text
        self.fields = {}
        self.buttons = {}
        self.strips = {}
        self.advert_close = None
        self.view = None
        self.player = None
        for line in text.splitlines():
            words = line.split()
            if not words:
                continue
            kind, rest = words[0], words[1:]
            if kind == "button":
                self.buttons[rest[0]] = tuple(int(v) for v in rest[1:5])
            elif kind == "strip":
                self.strips[rest[0]] = tuple(int(v) for v in rest[1:5])
            elif kind == "advert-close":
                self.advert_close = tuple(int(v) for v in rest[:4])
            elif kind == "view":
                self.view = (int(rest[0]), int(rest[1]))
            elif kind == "player":
                self.player = tuple(float(v) for v in rest[:5])
            else:
                self.fields[kind] = " ".join(rest)

    @property
    def scene(self):
        return self.fields.get("scene")

    @property
    def paused(self):
        return self.fields.get("paused") == "1"

    @property
    def captured(self):
        return self.fields.get("pointer") == "captured"

    @property
    def timescale(self):
        return float(self.fields.get("timescale", "1"))

    def button(self, path):
        """The button at PATH, or one whose path ends with it after a '/'."""
        if path in self.buttons:
            return self.buttons[path]
        found = [b for p, b in self.buttons.items() if p.endswith("/" + path.lstrip("/"))]
        return found[0] if len(found) == 1 else None


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("message", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XDisplay:
    """What a window manager would do, through Xlib itself: the input focus, the close message."""

    CLIENT_MESSAGE = 33

    def __init__(self, name):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_long, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(name.encode())
        if not self.display:
            raise Failure("cannot open the virtual display " + name)

    def root(self):
        return self.x.XDefaultRootWindow(self.display)

    def close_window(self, window):
        """The close button's message, as a window manager sends it."""
        event = XEvent()
        m = event.message
        m.type = XDisplay.CLIENT_MESSAGE
        m.window = window
        m.message_type = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        m.format = 32
        m.data[0] = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        m.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)

    def disconnect(self):
        self.x.XCloseDisplay(self.display)


class Play:
    def __init__(self, game, shape, size, pictures):
        self.game = os.path.abspath(game)
        self.shape = shape
        self.width, self.height = size
        self.pictures = pictures
        self.data = tempfile.mkdtemp(prefix="nextdoor-window-")
        self.layout_file = os.path.join(self.data, "layout.txt")
        self.xvfb = None
        self.process = None
        self.window = None
        self.env = None
        self.x = None
        self.picture_count = 0
        self.out_path = os.path.join(self.data, "game.out")
        self.err_path = os.path.join(self.data, "game.err")

    # -- the display and the game ------------------------------------------------------------

    def start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read], [], [], left)[0]:
                raise Failure("the virtual display did not start within 20 s")
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("the virtual display did not start")
            number += chunk
        os.close(read)
        display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("SDL_VIDEODRIVER", None)
        self.x = XDisplay(display)

    def start_game(self):
        with open(self.out_path, "w") as out, open(self.err_path, "w") as err:
            self.process = subprocess.Popen(
                [self.game, "--data-dir", self.data, "--seed", "1",
                 "--window", f"{self.width}x{self.height}", "--layout", self.layout_file],
                env=self.env, stdout=out, stderr=err)
        # The first frame drawn writes the layout file: by then the window is shown.
        self.until("the first frame", lambda: os.path.exists(self.layout_file), 30)
        self.window = self.until("the window", lambda: self.find_window(), 10)
        self.xdotool("windowfocus", "--sync", str(self.window))

    def find_window(self):
        r = subprocess.run(["xdotool", "search", "--name", "^Next Door$"], env=self.env,
                           capture_output=True, text=True, timeout=15)
        ids = r.stdout.split()
        return ids[0] if ids else None

    def stop(self):
        # Off the display before it goes: Xlib ends the process when its server disappears.
        if self.x:
            self.x.disconnect()
            self.x = None
        for p in (self.process, self.xvfb):
            if p and p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def xdotool(self, *args):
        try:
            r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                               timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("xdotool " + " ".join(args) + " did not finish within 15 s")
        if r.returncode != 0:
            raise Failure("xdotool " + " ".join(args) + " failed: " + r.stderr.strip())

    # -- reading the game ---------------------------------------------------------------------

    def read(self):
        try:
            with open(self.layout_file) as f:
                return Layout(f.read())
        except FileNotFoundError:
            return Layout("")

    def until(self, what, check, seconds):
        """Polls `check` (given nothing, or the layout) until it gives something true."""
        deadline = time.monotonic() + seconds
        while True:
            if self.process and self.process.poll() is not None:
                raise Failure(f"the game ended (exit code {self.process.returncode}) "
                              f"while waiting for {what}")
            got = check()
            if got:
                return got
            if time.monotonic() > deadline:
                raise Failure(f"not within {seconds} s: {what}")
            time.sleep(0.05)

    def layout_until(self, what, check, seconds):
        return self.until(what, lambda: (lambda l: l if check(l) else None)(self.read()), seconds)

    def settled(self, what, value, seconds=5):
        """The layout once `value` of it has stayed the same for a third of a second."""
        last = self.read()
        deadline = time.monotonic() + seconds
        while True:
            time.sleep(0.33)
            now = self.read()
            if value(now) == value(last):
                return now
            if time.monotonic() > deadline:
                raise Failure(f"not within {seconds} s: {what}")
            last = now

    def step(self, text):
        print(f"  {self.shape}: {text}", flush=True)

    # -- a person's hands ---------------------------------------------------------------------

    def move_to(self, x, y):
        self.xdotool("mousemove", "--window", str(self.window), str(x), str(y))

    def click(self, path, consequence, what, seconds=5):
        """Clicks the button at PATH once it shows and waits for the click's consequence."""
        place = self.layout_until(f"{path} shown", lambda l: l.button(path), 15).button(path)
        self.move_to(place[0], place[1])
        self.xdotool("click", "1")
        self.layout_until(f"the click on {path} to reach it ({what})", consequence, seconds)
        self.step(f"clicked {path}: {what}")

    def drag(self, start, by, moves=12):
        x, y = start
        self.move_to(x, y)
        self.xdotool("mousedown", "1")
        for i in range(1, moves + 1):
            time.sleep(0.02)
            self.move_to(int(x + by[0] * i / moves), int(y + by[1] * i / moves))
        time.sleep(0.05)
        self.xdotool("mouseup", "1")

    def hold_key(self, key, seconds):
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def picture(self, name):
        """The window's own picture (F12), copied to the pictures folder under NAME."""
        self.picture_count += 1
        saved = os.path.join(self.data, f"screenshot-{self.picture_count}.png")
        self.xdotool("key", "F12")
        self.until(f"the picture {name} saved", lambda: os.path.exists(saved) and
                   f"screenshot saved to {saved}" in open(self.out_path).read(), 10)
        target = os.path.join(self.pictures, f"{self.shape}_{self.picture_count}_{name}.png")
        shutil.copyfile(saved, target)

    # -- the play -----------------------------------------------------------------------------

    def play(self):
        self.start_display()
        self.start_game()
        self.layout_until("the splash", lambda l: l.scene == "Splash", 10)
        self.picture("splash")
        self.layout_until("the main menu after the splash", lambda l: l.scene == "MainMenu", 30)
        self.step("the splash waited out: the main menu")
        self.picture("main_menu")

        self.click("/Canvas/btnPlay", lambda l: l.scene == "LevelSelection", "the level strip")
        self.picture("level_strip")
        self.swipe_the_strip()

        self.click("/Canvas/Strip/Content/Level1", lambda l: l.advert_close,
                   "level 1 chosen, an advert before it")
        self.close_advert("advert")
        self.layout_until("level 1", lambda l: l.scene == "GamePlay", 15)

        dialog = "/Levels/Level01/Dialogs/Dialouge1/btnClose"
        mission = "/Canvas/panelMission/btnCloseBriefing"
        self.layout_until("dialog 1", lambda l: l.button(dialog), 30)
        self.picture("dialog_1")
        self.click(dialog, lambda l: not l.button(dialog), "dialog 1 closed")
        self.click(mission, lambda l: not l.button(mission), "the mission closed")
        self.picture("level_1")

        self.walk_and_look()
        self.focus_away_and_back()

        home = "/Canvas/pnPause/btnHome"
        self.click("/Canvas/pnGamePlay/btnPause", lambda l: l.timescale == 0 and
                   (l.button(home) or l.advert_close), "time stopped")
        if self.read().advert_close:
            self.close_advert("pause_advert")
        self.layout_until("the pause panel", lambda l: l.button(home) and l.timescale == 0, 5)
        self.picture("pause")
        self.click("/Canvas/pnPause/btnHome", lambda l: l.scene == "MainMenu", "home: the menu",
                   seconds=10)
        self.picture("main_menu_again")

        self.x.close_window(int(self.window))
        try:
            code = self.process.wait(15)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within 15 s of its window's close")
        self.step(f"the window closed: exit code {code}")
        if code != 0:
            raise Failure(f"the game ended with exit code {code}")
        self.check_the_end()

    def close_advert(self, name):
        self.picture(name)
        close = self.read().advert_close
        self.move_to(close[0], close[1])
        self.xdotool("click", "1")
        self.layout_until("the advert to close", lambda l: not l.advert_close, 5)
        self.step("the advert closed by its close control")

    def swipe_the_strip(self):
        level = "/Canvas/Strip/Content/Level1"
        before = self.read()
        strip = next(iter(before.strips.values()), None)
        if not strip or not before.button(level):
            raise Failure("the level strip or its level 1 is not shown")
        x0 = before.button(level)[0]
        by = int(strip[2] * 0.4)
        start = (strip[0] + strip[2] // 4, strip[1])
        self.drag(start, (-by, 0))
        moved = self.layout_until("the strip to follow the swipe to the left", lambda l:
                                  l.button(level) and l.button(level)[0] < x0 - by // 2, 5)
        self.step(f"the strip swiped left: level 1 from x {x0} to {moved.button(level)[0]}")
        self.picture("level_strip_swiped")
        self.drag((start[0] - by, start[1]), (by, 0))
        back = self.layout_until("the strip to follow the swipe back", lambda l:
                                 l.button(level) and l.button(level)[0] > x0 - by // 4, 5)
        self.step(f"the strip swiped back: level 1 at x {back.button(level)[0]}")

    def walk_and_look(self):
        start = self.layout_until("the player in play", lambda l: l.player, 5).player
        self.hold_key("w", 0.6)
        walked = self.layout_until("W to walk the player", lambda l: l.player and (
            abs(l.player[0] - start[0]) + abs(l.player[2] - start[2]) > 0.3), 5).player
        self.step("W walked from (%.2f, %.2f) to (%.2f, %.2f)" %
                  (start[0], start[2], walked[0], walked[2]))
        for key in ("s", "a", "d"):
            before = self.read().player
            self.hold_key(key, 0.3)
            self.layout_until(f"{key.upper()} to move the player", lambda l: l.player and (
                abs(l.player[0] - before[0]) + abs(l.player[2] - before[2]) > 0.1), 5)
        self.step("S, A and D moved the player too")

        # The on-screen Jump control holds its key while the finger (here the mouse) is down.
        jump = "/Canvas/pnGamePlay/playerControls/btnJump"
        place = self.layout_until("the Jump control", lambda l: l.button(jump), 5).button(jump)
        ground = self.read().player[1]
        self.move_to(place[0], place[1])
        self.xdotool("mousedown", "1")
        try:
            self.layout_until("the Jump control to lift the player", lambda l: l.player and
                              l.player[1] > ground + 0.2, 5)
        finally:
            self.xdotool("mouseup", "1")
        self.layout_until("the player to land", lambda l: l.player and
                          l.player[1] < ground + 0.05, 5)
        self.step("the Jump control jumped")

        view = self.layout_until("a point of the view to click", lambda l: l.view, 5).view
        self.move_to(*view)
        self.xdotool("click", "1")
        before = self.layout_until("the click into the view to capture the mouse",
                                   lambda l: l.captured, 5).player
        for _ in range(8):
            self.xdotool("mousemove_relative", "--", "30", "0")
            time.sleep(0.03)
        self.layout_until("the captured mouse to turn the view", lambda l: l.player and
                          abs((l.player[3] - before[3] + 180) % 360 - 180) > 5, 5)
        turned = self.settled("the view to settle", lambda l: l.player and l.player[3]).player
        self.step("the mouse captured, the view turned from yaw %.1f to %.1f" %
                  (before[3], turned[3]))
        self.picture("looked_round")
        self.xdotool("key", "Escape")
        self.layout_until("Escape to let the mouse go", lambda l: not l.captured, 5)
        self.step("Escape let the mouse go")

    def focus_away_and_back(self):
        self.xdotool("windowfocus", "--sync", str(self.x.root()))
        away = self.layout_until("the game to pause as the focus goes", lambda l: l.paused, 5)
        # Keys pressed now reach another window; nothing moves while the game is away.
        self.hold_key("w", 0.4)
        if self.read().player != away.player:
            raise Failure("the player moved while the window had no focus")
        self.xdotool("windowfocus", "--sync", str(self.window))
        back = self.layout_until("the game to go on as the focus comes back",
                                 lambda l: not l.paused, 5)
        self.step("the focus taken away (the window paused, nothing moved) and given back")
        # A level that pauses itself as the focus goes leaves its pause panel up on the return.
        if back.button("/Canvas/pnPause/btnResume") and back.timescale == 0:
            self.picture("paused_by_the_focus")
            self.click("/Canvas/pnPause/btnResume", lambda l: l.timescale == 1,
                       "the level paused itself as the focus went: resumed")

    def check_the_end(self):
        store = {}
        with open(os.path.join(self.data, "settings.txt")) as f:
            for line in f:
                if "=" in line:
                    key, value = line.strip().split("=", 1)
                    store[key] = value
        expected = {"level": "1", "score": "0", "levelUnlock": "1", "OneTimeOpen": "1"}
        wrong = {k: (store.get(k), v) for k, v in expected.items() if store.get(k) != v}
        if wrong:
            raise Failure("the store is not what the play did: " + ", ".join(
                f"{k}={got} (expected {want})" for k, (got, want) in wrong.items()))
        self.step("the store: " + ", ".join(f"{k}={store[k]}" for k in expected))
        errors = []
        for name in ("game.err", "nextdoor.log"):
            with open(os.path.join(self.data, name)) as f:
                errors += [f"{name}: {line.rstrip()}" for line in f
                           if re.match(r"(error|warning):", line)]
        if errors:
            raise Failure("error lines:\n    " + "\n    ".join(errors))

    def report_failure(self, failure):
        print(f"window play {self.shape} {self.width}x{self.height}: FAILED: {failure}")
        print("  the layout file then:")
        for line in self.read().text.splitlines():
            print("    " + line)
        if os.path.exists(self.err_path):
            print("  the game's standard error (last lines):")
            for line in open(self.err_path).read().splitlines()[-15:]:
                print("    " + line)


def parse_size(text):
    m = re.fullmatch(r"(\d+)x(\d+)", text)
    if not m:
        raise argparse.ArgumentTypeError(f"WxH, not {text}")
    return int(m.group(1)), int(m.group(2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--shape", nargs=2, action="append", metavar=("NAME", "WxH"))
    parser.add_argument("--pictures", default="build/window_play")
    args = parser.parse_args()
    shapes = args.shape or [("desktop", "1280x720"), ("phone", "2400x1080")]
    os.makedirs(args.pictures, exist_ok=True)
    failed = 0
    for name, size in shapes:
        play = Play(args.game, name, parse_size(size), args.pictures)
        began = time.monotonic()
        try:
            play.play()
            print(f"window play {name} {size}: passed in {time.monotonic() - began:.1f} s")
        except Failure as failure:
            play.report_failure(failure)
            failed += 1
        finally:
            play.stop()
            shutil.rmtree(play.data, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
