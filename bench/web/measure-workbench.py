"""Speed of the workbench page in headless chromium:
- edit to screen: in a set of 200 crystals with matching (groups of 4)
  and a 4-pole filter designed, from the key that completes an F1 cell's
  new text (each keystroke is computed; Enter then only moves on) to the
  end of the first frame painted after the engine's answer is shown (rows,
  groups, both plots and the design); and that key's echo, from the key to
  the frame that shows it, while the engine works;
- opening a 10,000-row file: from the file chooser's change to the frame
  after its results are shown, and the longest task of the page's own
  thread meanwhile (the page stays responsive when no task is long);
- the tolerance run of an 8-pole ladder as built (E24 parts in pairs,
  `--tolerance=2 --fo-error=1`, 1000 trials) in the page's worker: from
  the click on "Run tolerance" to its results shown (the first run starts
  the worker), and the longest task of the page's own thread meanwhile;
- first contentful paint of workbench.html and ldfo.html, started afresh
  (nothing kept in the browser's storage), against a yardstick page that
  shows only the oscillator's picture;
- the size of workbench.html.
    /usr/bin/python3 bench/web/measure-workbench.py RUNS build/web/workbench.html build/web/ldfo.html
(on 2 cores: taskset -c 0,1 before it). Medians and extremes are printed."""
import base64
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tests', 'web'))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# Resolves once the engine's answer to the current model is painted.
WATCH_SHOWN = '''
window.benchPainted = null;
document.addEventListener("workbench-shown", () => {
  if (!workbench.settled()) return;
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { window.benchPainted = performance.now(); };
    channel.port2.postMessage(0);
  });
}, { once: false });
'''
# The key that completes the cell's new text: its time, and its echo painted.
WATCH_KEY = '''
window.benchKey = null; window.benchEcho = null; window.benchHandled = null;
document.addEventListener("input", () => { window.benchHandled = performance.now() - window.benchKey; }, { once: true });
document.addEventListener("keydown", (event) => {
  window.benchKey = event.timeStamp; window.benchPainted = null;
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { window.benchEcho = performance.now() - event.timeStamp; };
    channel.port2.postMessage(0);
  });
}, { capture: true, once: true });
'''
WATCH_OPEN = '''
window.benchOpen = null; window.benchLongest = 0;
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) window.benchLongest = Math.max(window.benchLongest, entry.duration);
}).observe({ type: "longtask" });
document.getElementById("file").addEventListener("change", (event) => {
  window.benchOpen = event.timeStamp; window.benchPainted = null;
}, { capture: true, once: true });
'''


def crystal_rows(count):
    lines = []
    for n in range(count):
        f1 = 8862.45 + (n * 37 % 101) * 0.002
        f2 = f1 + 3.4 + (n * 53 % 89) * 0.002
        lines.append(f'Q{n + 1};{f1:.3f};{f2:.3f};{3.4 + (n % 7) * 0.05:.2f}'.replace('.', ','))
    return 'id;F1 (kHz);F2 (kHz);C0 (pF)\n' + '\n'.join(lines) + '\n'


def summary(name, values, unit='ms'):
    return f'{name}: median {statistics.median(values):.1f} {unit}, min {min(values):.1f}, max {max(values):.1f} ({len(values)} runs)'


def settle(driver, timeout=30):
    WebDriverWait(driver, timeout).until(lambda d: d.execute_script('return !!(window.workbench && workbench.settled())'))


def open_file(driver, path):
    chooser = driver.find_element('id', 'file')
    driver.execute_script('arguments[0].hidden = false', chooser)
    chooser.send_keys(path)
    driver.execute_script('arguments[0].hidden = true', chooser)


def fresh(driver, page):
    driver.get('about:blank')
    driver.get('file://' + page)
    driver.execute_script('localStorage.clear()')
    driver.refresh()
    settle(driver)


def engine_share(driver):
    """The engine's time and the page's own for the newest answer (ms)."""
    return driver.execute_script('const m = (n) => performance.getEntriesByName(n).at(-1).duration;'
                                 'return [m("workbench-engine"), m("workbench-show")]')


def field(driver, id, text):
    element = driver.find_element('id', id)
    element.clear()
    element.send_keys(text)
    settle(driver)


def commit_to_screen(driver, page, folder, runs):
    fresh(driver, page)
    path = os.path.join(folder, 'crystals-200.csv')
    with open(path, 'w', encoding='utf-8') as file:
        file.write(crystal_rows(200))
    open_file(driver, path)
    settle(driver)
    field(driver, 'match-size', '4')
    field(driver, 'filter-bandwidth', '2400')
    designed = driver.execute_script('return !!document.querySelector("#meshes")')
    driver.execute_script(WATCH_SHOWN)
    commits, echoes, shares, handles = [], [], [], []
    for run in range(runs + 1):
        box = driver.find_element('css selector', '#grid input[aria-label="F1 (kHz) 3"]')
        box.click()
        text = '8862,5' + str(run % 10)
        ActionChains(driver).send_keys(text[:-1]).perform()
        settle(driver)
        driver.execute_script(WATCH_KEY)
        ActionChains(driver).send_keys(text[-1]).perform()
        WebDriverWait(driver, 20).until(lambda d: d.execute_script(
            'return window.benchEcho !== null && window.benchPainted !== null && workbench.settled()'))
        key, painted, echo, handled = driver.execute_script(
            'return [window.benchKey, window.benchPainted, window.benchEcho, window.benchHandled]')
        handles.append(handled)
        shares.append(engine_share(driver))
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        settle(driver)
        if run:
            commits.append(painted - key)
            echoes.append(echo)
    return commits, echoes, designed, shares[1:], handles[1:]


def opening(driver, page, folder, runs):
    path = os.path.join(folder, 'crystals-10000.csv')
    with open(path, 'w', encoding='utf-8') as file:
        file.write(crystal_rows(10000))
    opens, longest = [], []
    for run in range(runs):
        fresh(driver, page)
        driver.execute_script(WATCH_SHOWN + WATCH_OPEN)
        open_file(driver, path)
        WebDriverWait(driver, 300).until(lambda d: d.execute_script(
            'return window.benchOpen !== null && window.benchPainted !== null && workbench.settled()'))
        start, painted, task = driver.execute_script('return [window.benchOpen, window.benchPainted, window.benchLongest]')
        opens.append(painted - start)
        print(f'  opening run {run + 1}: {painted - start:.0f} ms; engine, page: {engine_share(driver)}', flush=True)
        longest.append(task)
    return opens, longest


WATCH_TOLERANCE = '''
window.benchLongest = 0; window.benchTolerance = null;
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) window.benchLongest = Math.max(window.benchLongest, entry.duration);
}).observe({ type: "longtask" });
document.addEventListener("workbench-tolerance-shown", () => {
  window.benchTolerance = performance.getEntriesByName("workbench-tolerance").at(-1).duration;
}, { once: true });
'''


def tolerance_runs(driver, page, folder, runs):
    """1000 trials of an 8-pole ladder, as build/bin/filter_benchmark's ThousandTrials."""
    path = os.path.join(folder, 'crystals-12.csv')
    with open(path, 'w', encoding='utf-8') as file:
        file.write(crystal_rows(12))
    fresh(driver, page)
    open_file(driver, path)
    settle(driver)
    for id, text in [('match-size', '8'), ('filter-bandwidth', '2400'), ('filter-qu', '150000'),
                     ('tolerance-pct', '2'), ('tolerance-fo', '1')]:
        field(driver, id, text)
    driver.find_element('id', 'filter-parts').send_keys('E24')
    driver.find_element('id', 'filter-parallel').click()
    settle(driver)
    totals, longest = [], []
    for run in range(runs + 1):
        driver.execute_script(WATCH_TOLERANCE)
        driver.find_element('id', 'run-tolerance').click()
        WebDriverWait(driver, 120).until(lambda d: d.execute_script('return window.benchTolerance !== null'))
        total, task = driver.execute_script('return [window.benchTolerance, window.benchLongest]')
        print(f'  tolerance run {run + 1}: {total:.0f} ms, longest task {task:.0f} ms', flush=True)
        totals.append(total)
        longest.append(task)
    return totals, longest


def first_paints(driver, pages, runs):
    """A fresh start of each page: nothing kept from the runs before."""
    for page in pages:
        driver.get('file://' + page)
        driver.execute_script('localStorage.clear()')
    paints = {page: [] for page in pages}
    for run in range(runs + 1):
        for page in pages:
            driver.get('about:blank')
            driver.get('file://' + page)
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                'return performance.getEntriesByName("first-contentful-paint").length > 0'))
            paint = driver.execute_script('return performance.getEntriesByName("first-contentful-paint")[0].startTime')
            if run:
                paints[page].append(paint)
    return paints


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    workbench, seed = os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    folder = tempfile.mkdtemp(prefix='ldfo-bench-')
    schematic = os.path.join(HERE, '..', '..', 'res', 'schematic.png')
    with open(schematic, 'rb') as file:
        picture = base64.b64encode(file.read()).decode()
    yardstick = os.path.join(folder, 'yardstick-picture.html')
    with open(yardstick, 'w') as file:
        file.write('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>yardstick</title></head>'
                   f'<body><img src="data:image/png;base64,{picture}" width="590" height="320" alt="picture"></body></html>')
    browser = Browser('ru-RU')
    try:
        driver = browser.driver
        commits, echoes, designed, shares, handles = commit_to_screen(driver, workbench, folder, runs)
        print(summary('200 crystals, matching and a filter: edit to the painted answer', commits))
        print(f'  within one frame (16.7 ms): {sum(c <= 16.7 for c in commits)} of {len(commits)}; design shown: {designed}')
        print(summary('  of which the engine (worker)', [share[0] for share in shares]))
        print(summary('  of which the page showing the answer', [share[1] for share in shares]))
        print(summary('a keystroke to its painted echo', echoes))
        print(summary('a keystroke to the end of the page\'s input handling', handles))
        opens, longest = opening(driver, workbench, folder, max(1, runs // 4))
        print(summary('10,000-row file: chosen to results painted', opens))
        print(summary('  longest task of the page meanwhile', longest))
        totals, longest = tolerance_runs(driver, workbench, folder, max(1, runs // 2))
        print(f'1000 trials of an 8-pole ladder, the first run (the worker starts): {totals[0]:.1f} ms, '
              f'longest task {longest[0]:.1f} ms')
        print(summary('1000 trials of an 8-pole ladder: click to results shown', totals[1:]))
        # The observer sees only the tasks over 50 ms: 0 is none of them.
        print(summary('  longest task of the page meanwhile (0: none over 50 ms)', longest[1:]))
        paints = first_paints(driver, [yardstick, workbench, seed], runs)
        base = statistics.median(paints[yardstick])
        for page, values in paints.items():
            ratio = statistics.median(values) / base
            print(summary(f'first contentful paint {os.path.basename(page)}', values) + f'; {ratio:.2f}x the yardstick')
        print(f'size of {os.path.basename(workbench)}: {os.path.getsize(workbench)} bytes '
              f'({os.path.getsize(workbench) / 1048576:.2f} MB)')
    finally:
        browser.quit()


if __name__ == '__main__':
    main()
