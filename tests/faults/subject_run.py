"""A whole scripted FerrolinBasic run started by quorvel-host launch: the report, the settings
file and its lock, and the store are the files whose calls are failed."""

import os
import re
import shutil
import subprocess

import folder_state as fs

OLD_REPORT = "<?xml version=\"1.0\"?>\r\n<OLD>last year's report</OLD>\r\n".encode("cp932")
OTHER_RECORD = b"USER02/1/1:5/9/1/C:\\out\\other.xml\n"
WRITTEN = "決算書情報の出力が終了しました"
# The output folder exists in every variant but new-folders: only a failed call can make the
# program say otherwise there.
NO_FOLDER = "指定されたフォルダは存在しません"
SETTINGS = "FerrolinBasic.env"
SCRIPT_NEW = "type 1015 C:\\out\\report.xml\nkey F12\n"
SCRIPT_OVERWRITE = SCRIPT_NEW + "answer yes\n"
# new-folders: the user agrees to create the missing output folder.
SCRIPT_NEW_FOLDERS = SCRIPT_NEW + "answer yes\n"


class RunSubject:
    name = "run"
    # new: no file at the path; overwrite: last year's report there, the user answers yes;
    # shared-settings: the settings file already holds another user's record; new-folders: neither
    # the output folder nor the settings folder exists yet, so both are made during the run.
    variants = ["new", "overwrite", "shared-settings", "new-folders"]

    def __init__(self, args):
        self.program = os.path.realpath(args.program)
        self.host = os.path.realpath(args.host)
        self.scenarios = os.path.join(args.tests, "scenarios")
        self.check_report = os.path.join(args.tests, "support", "check-report")

    # The layout of a run's folder: c/ is drive C:, the store has a folder of its own.
    def _c(self, root):
        return os.path.join(root, "c")

    def folders(self, root):
        c = self._c(root)
        return [os.path.join(c, "out"), os.path.join(c, "settings"), os.path.join(c, "db")]

    def make(self, variant, root):
        c = self._c(root)
        made = ("prog", "db", "xdg") if variant == "new-folders" else (
            "prog", "out", "settings", "db", "xdg")
        for sub in made:
            os.makedirs(os.path.join(c, sub))
        with open(os.path.join(root, "variant"), "w") as f:
            f.write(variant)
        os.chmod(os.path.join(c, "xdg"), 0o700)
        shutil.copy2(self.program, os.path.join(c, "prog"))
        shutil.copy2(os.path.join(self.scenarios, "written-report", "VantoroDef.ini"),
                     os.path.join(c, "prog"))
        with open(os.path.join(c, "drives.ini"), "w") as f:
            f.write(f"[Drives]\nC={c},fixed\n")
        with open(os.path.join(c, "ui.script"), "w") as f:
            f.write({"overwrite": SCRIPT_OVERWRITE,
                     "new-folders": SCRIPT_NEW_FOLDERS}.get(variant, SCRIPT_NEW))
        if variant == "overwrite":
            with open(os.path.join(c, "out", "report.xml"), "wb") as f:
                f.write(OLD_REPORT)
        if variant == "shared-settings":
            with open(os.path.join(c, "settings", SETTINGS), "wb") as f:
                f.write(OTHER_RECORD)
        schema = subprocess.run([self.host, "schema"], capture_output=True, check=True).stdout
        with open(os.path.join(self.scenarios, "stores", "small-company.sql"), "rb") as f:
            fixture = schema + f.read()
        with open(os.path.join(c, "store.sql"), "wb") as f:
            f.write(fixture)
        subprocess.run([self.host, "load", os.path.join(c, "store.sql"),
                        os.path.join(c, "db", "store.db")], check=True)

    def command(self, root, strace):
        c = self._c(root)
        env = {"FERROLIN_UI": "script:" + os.path.join(c, "ui.script"),
               "FERROLIN_DRIVES": os.path.join(c, "drives.ini"),
               "XDG_RUNTIME_DIR": os.path.join(c, "xdg")}
        argv = [self.host, "launch", "--store", os.path.join(c, "db", "store.db"), "--window",
                "100", "--message", "1024", "--function", "7", "--"] + strace + [
                    os.path.join(c, "prog", "FerrolinBasic")]
        # Started from the output folder, where there is one.
        cwd = os.path.join(c, "out")
        return argv, env, cwd if os.path.isdir(cwd) else c

    def snapshot(self, root):
        c = self._c(root)
        return {"report": fs.read_bytes(os.path.join(c, "out", "report.xml")),
                "settings": fs.read_bytes(os.path.join(c, "settings", SETTINGS)),
                "store": fs.read_bytes(os.path.join(c, "db", "store.db"))}

    def outcome(self, root, run):
        """The exit status that launch saw, or the signal line, from its output."""
        exited = re.findall(r"^program exited with status (\d+)$", run.stdout, re.M)
        if exited:
            return int(exited[-1]), None
        killed = re.findall(r"^program killed by signal (\d+)$", run.stdout, re.M)
        return None, (f"signal {killed[-1]}" if killed else "launch printed no exit")

    def check(self, root, run, status, before, clean, now, call):
        c = self._c(root)
        problems, notes = [], []
        told = run.stderr.count(WRITTEN) > 0
        if status == 0:
            problems.append(fs.same_or_problem("report", now["report"], clean["report"]))
            if now["report"] is not None:
                problems.append(fs.report_problem(self.check_report,
                                                  os.path.join(c, "out", "report.xml")))
            if not told:
                problems.append("status 0 without the completion message")
            if fs.lost_data(call, os.path.join(c, "out")):
                problems.append(f"status 0 although the report's {call.name} failed")
        elif status in (1, 2):
            problems.append(fs.same_or_problem("report (must be as before the run)",
                                               now["report"], before["report"]))
            if told:
                problems.append(f"status {status} after the completion message")
        else:
            problems.append(f"exit status {status}")
        # The stand-in host says on one "quorvel:" line that it could not read the store.
        host_failed = re.search(r"^quorvel: .*$", run.stderr, re.M)
        if host_failed and status in (0, 1):
            problems.append(f"status {status} after the host's read failure "
                            f"({host_failed.group(0)[:80]})")
        with open(os.path.join(root, "variant")) as f:
            folders_missing = f.read() == "new-folders"
        if NO_FOLDER in run.stderr and not folders_missing:
            problems.append(f"the failed {call.name} was taken for a missing output folder")
        problems += fs.strays(os.path.join(c, "out"), ["report.xml"], call.kind, notes)
        if now["settings"] not in (before["settings"], clean["settings"]):
            problems.append(f"settings file: {fs.describe(now['settings'])} "
                            f"{now['settings']!r:.120}, expected the old bytes or the clean "
                            "run's")
        if fs.lost_data(call, os.path.join(c, "settings")) and now["settings"] != before["settings"]:
            problems.append(f"the settings file was replaced although its {call.name} failed")
        problems += fs.strays(os.path.join(c, "settings"), [SETTINGS, SETTINGS + ".lock"],
                              call.kind, notes)
        problems.append(fs.same_or_problem("store", now["store"], before["store"]))
        problems += fs.strays(os.path.join(c, "db"), ["store.db"], call.kind, notes)
        problems += self._host_problems(run.stdout, status)
        return [p for p in problems if p], notes

    def _host_problems(self, host_out, status):
        # Once the program has taken the host's window, the host must hear the outcome.
        if "host window 100: disabled" not in host_out:
            return []
        posted = re.findall(r"posted message 1024 wparam 7 lparam (-?\d+)$", host_out, re.M)
        if not posted:
            return ["the host was not told the outcome (no posted message)"]
        if status in (0, 1, 2) and int(posted[-1]) != status:
            return [f"the host was told result {posted[-1]}, the exit status is {status}"]
        return []

    def labels(self, status):
        return {0: "written", 1: "cancelled", 2: "failed"}.get(status)
