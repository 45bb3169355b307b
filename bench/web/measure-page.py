"""Speed of the page in headless chromium:
- navigation start to the fields painted: the first contentful paint of a
  fresh navigation (the fields are plain markup, so they are in it);
- a Calculate click to the painted result: from the click's input event to
  the end of the first frame after the result line was set.
    /usr/bin/python3 bench/web/measure-page.py RUNS PAGE [PAGE...]
e.g. measure-page.py 20 build/web/ldfo.html bench/web/yardstick.html, the
yardstick being the same ids in plain markup: what the browser itself needs.
Every run is a new navigation (about:blank first) in one browser, after one
uncounted warm-up; with several pages the runs take turns (A B A B ...), so
that a change in the machine's load falls on all of them. Medians and
extremes are printed per page."""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from browser import Browser  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

FRAME_MS = 16.7  # at the 60 Hz that headless chromium draws at

CLICK_WATCH = '''
window.clickTiming = null;
document.getElementById("Button2").addEventListener("click", (event) => {
  const handled = performance.now();   // after the page's own handler
  requestAnimationFrame((frame) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      window.clickTiming = [event.timeStamp, handled, frame, performance.now()];
    };
    channel.port2.postMessage(0);   // runs once this frame is painted
  });
}, { once: true });
'''


def first_contentful_paint(driver):
    WebDriverWait(driver, 10).until(lambda d: d.execute_script(
        'return performance.getEntriesByName("first-contentful-paint").length > 0'))
    return driver.execute_script('return performance.getEntriesByName("first-contentful-paint")[0].startTime')


def click_to_paint(driver, text):
    edit1 = driver.find_element('id', 'Edit1')
    driver.execute_script('arguments[0].value = arguments[1]', edit1, text)
    driver.execute_script(CLICK_WATCH)
    driver.find_element('id', 'Button2').click()
    WebDriverWait(driver, 10).until(lambda d: d.execute_script('return window.clickTiming !== null'))
    return driver.execute_script('return window.clickTiming')


def summary(name, values):
    return f'{name}: median {statistics.median(values):.1f} ms, min {min(values):.1f}, max {max(values):.1f}'


def measure(driver, page, run):
    driver.get('about:blank')
    driver.get('file://' + page)
    paint = first_contentful_paint(driver)
    # The first click may wait for the module; the measured one does not.
    driver.find_element('id', 'Button2').click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element('id', 'Memo1').get_property('value'))
    click, handled, frame, painted = click_to_paint(driver, '47' if run % 2 else '33')
    time.sleep(0.05)
    return paint, painted - click, handled - click


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    pages = [os.path.abspath(page) for page in sys.argv[2:]]
    figures = {page: [] for page in pages}
    browser = Browser('ru-RU')
    try:
        for run in range(runs + 1):
            for page in pages:
                paint, click, handled = measure(browser.driver, page, run)
                if run == 0:
                    continue
                figures[page].append((paint, click, handled))
                print(f'run {run} {os.path.basename(page)}: fields painted {paint:.1f} ms; '
                      f'click to painted result {click:.1f} ms (handled after {handled:.2f} ms)')
    finally:
        browser.quit()
    for page, rows in figures.items():
        print(page)
        for name, values in zip(['navigation start to fields painted', 'Calculate click to painted result',
                                 'Calculate click to handled'], zip(*rows)):
            print('  ' + summary(name, values))
        clicks = [row[1] for row in rows]
        within = sum(click <= FRAME_MS for click in clicks)
        print(f'  result painted within one frame ({FRAME_MS} ms) of the click: {within} of {len(clicks)} runs')


if __name__ == '__main__':
    main()
