"""What every scene generator does with its output: write the files, or, with --check, write
nothing and fail naming each file that differs from what the generator would write (a test
runs that, so committed files cannot drift from their generator)."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def write_or_check(outputs, generator):
    """`outputs` maps paths relative to the repository to their text; `generator` is the
    script's path as a newcomer would run it. Exits when checking; returns once written."""
    if "--check" in sys.argv[1:]:
        stale = []
        for relative, text in outputs.items():
            try:
                with open(os.path.join(ROOT, relative)) as f:
                    current = f.read()
            except OSError as e:
                current = None
                print(f"{relative}: cannot read ({e.strerror})", file=sys.stderr)
            if current != text:
                stale.append(relative)
        for relative in stale:
            print(f"{relative}: not what {generator} writes; run it and commit the result",
                  file=sys.stderr)
        sys.exit(1 if stale else 0)
    for relative, text in outputs.items():
        with open(os.path.join(ROOT, relative), "w") as f:
            f.write(text)
