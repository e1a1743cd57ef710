"""What the tree-wide checks share: the code files of the tree and the report."""
import os

# Folders whose files are not the suite's code: tests, benchmarks, tools.
SKIPPED = {"tests", "bench", "tools"}


def code_files(root, endings=(".h", ".cpp")):
    """Paths relative to root, with "/", of every code file outside the
    skipped folders, build folders and hidden folders, in a stable order."""
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top in SKIPPED or top.startswith(("build", ".")) or not os.path.isdir(path):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for f in sorted(files):
                if f.endswith(endings):
                    yield os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")


def report(faults, summary):
    """Prints each fault, or the summary when there is none; the exit code."""
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(summary)
    return 0
