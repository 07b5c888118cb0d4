"""What a trial leaves on disk, read the same way for every subject."""

import os
import subprocess


def read_bytes(path):
    """The file's bytes, or None where there is no file."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def names_in(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def describe(data):
    return "no file" if data is None else f"{len(data)} bytes"


def same_or_problem(what, actual, expected):
    """A problem line when `actual` is not the bytes `expected`, else None."""
    if actual == expected:
        return None
    text = f"{what}: {describe(actual)}, expected {describe(expected)}"
    if actual is not None and expected is not None:
        got, want = actual.split(b"\n"), expected.split(b"\n")
        line = next((i for i, pair in enumerate(zip(got, want)) if pair[0] != pair[1]),
                    min(len(got), len(want)))
        text += f", first difference in line {line + 1}"
    return text


def strays(folder, expected_names, injected_kind, notes):
    """Problems for files in `folder` other than `expected_names`. A file that is left only
    because its removal was the failed call is noted, not counted: nothing else can remove it."""
    left = [n for n in names_in(folder) if n not in expected_names]
    if not left:
        return []
    if injected_kind == "unlink" and len(left) == 1:
        notes.append(f"left {left[0]} in {os.path.basename(folder)}/ after the failed removal")
        return []
    return [f"left {', '.join(left)} in {os.path.basename(folder)}/"]


def lost_data(call, folder):
    """Whether the failed call was a write, a flush or the close of a written file in `folder`:
    the file's data may not be on disk then, so it may not be announced as written."""
    return call.wrote and bool(call.paths) and call.paths[0].startswith(folder + "/")


def report_problem(check_report, path):
    """The strict reader's finding on a report, or None when it reads."""
    done = subprocess.run([check_report, path], capture_output=True, text=True)
    if done.returncode == 0:
        return None
    return "the report does not read strictly: " + (done.stdout + done.stderr).strip()


class DirectSubject:
    """A subject run directly (not under launch): its outcome is its own exit status."""

    def outcome(self, root, run):
        if run.returncode < 0:
            return None, f"signal {-run.returncode}"
        return run.returncode, None
