"""The workbench page in a real headless chromium, its controls found by
their accessible names, its saved files against ldfo-calc byte for byte.
    /usr/bin/python3 workbench_test.py PATH/TO/workbench.html PATH/TO/ldfo-calc NPM_FOLDER
NPM_FOLDER receives axe-core (npm ci from this folder's package-lock.json)
when it has none yet."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import quit_shared, shared_driver

HERE = os.path.dirname(os.path.abspath(__file__))
if len(sys.argv) < 4 and __name__ == '__main__':
    sys.exit(__doc__)
PAGE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 3 else ''
LDFO_CALC = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 2 else ''
NPM_FOLDER = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else ''

JIG = ['--C1=22', '--C2=820', '--C3=330']

# Twelve crystals with their holder capacitances, as measured.
CRYSTALS_C0 = [
    ('Q1', '8862.517', '8865.955', '3.71'), ('Q2', '8862.558', '8866.101', '3.44'),
    ('Q3', '8862.554', '8866.040', '3.74'), ('Q4', '8862.577', '8866.046', '3.43'),
    ('Q5', '8862.508', '8865.970', '3.80'), ('Q6', '8862.525', '8866.046', '3.47'),
    ('Q7', '8862.595', '8866.028', '3.79'), ('Q8', '8862.582', '8866.193', '3.75'),
    ('Q9', '8862.637', '8866.182', '3.45'), ('Q10', '8862.579', '8866.144', '3.75'),
    ('Q11', '8862.476', '8866.014', '3.52'), ('Q12', '8862.482', '8865.979', '3.37'),
]


def comma(text):
    return text.replace('.', ',')


# The kinds of table the reader takes, as bytes.
TABLES = {
    'semicolon.csv': ('id;F1 (kHz);F2 (kHz);C0 (pF)\n' + ''.join(
        f'{i};{comma(a)};{comma(b)};{comma(c)}\n' for i, a, b, c in CRYSTALS_C0[:6])).encode(),
    'tab.tsv': ('id\tF1 (kHz)\tF2 (kHz)\tC1\n' + ''.join(
        f'{i}\t{a}\t{b}\t{20 + n}\n' for n, (i, a, b, _) in enumerate(CRYSTALS_C0[:5]))).encode(),
    'cp1251.csv': ('Кварц;F1 (кГц);F2 (кГц);Примечание\n'
                   'Кв1;8862,531;8866,043;первый\nКв2;8862,601;8866,090;\nКв3;8866,043;8862,531;наоборот\n'
                   ).encode('cp1251'),
    'bom-crlf.csv': ('\ufeffid,F1 (kHz),F2 (kHz)\r\nQ1,8862.531,8866.043\r\nQ2,"8862.601",8866.090\r\n'
                     'Q3,8862.540\r\n').encode(),
}


def ldfo_calc(*arguments, input_bytes=None):
    done = subprocess.run([LDFO_CALC, *arguments], input=input_bytes, capture_output=True)
    return done.stdout, done.stderr.decode()


def table_file(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, 'wb') as file:
        file.write(data)
    return path


def tearDownModule():
    quit_shared()


class WorkbenchTest(unittest.TestCase):
    language = 'en-US'
    decimal = '.'
    save = 'Save…'

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='ldfo-workbench-')
        self.downloads = os.path.join(self.folder, 'downloads')
        os.mkdir(self.downloads)
        self.driver = shared_driver(self.language)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': self.downloads})
        self.driver.get('about:blank')
        self.driver.get('file://' + PAGE)
        self.js('localStorage.clear()')
        self.driver.refresh()
        self.settle()

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def settle(self):
        """Waits until the page shows the engine's answer to its model as it is."""
        WebDriverWait(self.driver, 20).until(lambda _: self.js('return !!(window.workbench && workbench.settled())'))

    def named(self, name, css='button, input, select, table, figure, [role=grid]'):
        """The one element that has the accessible name."""
        for element in self.driver.find_elements('css selector', css):
            try:
                if element.accessible_name == name:
                    return element
            except StaleElementReferenceException:
                continue
        raise AssertionError(f'no control named {name!r}')

    def box(self, name):
        # A grid box's name is on the box itself: its column and row number.
        element = self.driver.find_element('css selector', f'#grid input[aria-label="{name}"]')
        self.assertEqual(element.accessible_name, name)
        return element

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def ctrl(self, key):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def type_field(self, name, text):
        field = self.named(name, 'input')
        field.clear()
        field.send_keys(text)
        self.settle()

    def open_file(self, path):
        chooser = self.driver.find_element('id', 'file')
        self.js('arguments[0].hidden = false', chooser)
        chooser.send_keys(path)
        self.js('arguments[0].hidden = true', chooser)

    def download(self, button, expected_name=None):
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))
        self.settle()
        self.named(button, 'button').click()

        def finished(_):
            names = os.listdir(self.downloads)
            return names and not any(name.endswith('.crdownload') for name in names) and names
        names = WebDriverWait(self.driver, 20).until(finished)
        if expected_name:
            self.assertEqual(names, [expected_name])
        with open(os.path.join(self.downloads, names[0]), 'rb') as file:
            return file.read()

    def type_rows(self, rows):
        """Types a set as the measurer does: id Tab F1 Tab F2 Enter."""
        self.box('id 1').click()
        for row in rows:
            keys = []
            for value in row:
                keys += [value, Keys.TAB]
            keys[-1] = Keys.ENTER
            self.keys(*keys)
        self.settle()

    def typed_table(self, rows):
        """The table the page passes for a typed set, as a file would hold it."""
        if self.decimal == ',':
            text = '\ufeffid;F1 (kHz);F2 (kHz)\n' + ''.join(';'.join(row) + '\n' for row in rows)
        else:
            text = 'id,F1 (kHz),F2 (kHz)\n' + ''.join(','.join(row) + '\n' for row in rows)
        return text.encode()

    def mark(self, text):
        return text.replace('.', self.decimal)

    def alert(self):
        return self.driver.find_element('css selector', '[role=alert]#alert').text

    def stored_set(self):
        return self.js('return JSON.parse(localStorage.getItem("ldfo-workbench")).set')


class Typing(WorkbenchTest):
    def test_typed_set_saves_as_ldfo_calc_set_writes_it(self):
        rows = [['Q1', self.mark('8862.531'), self.mark('8866.043')],
                ['Q2', self.mark('8862.601'), self.mark('8866.090')],
                ['Q3', self.mark('8866.043'), self.mark('8862.531')],   # swapped: not a physical crystal
                ['Q4', self.mark('8862.5x'), self.mark('8866.075')]]    # fails: the error box's text
        self.type_rows(rows)
        # Enter after Tabs comes back to the column where the row began.
        self.assertEqual(self.js('return document.activeElement.getAttribute("aria-label")'), 'id 5')
        saved = self.download(self.save, 'crystals-results.csv')
        expected, _ = ldfo_calc('set', f'--separator={self.decimal}', *JIG, f'--Cs={self.mark("6.3")}',
                                input_bytes=self.typed_table(rows))
        self.assertEqual(saved, expected)
        # The results are shown rounded, the exact text in the title.
        ld = self.driver.find_element('css selector', '#grid-body tr[data-row="0"] td.result')
        self.assertEqual(ld.text, self.mark('13.72'))
        self.assertEqual(ld.get_attribute('title'), self.mark('13.71526750249538'))
        note = self.driver.find_element('css selector', '#grid-body tr[data-row="2"] td.note').text
        self.assertIn('not a physical crystal', note)

    def test_a_new_set_of_motional_parameters(self):
        self.named('New set of motional parameters', 'button').click()
        rows = [['X1', self.mark('7027.674'), self.mark('34.316'), self.mark('18.39'), self.mark('3.2514')],
                ['X2', self.mark('7027.59'), self.mark('34.102'), '', self.mark('3.312')]]
        self.assertEqual(self.box('Lm (mH) 1').get_attribute('aria-label'), 'Lm (mH) 1')
        self.type_rows(rows)
        saved = self.download(self.save, 'crystals-results.csv')
        delimiter = ';' if self.decimal == ',' else ','
        header = delimiter.join(['id', 'Fs (kHz)', 'Lm (mH)', 'Rm (Ω)', 'C0 (pF)'])
        text = header + '\n' + ''.join(delimiter.join(row) + '\n' for row in rows)
        expected, _ = ldfo_calc('set', f'--separator={self.decimal}',
                                input_bytes=(('\ufeff' if delimiter == ';' else '') + text).encode())
        self.assertEqual(saved, expected)
        self.assertIn(self.mark('34.32'), self.driver.find_element('css selector', '#grid-body tr[data-row="0"] td.result').text)

    def test_grid_keys_undo_redo_and_delete_row(self):
        self.type_rows([['A', '1', '2'], ['B', '3', '4']])
        self.box('F1 (kHz) 1').click()
        self.keys(Keys.ARROW_DOWN, Keys.ARROW_RIGHT)          # to F2 2
        self.assertEqual(self.js('return document.activeElement.getAttribute("aria-label")'), 'F2 (kHz) 2')
        self.keys('9', Keys.ENTER)                           # typing replaces
        self.assertEqual(self.box('F2 (kHz) 2').get_property('value'), '9')
        self.box('F2 (kHz) 2').click()
        self.keys(Keys.F2, '1', Keys.ENTER)                  # F2 edits: appends
        self.assertEqual(self.box('F2 (kHz) 2').get_property('value'), '91')
        self.ctrl('z')
        self.assertEqual(self.box('F2 (kHz) 2').get_property('value'), '9')
        self.ctrl('z')
        self.assertEqual(self.box('F2 (kHz) 2').get_property('value'), '4')
        self.ctrl('y')
        self.assertEqual(self.box('F2 (kHz) 2').get_property('value'), '9')
        # Delete clears the selected cells; a row goes with "Delete row".
        self.box('id 1').click()
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT).key_up(Keys.SHIFT).send_keys(Keys.DELETE).perform()
        self.assertEqual([self.box('id 1').get_property('value'), self.box('F1 (kHz) 1').get_property('value')], ['', ''])
        self.ctrl('z')
        self.named('Delete row', 'button').click()
        self.assertEqual(self.box('id 1').get_property('value'), 'B')
        self.ctrl('z')
        self.assertEqual([self.box('id 1').get_property('value'), self.box('id 2').get_property('value')], ['A', 'B'])
        self.settle()
        self.assertEqual([row[:3] for row in self.stored_set()['rows'][:2]], [['A', '1', '2'], ['B', '3', '9']])

    def test_paste_lands_at_the_cell_and_adds_rows(self):
        self.type_rows([['Q1', self.mark('8862.531'), self.mark('8866.043')]])
        self.box('id 2').click()
        block = '\n'.join('\t'.join(row[:3]) for row in CRYSTALS_C0[1:4]).replace('.', self.decimal) + '\n'
        self.js('''const box = document.activeElement, data = new DataTransfer();
                   data.setData("text/plain", arguments[0]);
                   box.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true, cancelable: true}));''',
                block)
        self.settle()
        self.assertEqual(self.box('F2 (kHz) 4').get_property('value'), self.mark('8866.046'))
        # Too wide a block is refused with a message, and nothing changes.
        self.box('F2 (kHz) 1').click()
        self.js('''const data = new DataTransfer(); data.setData("text/plain", "1\\t2\\t3\\t4");
                   document.activeElement.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true, cancelable: true}));''')
        WebDriverWait(self.driver, 5).until(lambda _: 'columns' in self.alert())
        self.assertEqual(self.box('F2 (kHz) 1').get_property('value'), self.mark('8866.043'))
        self.ctrl('z')   # the paste goes as one edit
        self.assertEqual(len([row for row in self.stored_set()['rows'] if any(row)]), 1)

    def test_reload_brings_everything_back(self):
        rows = [['Q1', self.mark('8862.531'), self.mark('8866.043')], ['Q2', self.mark('8862.601'), '']]
        self.type_rows(rows)
        self.type_field('C1 (pF)', '27')
        self.type_field('Group size', '2')
        self.driver.refresh()
        self.settle()
        self.assertEqual([self.box(f'{column} 2').get_property('value') for column in ['id', 'F1 (kHz)', 'F2 (kHz)']],
                         ['Q2', self.mark('8862.601'), ''])
        self.assertEqual(self.named('C1 (pF)', 'input').get_property('value'), '27')
        self.assertEqual(self.named('Group size', 'input').get_property('value'), '2')

    def test_new_set_asks_first(self):
        self.type_rows([['Q1', '1', '2']])
        self.named('New set', 'button').click()
        self.named('Keep', 'button').click()
        self.assertEqual(self.box('id 1').get_property('value'), 'Q1')
        self.named('New set', 'button').click()
        self.named('Discard', 'button').click()
        self.settle()
        self.assertEqual(self.box('id 1').get_property('value'), '')

    def test_without_storage_the_page_says_so_and_works(self):
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };'})
        try:
            self.driver.refresh()
            self.settle()
            self.assertIn('storage', self.driver.find_element('id', 'storage').text)
            self.type_rows([['Q1', self.mark('8862.531'), self.mark('8866.043')]])
            self.assertEqual(self.driver.find_element('css selector', '#grid-body tr[data-row="0"] td.result').text,
                             self.mark('13.72'))
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', script)


class Files(WorkbenchTest):
    def test_each_kind_of_table_opens_and_saves_as_ldfo_calc_set_writes_it(self):
        for name, data in TABLES.items():
            with self.subTest(name):
                path = table_file(self.folder, name, data)
                self.open_file(path)
                WebDriverWait(self.driver, 10).until(lambda _: name in self.driver.find_element('id', 'set-name').text)
                saved = self.download('Save…')
                expected, _ = ldfo_calc('set', f'--separator={self.decimal}', *JIG, f'--Cs={self.mark("6.3")}', path)
                self.assertEqual(saved, expected)
                # A saved file opens again, read as ldfo-calc set reads it.
                again = table_file(self.folder, 'again-' + name, saved)
                self.open_file(again)
                WebDriverWait(self.driver, 10).until(lambda _: 'again-' in self.driver.find_element('id', 'set-name').text)
                expected, _ = ldfo_calc('set', f'--separator={self.decimal}', *JIG, f'--Cs={self.mark("6.3")}', again)
                self.assertEqual(self.download('Save…'), expected)

    def test_an_unreadable_file_leaves_the_set_as_it_was(self):
        self.type_rows([['Q1', '1', '2']])
        before = self.stored_set()
        path = table_file(self.folder, 'broken.csv', b'id;F1;F2\nQ1;"8862;8866\n')
        _, message = ldfo_calc('set', path)
        line = message.strip().split(path + ': ', 1)[1]
        self.open_file(path)
        WebDriverWait(self.driver, 10).until(lambda _: line in self.alert())
        self.assertIn('broken.csv', self.alert())
        self.assertEqual(self.stored_set(), before)
        self.assertEqual(self.box('id 1').get_property('value'), 'Q1')
        # A file dropped on the page opens as one chosen.
        self.js('''const data = new DataTransfer();
                   data.items.add(new File([arguments[0]], "dropped.csv"));
                   document.body.dispatchEvent(new DragEvent("drop", {dataTransfer: data, bubbles: true, cancelable: true}));''',
                TABLES['semicolon.csv'].decode())
        WebDriverWait(self.driver, 10).until(lambda _: 'dropped.csv' in self.driver.find_element('id', 'set-name').text)
        self.assertEqual(self.box('id 1').get_property('value'), 'Q1')
        self.assertEqual(self.box('C0 (pF) 6').get_property('value'), '3,47')


    def test_a_large_set_draws_its_plot_when_asked(self):
        rows = ''.join(f'Q{n};8862.{450 + n * 37 % 101:03d};8865.{900 + n * 53 % 89:03d}\n' for n in range(1, 1602))
        path = table_file(self.folder, 'large.csv', ('id;F1 (kHz);F2 (kHz)\n' + rows).encode())
        self.open_file(path)
        WebDriverWait(self.driver, 30).until(lambda _: 'large.csv' in self.driver.find_element('id', 'set-name').text)
        self.settle()
        self.assertIsNone(self.js('return document.querySelector("#set-plot svg")'))
        plot = os.path.join(self.folder, 'large.svg')
        ldfo_calc('set', '--separator=.', *JIG, '--Cs=6.3', '--plot=' + plot, path)
        with open(plot, 'rb') as file:
            self.assertEqual(self.download('Save set plot'), file.read())
        self.named('Draw the set plot (a large set: it takes a few seconds)', 'button').click()
        WebDriverWait(self.driver, 30).until(lambda _: self.js('return !!document.querySelector("#set-plot svg")'))


class MatchingAndFilter(WorkbenchTest):
    def open_twelve(self):
        data = ('id,F1 (kHz),F2 (kHz),C0 (pF)\n' + ''.join(','.join(row) + '\n' for row in CRYSTALS_C0)).encode()
        path = table_file(self.folder, 'twelve.csv', data)
        self.open_file(path)
        WebDriverWait(self.driver, 10).until(lambda _: 'twelve.csv' in self.driver.find_element('id', 'set-name').text)
        self.settle()
        return path

    def assert_same_design(self, saved, expected):
        self.assertEqual(saved, expected)

    def test_matching_is_ldfo_calc_set_match(self):
        path = self.open_twelve()
        self.type_field('Group size', '4')
        self.type_field('Ld tolerance (%)', self.mark('3'))
        options = ['--match=4', f'--ld-tolerance={self.mark("3")}']
        expected, _ = ldfo_calc('set', f'--separator={self.decimal}', *JIG, f'--Cs={self.mark("6.3")}', *options, path)
        self.assertEqual(self.download('Save…'), expected)
        groups, _ = ldfo_calc('set', f'--separator={self.decimal}', '--groups', *options, path)
        members = [line.rsplit(',', 1)[1] for line in groups.decode().splitlines()[1:]]
        table = self.named('Groups', 'table')
        shown = [row.find_elements('css selector', 'td')[-1].text for row in table.find_elements('css selector', 'tbody tr')]
        self.assertEqual(shown, members)
        self.named('Set plot', 'figure').find_element('css selector', 'svg')
        plot, _ = ldfo_calc('set', f'--separator={self.decimal}', *options, '--plot=' + os.path.join(self.folder, 'set.svg'), path)
        with open(os.path.join(self.folder, 'set.svg'), 'rb') as file:
            written = file.read()
        self.assertEqual(self.download('Save set plot'), written)
        # The plot on the screen, patched in place edit after edit, is the
        # plot as written.
        self.box('F1 (kHz) 2').click()
        self.keys(Keys.F2, '7', '3', Keys.ENTER)
        self.settle()
        written = self.download('Save set plot')
        shown, fresh = self.driver.execute_script(
            'const s = new XMLSerializer();'
            'return [s.serializeToString(document.querySelector("#set-plot svg")),'
            ' s.serializeToString(new DOMParser().parseFromString(arguments[0], "image/svg+xml").documentElement)]',
            written.decode())
        self.assertEqual(shown, fresh)

    def test_the_design_is_ldfo_calc_filter(self):
        path = self.open_twelve()
        self.type_field('Group size', '6')
        self.type_field('Bandwidth (Hz)', '2400')
        self.type_field('Qu', '150000')
        self.named('Fit', 'input').click()
        self.settle()
        options = [f'--separator={self.decimal}', '--bandwidth=2400', '--poles=6', '--qu=150000', '--fit']
        expected, _ = ldfo_calc('filter', '--json', *options, path)
        self.assert_same_design(self.download('Save design (JSON)'), expected)
        self.named('Meshes', 'table')
        self.named('Couplings', 'table')
        self.named('Response plot', 'figure').find_element('css selector', 'svg')
        spice = os.path.join(self.folder, 'filter.cir')
        ldfo_calc('filter', *options, '--spice=' + spice, path)
        with open(spice, 'rb') as file:
            self.assertEqual(self.download('Save netlist'), file.read())
        # Ripple belongs to Chebyshev alone.
        self.assertTrue(self.named('Ripple (dB)', 'input').is_enabled())
        self.named('Type', 'select').send_keys('butterworth')
        self.assertFalse(self.named('Ripple (dB)', 'input').is_enabled())

    def test_the_design_matched_to_a_system_is_ldfo_calc_filter(self):
        path = self.open_twelve()
        self.type_field('Group size', '6')
        self.type_field('Bandwidth (Hz)', '2400')
        self.type_field('System (Ω)', '50')
        self.settle()
        options = [f'--separator={self.decimal}', '--bandwidth=2400', '--poles=6', '--system=50']
        expected, _ = ldfo_calc('filter', '--json', *options, path)
        self.assert_same_design(self.download('Save design (JSON)'), expected)
        spice = os.path.join(self.folder, 'filter.cir')
        ldfo_calc('filter', *options, '--spice=' + spice, path)
        with open(spice, 'rb') as file:
            self.assertEqual(self.download('Save netlist'), file.read())
        self.assertIn('matched to the system, port 1', self.named('Meshes', 'table').find_element(
            'xpath', '//*[@id="design-body"]').text)
        # A system of no resistance is refused as ldfo-calc refuses it, in the page's terms.
        self.type_field('System (Ω)', '0')
        self.assertIn('“System (Ω)” takes a resistance in ohms above 0',
                      self.driver.find_element('css selector', '#filter-problem').text)

    def test_a_qer_design_is_ldfo_calc_filter(self):
        # The group size counts crystals: eight make a QER of six poles.
        path = self.open_twelve()
        self.type_field('Group size', '8')
        self.type_field('Bandwidth (Hz)', '2400')
        self.named('Type', 'select').send_keys('qer')
        self.settle()
        self.assertFalse(self.named('Ripple (dB)', 'input').is_enabled())
        options = [f'--separator={self.decimal}', '--bandwidth=2400', '--type=qer', '--poles=6']
        expected, _ = ldfo_calc('filter', '--json', *options, path)
        self.assertIn(b'"prototype": {', expected)
        self.assert_same_design(self.download('Save design (JSON)'), expected)
        rows = self.named('Meshes', 'table').find_elements('css selector', 'tbody tr')
        self.assertEqual(len(rows), 8)
        self.assertEqual([row.find_elements('css selector', 'td')[0].text for row in rows][:2], ['1', '1'])

    def test_computed_and_predistorted_designs_are_ldfo_calc_filter(self):
        path = self.open_twelve()
        self.type_field('Group size', '6')
        self.type_field('Bandwidth (Hz)', '1000')
        self.type_field('Qu', '150000')
        options = [f'--separator={self.decimal}', '--bandwidth=1000', '--poles=6', '--qu=150000']
        for kind in ['gaussian', 'bessel', 'legendre']:
            self.named('Type', 'select').send_keys(kind)
            self.settle()
            expected, _ = ldfo_calc('filter', '--json', f'--type={kind}', *options, path)
            self.assert_same_design(self.download('Save design (JSON)'), expected)
        self.named('Type', 'select').send_keys('chebyshev')
        self.named('Predistort', 'input').click()
        self.settle()
        expected, _ = ldfo_calc('filter', '--json', '--predistort', *options, path)
        self.assertIn(b'"predistortion": {', expected)
        self.assert_same_design(self.download('Save design (JSON)'), expected)
        # The design shows its predistortion, and a Q too low for any is said
        # in the page's terms, the field named.
        self.assertIn('Predistortion', self.driver.find_element('id', 'design-body').text)
        self.type_field('Qu', '20000')
        self.settle()
        warnings = self.driver.find_element('id', 'design-warnings').text
        self.assertIn('too low for any predistortion', warnings)
        self.assertIn('“Predistort”', warnings)
        self.assertNotIn('warning:', warnings)

    def test_axe_finds_no_violation(self):
        self.open_twelve()
        self.type_field('Group size', '6')
        self.type_field('Bandwidth (Hz)', '2400')
        self.settle()
        axe = os.path.join(NPM_FOLDER, 'node_modules', 'axe-core', 'axe.min.js')
        with open(axe, encoding='utf-8') as file:
            self.js(file.read())
        violations = self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'axe.run(document).then(r => done(r.violations.map(v => v.id + ": " + v.nodes.map(n => n.target.join(" ")).join(", "))),'
            ' e => done(["axe failed: " + e]));')
        self.assertEqual(violations, [])


class RussianBrowser(WorkbenchTest):
    language = 'ru-RU'
    decimal = ','
    save = 'Сохранить…'

    def test_russian_names_and_the_switch_is_kept(self):
        self.assertEqual(self.js('return document.documentElement.lang'), 'ru')
        self.named('Кварцы', '[role=grid]')
        self.box('F1 (кГц) 1')
        self.assertEqual(self.named('Cs (пФ)', 'input').get_property('value'), '6,3')
        self.named('Язык', 'select').send_keys('English')
        self.named('Crystals', '[role=grid]')
        self.driver.refresh()
        self.settle()
        self.assertEqual(self.js('return document.documentElement.lang'), 'en')
        # The decimal mark stays the browser's.
        self.assertEqual(self.named('Cs (pF)', 'input').get_property('value'), '6,3')

    test_typed_set_saves_as_ldfo_calc_set_writes_it = Typing.test_typed_set_saves_as_ldfo_calc_set_writes_it


def install_axe():
    if os.path.exists(os.path.join(NPM_FOLDER, 'node_modules', 'axe-core', 'axe.min.js')):
        return
    os.makedirs(NPM_FOLDER, exist_ok=True)
    for name in ['package.json', 'package-lock.json']:
        shutil.copy(os.path.join(HERE, name), NPM_FOLDER)
    subprocess.run(['npm', 'ci', '--no-audit', '--no-fund'], cwd=NPM_FOLDER, check=True)


if __name__ == '__main__':
    install_axe()
    unittest.main()
