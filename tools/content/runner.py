"""Runs the steps of the content build: in parallel, through a shared cache, touching only outputs that changed."""

import functools
import hashlib
import inspect
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

OUTPUT_ROOTS = ("resources", "storage")


class ContentError(Exception):
    """A fault in a source, shown as "file: reason"."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


def read_text(source):
    try:
        return source.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise ContentError(source, error) from error


def read_json(source):
    try:
        return json.loads(read_text(source))
    except json.JSONDecodeError as error:
        raise ContentError(source, error) from error


def run_tool(source, command, stdin=None):
    """Returns what the program wrote to its standard output. A failure is blamed on `source`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise ContentError(source, f"{command[0]} is not installed") from error
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ContentError(source, f"{command[0]} failed: {message}")
    return result.stdout


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "sonarra"


@functools.cache
def _code_digest(module_name):
    """Covers a module and all it imports from this package, so that editing the art tools re-renders no song."""
    found, pending = set(), [module_name]
    while pending:
        name = pending.pop()
        if name in found:
            continue
        found.add(name)
        for value in vars(sys.modules[name]).values():
            origin = value.__name__ if inspect.ismodule(value) else getattr(value, "__module__", None)
            if isinstance(origin, str) and origin.startswith(f"{__package__}."):
                pending.append(origin)
    return hashlib.sha256(b"".join(Path(sys.modules[name].__file__).read_bytes() for name in sorted(found))).digest()


def _fingerprint(argument):
    if isinstance(argument, Path):
        return hashlib.sha256(argument.read_bytes()).hexdigest()
    if isinstance(argument, (list, tuple)):
        return repr([_fingerprint(item) for item in argument])
    return repr(argument)


class Build:
    """What a step works with. Destinations are relative to the output root, like "resources/Music/1.json"."""

    def __init__(self, content, out, cache=None):
        self.content = content
        self._out = out
        self._cache = cache or default_cache()
        self._workers = ThreadPoolExecutor(os.cpu_count())
        self._outputs = set()
        self._outputs_lock = threading.Lock()

    def run(self, steps):
        self._cache.mkdir(parents=True, exist_ok=True)
        try:
            with ThreadPoolExecutor(len(steps)) as pool:
                for step in [pool.submit(step, self) for step in steps]:
                    step.result()
        finally:
            self._workers.shutdown(cancel_futures=True)
        self._remove_orphans()

    def job(self, action, *arguments):
        """Starts `action(folder, *arguments)`, which fills the empty folder, and returns a future of that folder.

        The folder is cached under the action's code and its arguments: a Path (also inside a list or tuple) counts by
        its contents, anything else by its repr. The action must depend on nothing else.
        """
        key = hashlib.sha256(_code_digest(action.__module__) + f"{action.__name__}{_fingerprint(arguments)}".encode())
        return self._workers.submit(self._fill, self._cache / key.hexdigest()[:32], action, arguments)

    def copy(self, file, destination):
        target = self._claim(destination)
        source_stat = file.stat()
        if target.exists():
            target_stat = target.stat()
            if (target_stat.st_size, target_stat.st_mtime_ns) == (source_stat.st_size, source_stat.st_mtime_ns):
                return
        shutil.copyfile(file, target)
        os.utime(target, ns=(source_stat.st_atime_ns, source_stat.st_mtime_ns))

    def write(self, destination, text):
        target = self._claim(destination)
        encoded = text.encode()
        if not target.exists() or target.read_bytes() != encoded:
            target.write_bytes(encoded)

    def write_json(self, destination, document):
        self.write(destination, json.dumps(document, ensure_ascii=False) + "\n")

    def _fill(self, folder, action, arguments):
        if folder.exists():
            return folder
        # Filled aside and renamed, since other builds share the cache and this one may be interrupted.
        scratch = Path(tempfile.mkdtemp(prefix="partial-", dir=self._cache))
        try:
            action(scratch, *arguments)
            try:
                scratch.rename(folder)
            except OSError:
                if not folder.exists():
                    raise
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        return folder

    def _claim(self, destination):
        target = self._out / destination
        with self._outputs_lock:
            if target in self._outputs:
                raise ContentError(destination, "is made from two sources")
            self._outputs.add(target)
        target.parent.mkdir(parents=True, exist_ok=True)
        return target

    def _remove_orphans(self):
        for root in OUTPUT_ROOTS:
            for path in sorted((self._out / root).rglob("*"), reverse=True):
                if path.is_dir():
                    if not any(path.iterdir()):
                        path.rmdir()
                elif path not in self._outputs:
                    path.unlink()
