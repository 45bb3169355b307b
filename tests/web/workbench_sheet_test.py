"""The workbench's readable numbers (rounded by kind, the exact value in the
title and on copy) and its printed build sheet, read back with pdftotext.
    /usr/bin/python3 workbench_sheet_test.py PATH/TO/workbench.html PATH/TO/ldfo-calc NPM_FOLDER SHORTEST_TEXTS
SHORTEST_TEXTS is the host's shortest_double_texts: std::to_chars's texts of
many doubles, which the exact values must be."""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import unittest
from decimal import ROUND_HALF_UP, Decimal

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

if len(sys.argv) < 5 and __name__ == '__main__':
    sys.exit(__doc__)
SHORTEST_TEXTS = os.path.abspath(sys.argv.pop(4)) if len(sys.argv) > 4 else ''
import workbench_test  # noqa: E402  (takes the page, ldfo-calc and the npm folder from the arguments)
from browser import quit_shared  # noqa: E402
from workbench_test import CRYSTALS_C0, WorkbenchTest, ldfo_calc, table_file  # noqa: E402

# value, kind, the text read (with "." for the mark): each kind's rounding,
# halves away from zero, and values below what the rounding shows as 0.
ROUNDING = [
    (122.53403368648364, 'pF', '122.5'), (21320.887622018046, 'pF', '21320'), (4.7, 'pF', '4.700'),
    (0.012345, 'pF', '0.01235'), (0, 'pF', '0'), (-0.0, 'pF', '0'),
    (13.71526750249538, 'mH', '13.72'), (34.316, 'mH', '34.32'), (0.5, 'uH', '0.5000'),
    (8863.726508843045, 'kHz', '8863.727'), (8863.7265, 'kHz', '8863.727'), (7027.0004, 'kHz', '7027.000'),
    (2399.99985729903, 'Hz', '2400'), (2454.274714522015, 'Hz', '2454'), (0.4, 'Hz', '0'), (-0.4, 'Hz', '0'),
    (-57.98517166636884, 'offsetHz', '-58.0'), (0.30119, 'offsetHz', '0.3'), (-0.04, 'offsetHz', '0'),
    (177.99384703956218, 'ohm', '178.0'), (83.74043458175761, 'ohm', '83.7'),
    (2.1986666237415502e-13, 'dB', '0'), (-2.2e-13, 'dB', '0'), (0.07210622725412019, 'dB', '0.07'),
    (1.0258869810362639, 'dB', '1.03'), (0.004999, 'dB', '0'), (-0.1, 'dB', '-0.10'),
    (618.9271208769917, 'us', '618.9'), (0.04, 'us', '0'),
    (-5.94587375720342e-06, 'percent', '0'), (-0.11300772446697575, 'percent', '-0.11'), (100, 'percent', '100.00'),
    (None, 'dB', ''),
]

# The JSON's shortest texts, which the exact value (title, copy) keeps.
EXACT = ['2.1986666237415502e-13', '-5.94587375720342e-06', '1e-04', '0.001', '1e+21', '123456789012345683968',
         '8863.726508843045', '2400', '-0', '5e-324', '1.7976931348623157e+308']


def readable(value, kind):
    """The rule as the page rounds: the exact decimal of the double, halves away from zero."""
    if value == 0:
        return '0'
    exact = Decimal(value)
    if kind in ('pF', 'uH', 'mH'):
        step = Decimal(1).scaleb(exact.adjusted() - 3)
        rounded = exact.quantize(step, rounding=ROUND_HALF_UP)
        if rounded.adjusted() > exact.adjusted():   # 9999.5 becomes 10000: one digit fewer after the point
            rounded = exact.quantize(step * 10, rounding=ROUND_HALF_UP)
    else:
        places = {'kHz': 3, 'Hz': 0, 'offsetHz': 1, 'ohm': 1, 'dB': 2, 'us': 1, 'percent': 2}[kind]
        rounded = exact.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    return '0' if rounded == 0 else f'{rounded:f}'


class SheetTest(WorkbenchTest):
    def readable(self, value, kind):
        return self.mark(readable(value, kind))

    def open_twelve(self):
        data = ('id,F1 (kHz),F2 (kHz),C0 (pF)\n' + ''.join(','.join(row) + '\n' for row in CRYSTALS_C0)).encode()
        path = table_file(self.folder, 'twelve.csv', data)
        self.open_file(path)
        WebDriverWait(self.driver, 10).until(lambda _: 'twelve.csv' in self.driver.find_element('id', 'set-name').text)
        self.settle()
        return path

    names = {}   # the accessible names of the page's language, where they are not English

    def design(self, size='6', qu='150000'):
        """The twelve crystals, a ladder of the first group of `size` (all the sound crystals without one)."""
        path = self.open_twelve()
        if size:
            self.type_field(self.names.get('Group size', 'Group size'), size)
        self.type_field(self.names.get('Bandwidth (Hz)', 'Bandwidth (Hz)'), '2400')
        if qu:
            self.type_field('Qu', qu)
        self.settle()
        options = [f'--separator={self.decimal}', '--bandwidth=2400'] + ([f'--poles={size}'] if size else [])
        options += [f'--qu={qu}'] if qu else []
        expected, _ = ldfo_calc('filter', '--json', *options, path)
        # The values, and the JSON's own text of each (what the exact value shows).
        self.texts = json.loads(expected, parse_float=self.mark, parse_int=self.mark)
        return path, options, json.loads(expected)

    def keep_printed(self, path):
        """LDFO_SHEET_FOLDER keeps the printed sheets, to look at."""
        folder = os.environ.get('LDFO_SHEET_FOLDER')
        if folder:
            os.makedirs(folder, exist_ok=True)
            shutil.copy(path, os.path.join(folder, f'{type(self).__name__}-{self._testMethodName}.pdf'))

    def printed(self, name='sheet'):
        """The page printed on A4 as chromium prints it: its PDF's path, pages and text."""
        pdf = self.driver.execute_cdp_cmd('Page.printToPDF', {'preferCSSPageSize': True, 'printBackground': True})
        path = os.path.join(self.folder, name + '.pdf')
        with open(path, 'wb') as file:
            file.write(base64.b64decode(pdf['data']))
        info = subprocess.run(['pdfinfo', path], capture_output=True, text=True, check=True).stdout
        pages = int(next(line.split()[1] for line in info.splitlines() if line.startswith('Pages:')))
        size = next(line for line in info.splitlines() if line.startswith('Page size:'))
        text = subprocess.run(['pdftotext', '-layout', path, '-'], capture_output=True, text=True, check=True).stdout
        self.keep_printed(path)
        return path, pages, size, text

    def assert_row(self, text, *cells):
        """The cells stand in this order on one line of the printed text."""
        self.assertRegex(text, r'\s+'.join(re.escape(cell) for cell in cells))

    def copied(self, script):
        """What a copy of the selection that `script` makes puts on the clipboard."""
        self.js('document.activeElement.blur(); window.copiedText = null;'
                'window.addEventListener("copy", (e) => { window.copiedText = e.clipboardData.getData("text/plain"); }, { once: true });'
                + script)
        self.ctrl('c')
        return WebDriverWait(self.driver, 5).until(lambda _: self.js('return window.copiedText'))


class Rounding(SheetTest):
    def test_the_rule_of_each_kind(self):
        shown = self.js('return arguments[0].map(([v, k]) => workbench.readable.text(v, k))', [[v, k] for v, k, _ in ROUNDING])
        self.assertEqual(shown, [self.mark(text) for _, _, text in ROUNDING])
        # The table states the rule, as it is written down independently of the page.
        for value, kind, text in ROUNDING:
            if value is not None:
                self.assertEqual(readable(value, kind), text, (value, kind))
        exact = self.js('return arguments[0].map((text) => workbench.readable.exact(Number(text)))', EXACT)
        self.assertEqual(exact, [self.mark(text) for text in EXACT])

    def test_the_exact_value_is_the_shortest_text_as_the_json_writes_it(self):
        written = subprocess.run([SHORTEST_TEXTS], capture_output=True, text=True, check=True).stdout
        pairs = [line.split()[:2] for line in written.splitlines() if re.match(r'[0-9a-f]{16} [-0-9]', line)]
        differ = self.js(
            'const view = new DataView(new ArrayBuffer(8));'
            'return arguments[0].filter(([bits, text]) => {'
            '  view.setBigUint64(0, BigInt("0x" + bits));'
            '  return workbench.readable.exact(view.getFloat64(0)) !== text.replace(".", arguments[1]);'
            '}).slice(0, 10);', pairs, self.decimal)
        self.assertGreater(len(pairs), 200000)
        self.assertEqual(differ, [])

    def test_the_design_reads_rounded_with_the_exact_value_in_the_title_and_on_copy(self):
        _, _, expected = self.design(qu='')
        meshes = self.named('Meshes', 'table')
        first = meshes.find_elements('css selector', 'tbody tr')[0].find_elements('css selector', 'td')
        ct = expected['tuning_pF'][0]
        self.assertEqual(first[5].text, self.readable(ct, 'pF'))
        self.assertEqual(first[5].get_attribute('title'), self.texts['tuning_pF'][0])
        figures = dict(self.js('return [...document.querySelectorAll("#design dl.figures dt")]'
                               '.map((dt) => [dt.textContent, dt.nextElementSibling.textContent])'))
        r0, r1 = expected['end_ohm']
        self.assertEqual(figures['end resistance R'], f'{self.readable(r0, "ohm")} Ω (mesh 1), {self.readable(r1, "ohm")} Ω (mesh 6)')
        # A lossless design's least loss is a rounding error of the
        # simulation: it reads 0, its exact value on hover.
        loss = expected['simulated']['loss_dB']
        self.assertLess(abs(loss), 0.005)
        self.assertEqual(figures['Simulated: least insertion loss'], '0 dB')
        titles = self.js('return [...document.querySelectorAll("#design dl.figures [data-exact]")].map((e) => e.title)')
        self.assertIn(self.texts['simulated']['loss_dB'], titles)
        # A copy of the couplings gives each exact value, cell by cell.
        couplings = self.copied('getSelection().selectAllChildren(document.getElementById("couplings").tBodies[0]);')
        rows = [line.split('\t') for line in couplings.strip().split('\n')]
        self.assertEqual(rows, [[f'{i + 1}–{i + 2}', text] for i, text in enumerate(self.texts['coupling_pF'])])
        # A copy of a part of a figure gives its number exact.
        one = self.copied('const n = document.querySelector("#design dl.figures [data-exact]");'
                          'getSelection().setBaseAndExtent(n.firstChild, 1, n.firstChild, 3);')
        self.assertEqual(one, self.texts['mesh_kHz'])


class RussianRounding(Rounding):
    """The browser's comma, the page switched to English."""
    language = 'ru-RU'
    decimal = ','

    def setUp(self):
        super().setUp()
        self.named('Язык', 'select').send_keys('English')
        self.settle()


class BuildSheet(SheetTest):
    def test_six_poles_print_on_one_a4_page_with_the_exact_values_to_trim_to(self):
        _, _, expected = self.design()
        path, pages, size, text = self.printed()
        self.assertEqual(pages, 1)
        self.assertIn('(A4)', size)
        self.assertIn('Build sheet', text)
        self.assertIn('twelve.csv, 12 crystals.', text)
        group = self.js('const s = document.getElementById("filter-group"); return s.options[s.selectedIndex].text')
        self.assertIn('Group: ' + group, text)
        self.assertEqual(sorted(group.split(': ')[1].split()), sorted(crystal['id'] for crystal in expected['crystals']))
        lines = text.splitlines()
        fd = expected['mesh_kHz']
        for number, crystal in enumerate(expected['crystals'], 1):
            row = [number, crystal['id'], self.readable(crystal['Fo_kHz'], 'kHz'),
                   self.readable((crystal['Fo_kHz'] - fd) * 1000, 'offsetHz'), self.readable(crystal['Ld_mH'], 'mH')]
            self.assertTrue(any(line.split()[:5] == [str(cell) for cell in row] for line in lines if line.strip()), row)
        # No series chosen: each capacitor's exact value, to trim to.
        for i, value in enumerate(expected['coupling_pF']):
            self.assert_row(text, f'CK{i + 1}-{i + 2}', self.readable(value, 'pF'), self.texts['coupling_pF'][i])
        for i, value in enumerate(expected['tuning_pF']):
            if value is not None:
                self.assert_row(text, f'Ct{i + 1}', self.readable(value, 'pF'), self.texts['tuning_pF'][i])
        r0, r1 = expected['end_ohm']
        self.assert_row(text, 'end resistance R, mesh 1', self.readable(r0, 'ohm'))
        self.assert_row(text, 'end resistance R, mesh 6', self.readable(r1, 'ohm'))
        simulated = expected['simulated']
        self.assert_row(text, 'bandwidth (Hz)', self.readable(simulated['bandwidth_Hz'], 'Hz'))
        self.assert_row(text, 'least insertion loss (dB)', self.readable(simulated['loss_dB'], 'dB'))
        self.assert_row(text, 'group delay, variation (µs)', self.readable(simulated['group_delay_us']['variation'], 'us'))
        # The response plot is printed, its texts with it.
        self.assertIn('Response plot', self.js('return document.querySelector("#sheet-plot img").alt'))
        for label in ['passband, gain dB', 'group delay, µs', 'skirts, gain dB']:
            self.assertIn(label, text)

    def test_the_parts_to_buy_the_figures_as_built_and_the_yield(self):
        path, options, _ = self.design()
        self.named('Parts', 'select').send_keys('E24')
        self.settle()
        self.named('Pairs in parallel', 'input').click()
        self.settle()
        for name, text in [('Tolerance (%)', '2'), ('Fo error (Hz)', '1'), ('Trials', '150')]:
            self.type_field(name, text)
        self.named('Run tolerance', 'button').click()
        WebDriverWait(self.driver, 60).until(lambda _: self.driver.find_elements('css selector', 'table#tolerance'))
        self.settle()
        raw, _ = ldfo_calc('filter', '--json', *options, '--parts=E24', '--parallel', '--tolerance=2', '--fo-error=1',
                           '--trials=150', path)
        expected = json.loads(raw)
        texts = json.loads(raw, parse_float=self.mark, parse_int=self.mark)
        _, pages, _, text = self.printed()
        self.assertEqual(pages, 1)
        self.assertIn('Capacitors: E24, pairs in parallel', text)
        for part, part_texts in zip(expected['parts']['capacitors'], texts['parts']['capacitors']):
            if part.get('short'):
                self.assert_row(text, part['name'], self.readable(part['ideal_pF'], 'pF'), 'short (a wire)')
            else:
                bought = ' + '.join(part_texts['parts_pF'])
                self.assert_row(text, part['name'], self.readable(part['ideal_pF'], 'pF'), bought,
                                self.readable(part['error_pct'], 'percent'))
        designed, built = expected['simulated'], expected['parts']['simulated']
        self.assert_row(text, 'as designed', 'as built')
        self.assert_row(text, 'bandwidth (Hz)', self.readable(designed['bandwidth_Hz'], 'Hz'), self.readable(built['bandwidth_Hz'], 'Hz'))
        self.assert_row(text, 'group delay, max (µs)', self.readable(designed['group_delay_us']['max'], 'us'),
                        self.readable(built['group_delay_us']['max'], 'us'))
        tolerance = expected['tolerance']
        self.assert_row(text, 'Yield:', self.readable(tolerance['yield'] * 100, 'percent'), '% of 150 trials')

    def test_twelve_poles_print_on_two_pages_at_most(self):
        _, _, expected = self.design(size='', qu='')
        self.assertEqual(len(expected['crystals']), 12)
        _, pages, _, text = self.printed()
        self.assertLessEqual(pages, 2)
        self.assertIn('Ct12', text)
        self.assertIn('group delay, centre', text)

    def test_without_a_design_the_sheet_says_what_to_do(self):
        _, pages, _, text = self.printed()
        self.assertEqual(pages, 1)
        self.assertIn('No filter is designed yet', text)


class RussianBuildSheet(SheetTest):
    language = 'ru-RU'
    decimal = ','
    names = {'Group size': 'Размер группы', 'Bandwidth (Hz)': 'Полоса (Гц)'}

    def test_the_sheet_in_russian_with_the_comma(self):
        _, _, expected = self.design()
        _, pages, _, text = self.printed()
        self.assertEqual(pages, 1)
        self.assertIn('Лист сборки', text)
        self.assertIn('Конденсаторы: ряд не выбран, точные значения', text)
        value = expected['coupling_pF'][0]
        self.assert_row(text, 'CK1-2', self.readable(value, 'pF'), self.texts['coupling_pF'][0])


def tearDownModule():
    quit_shared()


if __name__ == '__main__':
    workbench_test.install_axe()
    unittest.main()
