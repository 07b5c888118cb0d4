"""ferrolin-view: the report read in and the page written out."""

import os

import folder_state as fs

OLD_PAGE = b"<!DOCTYPE html>\n<title>last year's page</title>\n"


class ViewSubject(fs.DirectSubject):
    name = "view"
    # new: no page at the path; replace: last year's page there, which a refused report keeps.
    variants = ["new", "replace"]

    def __init__(self, args):
        self.viewer = os.path.realpath(args.viewer)
        self.report = os.path.join(args.tests, "viewer", "reports", "balanced.xml")

    def folders(self, root):
        return [os.path.join(root, "in"), os.path.join(root, "page")]

    def make(self, variant, root):
        os.makedirs(os.path.join(root, "in"))
        os.makedirs(os.path.join(root, "page"))
        # The report as the editions write it: code page 932 with CR LF.
        with open(self.report, encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(root, "in", "report.xml"), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("cp932"))
        if variant == "replace":
            with open(os.path.join(root, "page", "page.html"), "wb") as f:
                f.write(OLD_PAGE)

    def command(self, root, strace):
        return strace + [self.viewer, os.path.join(root, "in", "report.xml"), "-o",
                         os.path.join(root, "page", "page.html")], {}, root

    def snapshot(self, root):
        return {"page": fs.read_bytes(os.path.join(root, "page", "page.html")),
                "report": fs.read_bytes(os.path.join(root, "in", "report.xml"))}

    def check(self, root, run, status, before, clean, now, call):
        problems, notes = [], []
        if status in (0, 1):
            problems.append(fs.same_or_problem(f"page after status {status}", now["page"],
                                               clean["page"]))
            if fs.lost_data(call, os.path.join(root, "page")):
                problems.append(f"status {status} although the page's {call.name} failed")
        elif status == 2:
            problems.append(fs.same_or_problem("page (must be as before)", now["page"],
                                               before["page"]))
        else:
            problems.append(f"exit status {status}")
        problems.append(fs.same_or_problem("report", now["report"], before["report"]))
        problems += fs.strays(os.path.join(root, "page"), ["page.html"], call.kind, notes)
        return [p for p in problems if p], notes

    def labels(self, status):
        return {0: "written", 1: "written", 2: "failed"}.get(status)
