"""Drives playtest step by step, for scenarios whose next move depends on what the game shows."""
import re
import subprocess
import sys


class Game:
    def __init__(self, playtest, *options):
        self.process = subprocess.Popen([playtest, *options, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, errors="replace", bufsize=1)

    def send(self, *steps):
        self.process.stdin.write("\n".join([*steps, "stats", ""]))

    def read(self):
        """What the steps last sent have printed, and whether they all ran."""
        lines = []
        for line in self.process.stdout:
            if line.startswith('{"frames"'):
                return "".join(lines), True
            lines.append(line)
        return "".join(lines[-120:]), False

    def do(self, *steps):
        self.send(*steps)
        printed, completed = self.read()
        return printed if completed else sys.exit(printed)

    def reach(self, *names):
        """Agrees to the terms on the way to one of the objects, and says which it was."""
        for _ in range(240):
            shown = re.findall(r"^\s*(\w+)\b", self.do("run 0.5", "tree"), re.M)
            if found := next((name for name in names if name in shown), None):
                return found
            if "LicenseAgreementPopup" in shown:
                self.do("tap LicenseAgreementPopup/Confirm", "wait-gone LicenseAgreementPopup")
        sys.exit(f"the game hangs before {names}")

    def finish(self):
        printed = self.process.communicate()[0]
        if self.process.returncode != 0:
            sys.exit(printed)
