"""Headless chromium under chromedriver, as the page tests and the page
measurement start it: a fresh profile, nothing fetched from the network."""
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM_FLAGS = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--window-size=800,600',
]


class Browser:
    """A chromium whose browser language is `language` (e.g. "ru-RU")."""

    def __init__(self, language):
        self.profile = tempfile.mkdtemp(prefix='ldfo-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in CHROMIUM_FLAGS + ['--user-data-dir=' + self.profile, '--lang=' + language]:
            options.add_argument(flag)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


# One browser for each language a test module asks for, kept for the whole
# module: a fresh chromium for every test would cost seconds each.
_started = {}


def shared_driver(language):
    if language not in _started:
        _started[language] = Browser(language)
    return _started[language].driver


def quit_shared():
    for each in _started.values():
        each.quit()
    _started.clear()
