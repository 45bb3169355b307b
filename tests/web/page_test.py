"""The page in a real headless chromium: the window's start state, its
keyboard and focus, Calculate under a Russian and an English browser
language, the error box, Exit.
    /usr/bin/python3 page_test.py PATH/TO/ldfo.html"""
import functools
import http.server
import os
import sys
import threading
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import quit_shared, shared_driver

PAGE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
PAGE_URL = 'file://' + (PAGE or '')

DEFAULT_TEXTS = ['22', '820', '330', '6,3', '8862,531', '8866,043']
LINE_47_COMMA = 'Lкв =7,262 мГн;    Fo =8861,716 кГц;'
LINE_47_POINT = 'Lкв =7.262 мГн;    Fo =8861.716 кГц;'

# Left, top, width, height in the client area; character height.
PLACES = {
    'Image1': (8, 8, 580, 320, None),
    'Edit1': (127, 251, 36, 26, 15),
    'Edit2': (272, 122, 45, 26, 15),
    'Edit3': (336, 272, 45, 26, 15),
    'Edit4': (158, 222, 36, 26, 15),
    'Edit5': (94, 47, 85, 27, 16),
    'Edit6': (94, 78, 85, 27, 16),
    'Memo1': (8, 336, 457, 25, 15),
    'Button2': (472, 336, 57, 25, 13),
    'Button1': (530, 336, 57, 25, 13),
}

def tearDownModule():
    quit_shared()


class PageTest(unittest.TestCase):
    language = 'ru-RU'

    def setUp(self):
        self.driver = shared_driver(self.language)
        self.driver.get('about:blank')
        self.driver.get(PAGE_URL)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def element(self, id):
        return self.driver.find_element('id', id)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def focused(self):
        return self.js('const a = document.activeElement;'
                       'return [a.id, a.selectionStart ?? null, a.selectionEnd ?? null];')

    def memo(self):
        return self.element('Memo1').get_property('value')

    def wait_for_memo(self, text):
        WebDriverWait(self.driver, 10).until(lambda _: self.memo() == text)

    def error_box(self):
        return self.js('const box = document.getElementById("ErrorBox");'
                       'return box && box.open ? document.getElementById("ErrorText").textContent : null;')

    def wait_for_error_box(self):
        WebDriverWait(self.driver, 10).until(lambda _: self.error_box() is not None)
        return self.error_box()

    def type_into_edit1(self, text):
        # The focus starts in Edit1 with its text selected: typing replaces it.
        self.keys(text)


class StartState(PageTest):
    def test_title_icon_and_texts(self):
        self.assertEqual(self.driver.title, 'Расчёт Ld и Fo')
        icon = self.js('return document.querySelector("link[rel=icon]").href')
        self.assertTrue(icon.startswith('data:image/png;base64,'))
        texts = [self.element(f'Edit{i}').get_property('value') for i in range(1, 7)]
        self.assertEqual(texts, DEFAULT_TEXTS)
        self.assertEqual(self.memo(), '')
        self.assertEqual(self.element('Button2').text, 'Расчёт')
        self.assertEqual(self.element('Button1').text, 'Выход')
        self.assertEqual(self.focused(), ['Edit1', 0, 2])

    def test_controls_at_their_places(self):
        for id, (left, top, width, height, font) in PLACES.items():
            with self.subTest(id):
                box = self.js('const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                              'const f = document.getElementById("Form1").getBoundingClientRect();'
                              'return [r.left - f.left, r.top - f.top, r.width, r.height];', id)
                self.assertEqual(box, [left, top, width, height])
                if font:
                    style = self.js('const s = getComputedStyle(document.getElementById(arguments[0]));'
                                    'return [s.fontFamily, s.fontWeight, s.fontSize];', id)
                    self.assertEqual(style, ['Arial, "Liberation Sans", sans-serif', '700', f'{font}px'])
        self.assertEqual(self.js('return [1, 2, 3, 4, 5, 6].map(i => getComputedStyle('
                                 'document.getElementById("Edit" + i)).backgroundColor)'),
                         ['rgb(0, 255, 255)'] * 6)
        self.assertEqual(self.js('return document.getElementById("Form1").getBoundingClientRect().width'), 595)
        self.assertEqual(self.js('return document.getElementById("Form1").getBoundingClientRect().height'), 366)
        # The picture at its natural size, clipped to Image1.
        self.assertEqual(self.js('const i = document.querySelector("#Image1 img");'
                                 'return [i.naturalWidth, i.naturalHeight, i.width, '
                                 'getComputedStyle(i.parentElement).overflow]'), [590, 320, 590, 'hidden'])

    def test_result_box(self):
        memo = self.element('Memo1')
        self.assertTrue(memo.get_property('readOnly'))
        self.assertEqual(self.js('const s = getComputedStyle(document.getElementById("Memo1"));'
                                 'return [s.textAlign, s.backgroundColor]'), ['center', 'rgb(255, 255, 220)'])

    def test_accessible_names(self):
        self.driver.execute_cdp_cmd('Accessibility.enable', {})
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        named = {(node['role']['value'], node.get('name', {}).get('value')) for node in nodes if 'role' in node}
        for name in ['C1', 'C2', 'C3', 'Cs', 'F1', 'F2']:
            self.assertIn(('textbox', name), named)
        self.assertIn(('textbox', 'Результат'), named)
        self.assertIn(('button', 'Расчёт'), named)
        self.assertIn(('button', 'Выход'), named)

    def test_typing_replaces_the_selected_text(self):
        self.type_into_edit1('47')
        self.assertEqual(self.element('Edit1').get_property('value'), '47')

    def test_nothing_is_fetched(self):
        self.js('return 0')
        fetched = self.js('return performance.getEntriesByType("resource")'
                          '.map(e => e.name).filter(n => !n.startsWith("data:"))')
        self.assertEqual(fetched, [])


class Keyboard(PageTest):
    def test_tab_order_selects_each_field(self):
        forward = ['Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Memo1', 'Button1', 'Button2', 'Edit1']
        for id in forward:
            self.keys(Keys.TAB)
            focused = self.focused()
            self.assertEqual(focused[0], id)
            if id.startswith('Edit'):
                length = len(self.element(id).get_property('value'))
                self.assertEqual(focused[1:], [0, length], f'{id} has its text selected')
        for id in reversed(forward[:-1]):
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            self.assertEqual(self.focused()[0], id)

    def test_enter_and_escape_do_nothing_in_a_field(self):
        for _ in range(3):
            self.keys(Keys.TAB)
        self.keys(Keys.ENTER, Keys.ESCAPE)
        self.assertEqual(self.focused(), ['Edit4', 0, 3])
        self.assertEqual(self.element('Edit4').get_property('value'), '6,3')
        self.assertEqual(self.memo(), '')
        self.assertIsNone(self.error_box())

    def test_typing_into_the_result_box_changes_nothing(self):
        self.element('Button2').click()
        self.wait_for_memo('Lкв =13,72 мГн;    Fo =8862,1 кГц;')
        self.element('Memo1').click()
        self.keys('x', Keys.BACKSPACE, Keys.ENTER)
        self.assertEqual(self.memo(), 'Lкв =13,72 мГн;    Fo =8862,1 кГц;')

    def test_arrow_keys_on_a_button_follow_the_tab_order(self):
        for _ in range(7):
            self.keys(Keys.TAB)
        self.assertEqual(self.focused()[0], 'Button1')
        for key, id in [(Keys.ARROW_RIGHT, 'Button2'), (Keys.ARROW_LEFT, 'Button1'), (Keys.ARROW_DOWN, 'Button2'),
                        (Keys.ARROW_DOWN, 'Edit1')]:
            self.keys(key)
            self.assertEqual(self.focused()[0], id)
        self.assertEqual(self.focused(), ['Edit1', 0, 2], 'arriving by an arrow key selects the text')
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        for key, id in [(Keys.ARROW_UP, 'Button1'), (Keys.ARROW_UP, 'Memo1')]:
            self.keys(key)
            self.assertEqual(self.focused()[0], id)

    def test_a_click_puts_the_caret_where_it_lands(self):
        edit5 = self.element('Edit5')
        ActionChains(self.driver).move_to_element_with_offset(edit5, 38, 0).click().perform()
        position = self.focused()
        self.assertEqual(position[0], 'Edit5')
        self.assertEqual(position[1], position[2], 'nothing selected')
        self.assertEqual(position[1], len('8862,531'))

    def test_a_click_on_the_picture_keeps_the_focus(self):
        ActionChains(self.driver).move_to_element_with_offset(self.element('Image1'), 0, 0).click().perform()
        self.assertEqual(self.focused()[0], 'Edit1')

    def test_space_and_enter_press_a_focused_button(self):
        self.type_into_edit1('47')
        for _ in range(8):
            self.keys(Keys.TAB)
        self.assertEqual(self.focused()[0], 'Button2')
        self.keys(Keys.SPACE)
        self.wait_for_memo(LINE_47_COMMA)
        self.js('document.getElementById("Memo1").value = ""')
        self.keys(Keys.ENTER)
        self.wait_for_memo(LINE_47_COMMA)


class CalculateRussian(PageTest):
    def test_defaults(self):
        self.element('Button2').click()
        self.wait_for_memo('Lкв =13,72 мГн;    Fo =8862,1 кГц;')
        self.assertEqual(self.focused()[0], 'Button2')

    def test_47_in_c1(self):
        self.type_into_edit1('47')
        self.element('Button2').click()
        self.wait_for_memo(LINE_47_COMMA)

    def test_a_changed_language_is_read_again(self):
        self.type_into_edit1('47')
        self.driver.execute_cdp_cmd('Emulation.setUserAgentOverride', {
            'userAgent': self.js('return navigator.userAgent'), 'acceptLanguage': 'en-US'})
        # The browser announces a change of its own language this way.
        self.js('window.dispatchEvent(new Event("languagechange"))')
        self.element('Button2').click()
        self.wait_for_memo(LINE_47_POINT)
        self.driver.execute_cdp_cmd('Emulation.setUserAgentOverride', {
            'userAgent': self.js('return navigator.userAgent'), 'acceptLanguage': self.language})
        self.js('window.dispatchEvent(new Event("languagechange"))')

    def test_error_box_for_abc(self):
        self.element('Button2').click()
        self.wait_for_memo('Lкв =13,72 мГн;    Fo =8862,1 кГц;')
        self.element('Edit1').click()
        self.js('document.getElementById("Edit1").select()')
        self.keys('abc')
        self.element('Button2').click()
        self.assertEqual(self.wait_for_error_box(), "'abc' is not a valid floating point value.")
        box = self.js('const b = document.getElementById("ErrorBox");'
                      'return [b.getAttribute("role"), b.matches(":modal"),'
                      ' document.getElementById(b.getAttribute("aria-labelledby")).textContent,'
                      ' document.getElementById(b.getAttribute("aria-describedby")).textContent,'
                      ' !!b.querySelector("#ErrorIcon"), b.querySelectorAll("button").length,'
                      ' document.activeElement.id]')
        self.assertEqual(box, ['alertdialog', True, 'Di & Vo', "'abc' is not a valid floating point value.",
                               True, 1, 'ErrorOk'])
        self.assertEqual(self.element('ErrorOk').text, 'OK')
        # No input reaches the window while the box is up.
        self.keys(Keys.TAB, 'x', Keys.TAB)
        ActionChains(self.driver).move_to_element(self.element('Edit2')).click().send_keys('9').perform()
        self.assertEqual(self.focused()[0], 'ErrorOk')
        self.assertEqual(self.element('Edit2').get_property('value'), '820')
        self.driver.execute_cdp_cmd('Accessibility.enable', {})
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        self.assertIn(('alertdialog', 'Di & Vo'), {(n['role']['value'], n.get('name', {}).get('value'))
                                                     for n in nodes if 'role' in n})
        self.keys(Keys.ENTER)
        self.assertIsNone(self.error_box())
        self.assertEqual(self.focused()[0], 'Button2')
        self.assertEqual(self.element('Edit1').get_property('value'), 'abc')
        self.assertEqual(self.memo(), 'Lкв =13,72 мГн;    Fo =8862,1 кГц;')
        # Fixed, it calculates again.
        self.element('Edit1').clear()
        self.element('Edit1').send_keys('47')
        self.element('Button2').click()
        self.wait_for_memo(LINE_47_COMMA)

    def test_error_box_keeps_the_text_as_typed(self):
        self.keys(' 1<b>2 ')
        self.element('Button2').click()
        self.assertEqual(self.wait_for_error_box(), "' 1<b>2 ' is not a valid floating point value.")
        self.keys(Keys.ESCAPE)
        self.assertIsNone(self.error_box())
        self.assertEqual(self.focused()[0], 'Button2')


class CalculateEnglish(PageTest):
    language = 'en-US'

    def test_47_in_c1(self):
        self.type_into_edit1('47')
        self.element('Button2').click()
        self.wait_for_memo(LINE_47_POINT)

    def test_comma_typed_under_point(self):
        self.element('Button2').click()
        self.wait_for_memo('Lкв =13.72 мГн;    Fo =8862.1 кГц;')


class Exit(PageTest):
    def test_a_page_the_user_opened_ends_on_the_page(self):
        self.element('Button1').click()
        self.assertEqual(len(self.driver.window_handles), 1)
        self.assertEqual(self.js('return [!!document.getElementById("Form1"),'
                                 ' document.getElementById("Ended").textContent,'
                                 ' document.getElementById("Ended").getAttribute("role")]'),
                         [False, 'Программа завершена. Страницу можно закрыть.', 'status'])
        self.keys(Keys.TAB, Keys.ENTER)
        self.assertEqual(self.js('return document.querySelectorAll("input, button, textarea").length'), 0)

    def test_a_page_a_script_opened_closes(self):
        first = self.driver.current_window_handle
        self.js('window.open(location.href, "calculator")')
        WebDriverWait(self.driver, 10).until(lambda d: len(d.window_handles) == 2)
        self.driver.switch_to.window([h for h in self.driver.window_handles if h != first][0])
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            'return !!document.getElementById("Button1")'))
        self.element('Button1').click()
        WebDriverWait(self.driver, 10).until(lambda d: len(d.window_handles) == 1)
        self.driver.switch_to.window(first)


class StaticServer(PageTest):
    def test_served_over_http(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass
        handler = functools.partial(Quiet, directory=os.path.dirname(PAGE))
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.driver.get(f'http://127.0.0.1:{server.server_port}/{os.path.basename(PAGE)}')
            self.type_into_edit1('47')
            self.element('Button2').click()
            self.wait_for_memo(LINE_47_COMMA)
        finally:
            server.shutdown()
            server.server_close()


if __name__ == '__main__':
    if not PAGE:
        sys.exit(__doc__)
    unittest.main(verbosity=2)
