"""Runs of the release game played by the built-in player, and what their event traces tell: the tuning
tables' common ground (scripts/climb, scripts/winnability)."""
import concurrent.futures
import json
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BINARY = ROOT / "build/release/sinkhole"
MAX_JOBS = 6  # the machine is shared: never more game processes at once than this
UPGRADE_EVENTS = {"HoleUIEvents.TimerUpgrade", "HoleUIEvents.SizeUpgrade", "HoleUIEvents.SpeedUpgrade"}
LOAD_EVENTS = {"HoleBackendEvents.TimerLoad", "HoleBackendEvents.SizeLoad", "HoleBackendEvents.SpeedLoad"}
REVIVE_REWARD = "0"  # PublishEvents.UpgradeReward's argument for a revive; 1 to 3 are the upgrade kinds


@dataclass
class Attempt:
    level: int
    won: bool = False
    close: bool = False  # won after the countdown's 5-second warning
    seconds_left: float = 0.0  # on the countdown when the last item fell, for a win
    upgrades: int = 0  # held in the level: saved from earlier attempts plus taken in it
    ads: int = 0  # rewarded ads watched for upgrades
    revived: bool = False
    free: int = 0  # upgrades the walk-through gave
    seconds: float = 0.0  # game time from its hole scene to the next one (the level and the makeover after it)
    held_before: int = 0  # of the upgrades, those saved from earlier attempts

    @property
    def bought(self):
        return self.upgrades - self.held_before - self.ads - self.free


def attempts_of(trace, first_level=0):
    """The hole levels a trace played, in order: a won level moves the player on."""
    attempts, level = [], first_level
    current, warned, tutorial = Attempt(level), False, False
    started, ended = 0.0, None  # game time the current hole scene started; the attempt that waits for its end
    for line in trace.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0] == "time":
            now = float(parts[1])
            if parts[2] == "won":
                current.seconds_left = float(parts[3])
            elif parts[2] in ("Hole", "stop") and ended is not None:
                ended.seconds = now - started
                ended, started = None, now
            continue
        if len(parts) < 2 or parts[0] != "event":
            continue
        name = parts[1]
        if name in LOAD_EVENTS:
            current.upgrades += int(parts[2])
            current.held_before += int(parts[2])
        elif name in UPGRADE_EVENTS:
            current.upgrades += 1
            current.free += tutorial
        elif name == "HoleBackendEvents.SecondTutorial":
            tutorial = True
        elif name == "HoleBackendEvents.SecondTutorialEnd":
            tutorial = False
        elif name == "PublishEvents.UpgradeReward":
            if parts[2] == REVIVE_REWARD:
                current.revived = True
            else:
                current.ads += 1
        elif name == "HoleUIEvents.TimeAboutToRunOut":
            warned = True
        elif name == "HoleGameplayEvents.ScoreGoalCompleted":
            current.won, current.close = True, warned
        elif name == "HoleUIEvents.CoinsGoUp":
            attempts.append(current)
            ended = current
            level += 1 if current.won else 0
            current, warned, tutorial = Attempt(level), False, False
    return attempts


def seeds_of(text):
    """Seeds as people write them: "5" (1 to 5), "101-110", or a list "1,4,9"."""
    if "," in text:
        return [int(seed) for seed in text.split(",")]
    if "-" in text:
        first, last = (int(end) for end in text.split("-"))
        return list(range(first, last + 1))
    return list(range(1, int(text) + 1))


def play(seed, levels, skill, ads, ad_fill=None, save=None, seconds=None, scene=None, binary=BINARY):
    """One run of the game; its attempts. save: the save file's values to start from (a fresh save if None)."""
    with tempfile.TemporaryDirectory() as data:
        if save is not None:
            Path(data, "savefile.json").write_text(json.dumps(save, separators=(",", ":")))
        command = [str(binary), "--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed),
                   "--trace-events", "--data-dir", data, "--autoplay-skill", str(skill), "--autoplay-ads", str(ads)]
        if ad_fill is not None:
            command += ["--ad-fill", str(ad_fill)]
        if seconds is not None:
            command += ["--seconds", str(seconds)]
        if scene is not None:
            command += ["--scene", scene]
        run = subprocess.run(command, capture_output=True, text=True, timeout=7200)
        if run.returncode != 0 or not run.stdout.strip():
            raise RuntimeError(f"seed {seed}: the game stopped without a summary (exit {run.returncode}): "
                               f"{run.stderr.strip()[-300:]}")
        return attempts_of(run.stderr, save["savedLevel"] if save else 0)


def save_at(level, timer=0, size=0, speed=0):
    """A save file at a level with the tutorials behind it and no coins."""
    return {"savedMoney": 0, "savedLevel": level, "savedTimerUpgrade": timer, "savedSizeUpgrade": size,
            "savedSpeedUpgrade": speed, "savedTimesFail": 0, "savedTimesSeenFailTutorial": 3,
            "savedHighscorePercentage": 0.0}


def pool(jobs):
    return concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(jobs, MAX_JOBS)))


def most_losses_running(attempts):
    """The longest run of lost attempts at one level."""
    longest, running, level = 0, 0, None
    for attempt in attempts:
        if attempt.won:
            running = 0
        else:
            running = running + 1 if attempt.level == level else 1
        level = attempt.level
        longest = max(longest, running)
    return longest


def median(values, empty=float("nan")):
    values = sorted(values)
    if not values:
        return empty
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2
