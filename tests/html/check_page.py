#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The HTML view in a real browser: Debian's chromium, headless.

For sample texts, with the Russian and the English dictionaries and in both
analysis modes, the program writes its page; a checking page (the page
itself has no script and needs none) loads it into a frame 360 and 1280
pixels wide and reports whether every word block is
visible and inside the page, whether two blocks overlap and whether the page
is wider than the window, and whether a morpheme given the keyboard focus
shows its gloss; the blocks must also take more rows at 360 pixels
than at 1280 (the page reflows). The page as written is loaded once more
with the console logged: it must show no message at all (no script error,
no resource it failed to load). A control page that does log an error shows
that the console check can fail.

    check_page.py PROGRAM SOURCE_DIR [--screenshots DIR]

Exits 0 when every check holds, 1 when one fails, and 77 (skipped) when
chromium is missing outside CI; under CI (CI=true) a missing chromium fails.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The page is loaded into a frame of the width checked (a headless window is
# never narrower than 500 pixels), and the frame's document is measured.
CHECKER = r"""<!DOCTYPE html>
<html><body style="margin:0">
<iframe id="page" src="PAGE" style="border:0;width:WIDTHpx;height:900px"></iframe>
<script>
document.getElementById('page').addEventListener('load', function () {
  const frame = document.getElementById('page');
  const win = frame.contentWindow, doc = frame.contentDocument;
  const blocks = Array.from(doc.querySelectorAll('.w'));
  const width = doc.documentElement.clientWidth;
  const result = {blocks: blocks.length, hidden: [], outside: [], overlaps: [], rows: 0,
                  scrollWidth: doc.documentElement.scrollWidth, width: width};
  const boxes = blocks.map(function (block) { return block.getBoundingClientRect(); });
  const tops = new Set();
  blocks.forEach(function (block, i) {
    const box = boxes[i];
    const style = win.getComputedStyle(block);
    if (box.width <= 0 || box.height <= 0 || style.visibility !== 'visible' || style.display === 'none' ||
        parseFloat(style.opacity) === 0)
      result.hidden.push(block.textContent);
    if (box.left < -0.5 || box.right > width + 0.5) result.outside.push(block.textContent);
    tops.add(Math.round(box.top + win.scrollY));
  });
  result.rows = tops.size;
  for (let i = 0; i < boxes.length; ++i) {
    for (let j = i + 1; j < boxes.length; ++j) {
      const a = boxes[i], b = boxes[j];
      const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (x > 0.5 && y > 0.5) result.overlaps.push([blocks[i].textContent, blocks[j].textContent]);
      if (result.overlaps.length > 5) break;
    }
  }
  // A morpheme given the keyboard focus shows its gloss.
  const morpheme = doc.querySelector('.m');
  if (morpheme) {
    morpheme.focus();
    result.focused = doc.activeElement === morpheme;
    result.focusGloss = win.getComputedStyle(morpheme, '::after').content;
  }
  const out = document.createElement('pre');
  out.id = 'morvelin-check';
  out.textContent = JSON.stringify(result);
  document.body.appendChild(out);
});
</script>
</body></html>
"""

CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-extensions",
                  "--allow-file-access-from-files",
                  "--disable-background-networking", "--disable-sync", "--mute-audio"]


def chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def run_browser(browser, args, home):
    env = dict(os.environ, HOME=home)
    return subprocess.run([browser] + CHROMIUM_FLAGS + args, capture_output=True, text=True, timeout=120, env=env)


def layout(browser, page, width, home):
    """The checker's report for the page in a frame of the width."""
    wrapper = os.path.join(os.path.dirname(page), "checker-%d.html" % width)
    with open(wrapper, "w", encoding="utf-8") as out:
        out.write(CHECKER.replace("PAGE", os.path.basename(page)).replace("WIDTH", str(width)))
    done = run_browser(browser, ["--window-size=%d,1000" % (width + 40), "--virtual-time-budget=3000", "--dump-dom",
                                 "file://" + wrapper], home)
    found = re.search(r'<pre id="morvelin-check">(.*?)</pre>', done.stdout, re.S)
    if not found:
        raise RuntimeError("no report from the checker at %d px: %s" % (width, done.stderr[-2000:]))
    return json.loads(found.group(1).replace("&quot;", '"').replace("&lt;", "<").replace("&gt;", ">")
                      .replace("&amp;", "&"))


def console_messages(browser, page, home):
    """The console lines that loading the page logs."""
    done = run_browser(browser, ["--enable-logging=stderr", "--v=0", "--virtual-time-budget=2000", "--dump-dom",
                                 "file://" + page], home)
    return [line for line in done.stderr.splitlines()
            if "CONSOLE" in line or "Failed to load resource" in line or "Uncaught" in line]


def main():
    args = sys.argv[1:]
    screenshots = None
    if "--screenshots" in args:
        at = args.index("--screenshots")
        screenshots = args[at + 1]
        del args[at:at + 2]
    program, source = os.path.abspath(args[0]), os.path.abspath(args[1])
    browser = chromium()
    if browser is None:
        if os.environ.get("CI") == "true":
            print("chromium is missing (CI installs it: .ci/packages)")
            return 1
        print("skipped: chromium is not installed")
        return 77

    failures = []
    with tempfile.TemporaryDirectory() as work:
        home = os.path.join(work, "home")
        os.mkdir(home)
        control = os.path.join(work, "control.html")
        with open(control, "w") as out:
            out.write("<!DOCTYPE html><html><body><script>console.error('control')</script></body></html>")
        if not console_messages(browser, control, home):
            failures.append("the console check does not see an error the control page logs")

        samples = [os.path.join(source, "examples", name) for name in ("vojagxo.txt", "fablo.txt", "w-literoj.txt")]
        samples.append(os.path.join(source, "tests", "fixtures", "listing", "hard-words.txt"))  # a word of 281 bytes
        for lang, folder in (("ru", ""), ("en", "en/")):
            for mode in ("gramatiko", "reguloj"):
                for sample in samples:
                    case = "%s %s %s" % (lang, mode, os.path.basename(sample))
                    config = os.path.join(work, "mode.ini")
                    with open(config, "w", newline="") as out:
                        out.write("cxefa={0}cxefa.dic\r\nsufiksoj={0}sufikso.dic\r\nprefiksoj={0}prefikso.dic\r\n"
                                  "analizo={1}\r\n".format(folder, mode))
                    page = os.path.join(work, "page.html")
                    done = subprocess.run([program, "/p", "/i" + config, sample,
                                           page, "--format=html"], cwd=os.path.join(source, "data"),
                                          capture_output=True)
                    if done.returncode != 0:
                        failures.append("%s: the program failed: %s" % (case, done.stderr[-500:]))
                        continue
                    text = open(page, encoding="utf-8").read()
                    if '<html lang="%s">' % lang not in text:
                        failures.append("%s: the page is not marked as lang=%s" % (case, lang))
                    reports = {}
                    for width in (360, 1280):
                        report = reports[width] = layout(browser, page, width, home)
                        where = "%s at %d px" % (case, width)
                        if report["blocks"] == 0:
                            failures.append("%s: no word blocks" % where)
                        for name in ("hidden", "outside", "overlaps"):
                            if report[name]:
                                failures.append("%s: %s: %s" % (where, name, report[name][:5]))
                        gloss = report.get("focusGloss", "")
                        if not report.get("focused") or gloss in ("", "none", "normal", '""'):
                            failures.append("%s: a focused morpheme shows no gloss (%r)" % (where, gloss))
                        if report["scrollWidth"] > report["width"] + 1:
                            failures.append("%s: the page is %d px wide" % (where, report["scrollWidth"]))
                    if reports[360]["rows"] <= reports[1280]["rows"] and reports[1280]["blocks"] > 12:
                        failures.append("%s: %d rows at 360 px, %d at 1280 px: no reflow" %
                                        (case, reports[360]["rows"], reports[1280]["rows"]))
                    for line in console_messages(browser, page, home):
                        failures.append("%s: console: %s" % (case, line))
                    if screenshots and mode == "gramatiko" and sample == samples[0]:
                        os.makedirs(screenshots, exist_ok=True)
                        for width in (360, 1280):  # the frame of the width, as measured
                            run_browser(browser, ["--window-size=%d,1000" % max(width + 40, 500), "--hide-scrollbars",
                                                  "--virtual-time-budget=3000",
                                                  "--screenshot=%s/%s-%d.png" % (screenshots, lang, width),
                                                  "file://" + os.path.join(work, "checker-%d.html" % width)], home)
                    print("%s: %d blocks, rows %d at 360 px and %d at 1280 px" %
                          (case, reports[360]["blocks"], reports[360]["rows"], reports[1280]["rows"]))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
