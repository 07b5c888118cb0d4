"""quorvel-host load: the fixture read in and the store written out."""

import os
import sqlite3
import subprocess

import folder_state as fs


def store_dump(path):
    """The store's contents as SQL text, or a line saying why it does not open."""
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        try:
            if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
                return "integrity check failed"
            return "\n".join(db.iterdump())
        finally:
            db.close()
    except sqlite3.Error as e:
        return f"does not open: {e}"


class LoadSubject(fs.DirectSubject):
    name = "load"
    # new: no store at the path; replace: an older store there, which a failed load keeps.
    variants = ["new", "replace"]

    def __init__(self, args):
        self.host = os.path.realpath(args.host)
        self.stores = os.path.join(args.tests, "scenarios", "stores")

    def folders(self, root):
        return [os.path.join(root, "in"), os.path.join(root, "db")]

    def make(self, variant, root):
        os.makedirs(os.path.join(root, "in"))
        os.makedirs(os.path.join(root, "db"))
        schema = subprocess.run([self.host, "schema"], capture_output=True, check=True).stdout
        with open(os.path.join(self.stores, "small-company.sql"), "rb") as f:
            fixture = schema + f.read()
        with open(os.path.join(root, "in", "store.sql"), "wb") as f:
            f.write(fixture)
        if variant == "replace":
            with open(os.path.join(root, "in", "old.sql"), "wb") as f:
                f.write(schema)
            subprocess.run([self.host, "load", os.path.join(root, "in", "old.sql"),
                            os.path.join(root, "db", "store.db")], check=True)

    def command(self, root, strace):
        return strace + [self.host, "load", os.path.join(root, "in", "store.sql"),
                         os.path.join(root, "db", "store.db")], {}, root

    def snapshot(self, root):
        path = os.path.join(root, "db", "store.db")
        data = fs.read_bytes(path)
        return {"store": data, "dump": store_dump(path) if data is not None else None,
                "fixture": fs.read_bytes(os.path.join(root, "in", "store.sql"))}

    def check(self, root, run, status, before, clean, now, call):
        problems, notes = [], []
        if status == 0:
            if now["dump"] != clean["dump"]:
                problems.append("status 0 but the store does not hold the fixture: "
                                + (now["dump"] or "no store")[:120])
            if fs.lost_data(call, os.path.join(root, "db")):
                problems.append(f"status 0 although the new store's {call.name} failed")
        elif status == 1:
            problems.append(fs.same_or_problem("store (must be as before the load)",
                                               now["store"], before["store"]))
        else:
            problems.append(f"exit status {status}")
        problems.append(fs.same_or_problem("fixture", now["fixture"], before["fixture"]))
        problems += fs.strays(os.path.join(root, "db"), ["store.db"], call.kind, notes)
        return [p for p in problems if p], notes

    def labels(self, status):
        return {0: "written", 1: "failed"}.get(status)
