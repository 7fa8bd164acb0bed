"""A scan script run on a small tree of sources made for one case."""
import os
import subprocess
import sys
import tempfile


def scan_tree(script, files, *arguments):
    """The exit code and output of `script TREE ARGUMENTS...`, TREE holding
    the files (path below the tree: text) for the call's length."""
    with tempfile.TemporaryDirectory() as tmp:
        for rel, text in files.items():
            path = os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        p = subprocess.run([sys.executable, script, tmp, *arguments], capture_output=True, text=True)
    return p.returncode, p.stdout
