"""Screenshots of the windowed game caught on a moment its event trace can tell (a level just won, the makeover
being built, the room just completed): the common ground of scripts/look-shots and scripts/frame-gallery.

A windowed run's game time follows the wall clock, so two runs stopped at the same second differ a little. A
judged shot is therefore taken, its trace read, and taken again at a moved stop time, halving the window of
stop times, until the trace says the moment is on screen when the run stopped."""
import json
import os
import subprocess
import tempfile
from pathlib import Path

from play_runs import save_at

TRIES = 8
SEED = 7


def events(trace):
    return [line.split()[1] + (" " + line.split()[2] if len(line.split()) > 2 else "")
            for line in trace.splitlines() if line.startswith("event ")]


def times(trace):
    """The trace's `time` lines as (game seconds, what): a scene's name, "won" or "stop"."""
    return [(float(line.split()[1]), line.split()[2]) for line in trace.splitlines() if line.startswith("time ")]


def after(seen, first, then):
    """Whether `then` was raised after the first `first`."""
    return first in seen and then in seen[seen.index(first):]


def finishes(seen):
    return seen.count("GeneralEvents.SceneFinish")


# Each judge reads the events of a run and says -1 (stopped too early), 0 (on the moment) or 1 (too late).
def won(seen):
    if "HoleGameplayEvents.ScoreGoalCompleted" not in seen or not after(seen, "HoleGameplayEvents.ScoreGoalCompleted", "HoleGameplayEvents.TimeUp"):
        return -1
    return 1 if "HoleUIEvents.CoinsGoUp" in seen else 0


def time_up(seen):
    if "HoleGameplayEvents.TimeUp" not in seen:
        return -1
    return 1 if "HoleUIEvents.CoinsGoUp" in seen else 0


def makeover(seen):
    if finishes(seen) < 1 or "MakeoverUIEvents.ButtonPressed" not in seen:
        return -1
    return 1 if "MakeoverUIEvents.AllFinished" in seen else 0


def room_complete(seen):
    if "MakeoverBackendEvents.RoomFinished" not in seen:
        return -1
    return 1 if finishes(seen) > 1 else 0


def run(binary, size, level, upgrades, seconds, shot=None):
    """Plays the hole scene from saved level `level` with `upgrades` (timer, size, speed) and no coins in an
    offscreen window for `seconds` of game time; returns its event trace."""
    with tempfile.TemporaryDirectory() as data:
        Path(data, "savefile.json").write_text(json.dumps(save_at(0, *upgrades)))
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        command = [str(binary), "--scene", "Hole", "--level", str(level), "--autoplay", "--ad-fill", "0",
                   "--seed", str(SEED), "--window", size, "--seconds", f"{seconds:.2f}", "--trace-events",
                   "--data-dir", data]
        if shot:
            command += ["--screenshot", str(shot)]
        return subprocess.run(command, env=env, check=True, capture_output=True, text=True, timeout=900).stderr


def shoot(binary, shot, size, level, upgrades, early, late, judge=None, settle=0.0, first=None, hint=None):
    """Writes `shot` on the moment `judge` tells, stopping first at `first` (the middle of early to late when
    not given), then halving the window, or where `hint` says the moment was in the trace of a run that missed
    it (None when that trace cannot tell); a judged moment is taken again `settle` seconds later (a banner
    sliding in) if it is still on screen then. Without a judge it stops once, at `first` or early. Returns
    whether the shot is on its moment."""
    if not judge:
        run(binary, size, level, upgrades, first if first is not None else early, shot)
        return True
    seconds = first if first is not None else (early + late) / 2
    for _ in range(TRIES):
        trace = run(binary, size, level, upgrades, seconds, shot)
        verdict = judge(events(trace))
        if verdict == 0:
            # Runs differ a little from one to the next, so a retake is judged again like the first take.
            if judge(events(run(binary, size, level, upgrades, seconds + settle, shot))) == 0:
                return True
            if judge(events(run(binary, size, level, upgrades, seconds, shot))) == 0:
                return True
        early, late = (seconds, late) if verdict < 0 else (early, seconds)
        guess = hint(trace) if hint else None
        seconds = guess if guess is not None and early < guess < late else (early + late) / 2
    return False
