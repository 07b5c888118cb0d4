"""The system calls a sweep fails, how strace is told to fail one, and how a trace is read.

A trial fails exactly one call: the N-th call of one system call in the traced process
(`-e inject=NAME:error=ERRNO:when=N`). strace counts every call of NAME that it traces, so the
clean run is traced with the same filter and its calls are numbered the same way; the calls
that touch the subject's files are the ones tried. `-P PATH` is not used: strace follows a
descriptor by the path it has now, so it loses the writes to a temporary file whose name is
made at run time, and the file renamed into place; `-y` shows every descriptor's path instead
and the calls are picked here.
"""

import re
import shlex

# Call kinds as the table shows them, and the system calls of each.
KINDS = {
    "open": ["open", "openat", "openat2", "creat"],
    "read": ["read", "readv"],
    "pread": ["pread64", "preadv"],
    "write": ["write", "writev", "pwrite64"],
    "fsync": ["fsync", "fdatasync"],
    "rename": ["rename", "renameat", "renameat2"],
    "link": ["link", "linkat"],
    "close": ["close"],
    "stat": ["stat", "lstat", "fstat", "newfstatat", "statx"],
    "flock": ["flock"],
    "mkdir": ["mkdir", "mkdirat"],
    "access": ["access", "faccessat", "faccessat2"],
    "unlink": ["unlink", "unlinkat"],
    "truncate": ["truncate", "ftruncate"],
    "chmod": ["chmod", "fchmod", "fchmodat"],
    "fcntl": ["fcntl"],
}
KIND_OF = {name: kind for kind, names in KINDS.items() for name in names}
ALL_CALLS = [name for names in KINDS.values() for name in names]

# A full disk is what a write meets in the field; everything else fails as a broken disk does.
ERRNO_OF_KIND = {"write": "ENOSPC"}
DEFAULT_ERRNO = "EIO"

# Calls whose first argument is the descriptor they work on; their quoted arguments are data.
_FD_CALLS = {"read", "readv", "pread64", "preadv", "write", "writev", "pwrite64", "fsync",
             "fdatasync", "close", "fstat", "flock", "ftruncate", "fchmod", "fcntl"}

_LINE = re.compile(r"^(\w+)\((.*)\)\s+=\s+(.*)$")
_DECORATED_FD = re.compile(r"(-?\d+|AT_FDCWD)<([^>]*)>")
_ARG_TOKEN = re.compile(r'(?:-?\d+|AT_FDCWD)<[^>]*>|"(?:[^"\\]|\\.)*"')
_PROC_FD = re.compile(r"^/proc/(?:self|\d+)/fd/(\d+)$")


def errno_for(name):
    return ERRNO_OF_KIND.get(KIND_OF[name], DEFAULT_ERRNO)


def _unescape(text):
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape")


def _strip_deleted(path):
    return path[: -len(" (deleted)")] if path.endswith(" (deleted)") else path


def paths_of(name, args, fd_paths):
    """The paths that one traced call works on, resolved against its folder descriptors; a
    descriptor named through /proc (as an unnamed file is linked in) by the path it stands for.
    `fd_paths` learns the path of every descriptor the call shows."""
    for number, path in _DECORATED_FD.findall(args):
        fd_paths[number] = _strip_deleted(path)
    if name in _FD_CALLS:
        first = _DECORATED_FD.match(args)
        return [_strip_deleted(first.group(2))] if first else []
    paths = []
    folder = None
    for token in _ARG_TOKEN.finditer(args):
        text = token.group(0)
        if text.startswith('"'):
            path = _unescape(text[1:-1])
            if not path.startswith("/") and folder is not None:
                path = folder + ("/" + path if path else "")
            through_proc = _PROC_FD.match(path)
            if through_proc and through_proc.group(1) in fd_paths:
                path = fd_paths[through_proc.group(1)]
            paths.append(path)
        else:
            folder = _strip_deleted(_DECORATED_FD.match(text).group(2))
    return paths


class Call:
    """One traced call: its name, its number among the calls of that name, its paths, and
    whether it is a write, a flush or the close of a file written since it was opened (a
    failure there may lose the file's data)."""

    def __init__(self, name, ordinal, paths, text, wrote=False):
        self.name = name
        self.ordinal = ordinal
        self.paths = paths
        self.text = text
        self.wrote = wrote

    @property
    def kind(self):
        return KIND_OF[self.name]


def read_trace(path):
    """Every call of a trace written with -y and without -f, numbered per name as strace does."""
    counts = {}
    calls = []
    fd_paths = {}
    written_fds = set()  # descriptors written since they were opened
    with open(path, encoding="utf-8", errors="replace") as trace:
        for line in trace:
            match = _LINE.match(line.rstrip("\n"))
            if not match or match.group(1) not in KIND_OF:
                continue
            name, args, result = match.groups()
            counts[name] = counts.get(name, 0) + 1
            kind = KIND_OF[name]
            fd = _DECORATED_FD.match(args)
            fd = fd.group(1) if fd and name in _FD_CALLS else None
            opened = _DECORATED_FD.match(result)
            if kind == "open" and opened:
                written_fds.discard(opened.group(1))
            wrote = kind in ("write", "fsync") or (kind == "close" and fd in written_fds)
            if kind == "write":
                written_fds.add(fd)
            elif kind == "close":
                written_fds.discard(fd)
            calls.append(Call(name, counts[name], paths_of(name, args, fd_paths), line.strip(),
                              wrote))
    return calls


def injected_call(path):
    """The call that strace failed in a trial, or None when the run never reached it."""
    for call in read_trace(path):
        if call.text.endswith("(INJECTED)"):
            return call
    return None


def killed_by(path):
    """The signal that ended the traced process, or None."""
    with open(path, encoding="utf-8", errors="replace") as trace:
        for line in trace:
            match = re.match(r"^\+\+\+ killed by (SIG\w+)", line)
            if match:
                return match.group(1)
    return None


def touches(call, folders):
    """The folder (of `folders`) holding a path of the call, or None: the call's role."""
    for path in call.paths:
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                return folder
    return None


def unflushed_renames(calls, folders):
    """Files put in place in `folders` (renamed or linked there) with no fsync or fdatasync of
    them since they were last opened: a crash just after could leave an empty file there."""
    flushed = set()
    found = []
    for call in calls:
        if call.kind == "open" and call.paths:
            flushed.discard(call.paths[-1])
        elif call.kind == "fsync" and call.paths:
            flushed.add(call.paths[0])
        elif call.kind in ("rename", "link") and len(call.paths) == 2 and touches(call, folders):
            if call.paths[0] not in flushed and not call.text.split(" = ")[-1].startswith("-1"):
                found.append(call)
    return found


def clean_strace(trace_path):
    return ["strace", "-qq", "-y", "-o", trace_path, "-e", "trace=" + ",".join(ALL_CALLS), "--"]


def fault_strace(trace_path, name, ordinal):
    return ["strace", "-qq", "-y", "-o", trace_path, "-e", "trace=" + name,
            "-e", f"inject={name}:error={errno_for(name)}:when={ordinal}", "--"]


def shell_line(argv, env=None, cwd=None):
    """One line a shell runs to repeat a command exactly."""
    words = []
    if cwd:
        words.append("cd " + shlex.quote(cwd) + " &&")
    if env:
        words.append("env")
        words += [shlex.quote(f"{k}={v}") for k, v in env.items()]
    words += [shlex.quote(word) for word in argv]
    return " ".join(words)
