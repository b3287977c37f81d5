#!/usr/bin/env python3
"""The catalogue check finds each fault of a small broken catalogue and passes a sound one.

usage: catalogue_faults.py <check-catalogues> <lupdate> <fixture folder>
"""
import subprocess
import sys

check, lupdate, fixture = sys.argv[1:4]
run = subprocess.run([sys.executable, check, lupdate, f"{fixture}/src", f"{fixture}/translations"],
                     capture_output=True, text=True)
out = run.stdout
expected = [
    "snipvale_de.ts: 0 problem(s)",
    "missing (lupdate adds it): Sample: 'Quit'",
    "no longer in the sources: Sample: 'Gone'",
    "unfinished: Sample: 'Settings'",
    "2 plural forms where ru has 3: Sample: '%n clips'",
    "accelerator (&) not as in the source: Sample: '&Open'",
    "placeholders [] where the source has ['%1']: Sample: 'Delete “%1”?'",
]
missing = [e for e in expected if e not in out]
if run.returncode != 1 or missing:
    print(out, run.stderr)
    for e in missing:
        print(f"not reported: {e}")
    sys.exit(1)
