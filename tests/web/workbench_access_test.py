"""The workbench page's accessibility in the states it reaches, and its
warnings and option problems in the page's own language and terms.
    /usr/bin/python3 workbench_access_test.py PATH/TO/workbench.html PATH/TO/ldfo-calc NPM_FOLDER
axe-core comes from NPM_FOLDER as workbench_test.py installs it."""
import json
import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

if len(sys.argv) < 4 and __name__ == '__main__':
    sys.exit(__doc__)

import workbench_test as bench  # takes the page, ldfo-calc and the npm folder from the arguments
from workbench_test import WorkbenchTest, table_file

WIDTHS = [1280, 390]
LANGUAGES = [('English', 'en'), ('Русский', 'ru')]


def large_set(count=200):
    """A table of `count` crystals spread over 60 Hz, without C0."""
    rows = []
    for i in range(count):
        f1 = 8862.500 + (i * 37 % 61) / 1000
        f2 = 8866.000 + (i * 53 % 67) / 1000
        rows.append(f'Q{i + 1},{f1:.3f},{f2:.3f}\n')
    return ('id,F1 (kHz),F2 (kHz)\n' + ''.join(rows)).encode()


class Page(WorkbenchTest):
    """The helpers of both: axe, the language switch, the large set."""

    def axe_violations(self):
        if not self.js('return !!window.axe'):
            with open(os.path.join(bench.NPM_FOLDER, 'node_modules', 'axe-core', 'axe.min.js'), encoding='utf-8') as file:
                self.js(file.read())
        return self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'axe.run(document).then(r => done(r.violations.map(v => v.id + ": " + v.nodes.map(n => n.target.join(" ")).join(", "))),'
            ' e => done(["axe failed: " + e]));')

    def choose_language(self, label):
        Select(self.named_select()).select_by_visible_text(label)
        self.settle()

    def named_select(self):
        return self.named('Language', 'select') if self.js('return document.documentElement.lang') == 'en' \
            else self.named('Язык', 'select')

    def assert_no_violation(self, state):
        """Axe in both languages at both widths, the page left in English at 1280 px."""
        try:
            for width in WIDTHS:
                self.driver.set_window_size(width, 900)
                for label, language in LANGUAGES:
                    self.choose_language(label)
                    self.assertEqual(self.js('return document.documentElement.lang'), language)
                    with self.subTest(state=state, width=width, language=language):
                        self.assertEqual(self.axe_violations(), [])
        finally:
            self.choose_language('English')
            self.driver.set_window_size(1280, 900)

    def refill(self, name, text):
        """Types over a field's text, an empty one too (clear() alone tells the page nothing)."""
        field = self.named(name, 'input')
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(Keys.BACKSPACE, *([text] if text else []))
        self.settle()

    def open_large_set(self):
        self.open_file(table_file(self.folder, 'large.csv', large_set()))
        self.settle()

    def open_measured_curve(self):
        """A measured CSV of Hz and dB: a band of the design's simulated width around its centre."""
        design = json.loads(self.download('Save design (JSON)'))['simulated']
        centre, width = design['centre_kHz'] * 1000, design['bandwidth_Hz']
        points = [centre + width * (i / 50 - 2) for i in range(201)]
        curve = ''.join(f'{hz!r},{-1 - 3 * (2 * (hz - centre) / width) ** 2!r}\n' for hz in points)
        chooser = self.driver.find_element('id', 'measured-file')
        self.js('arguments[0].hidden = false', chooser)
        chooser.send_keys(table_file(self.folder, 'measured.csv', ('Hz,dB\n' + curve).encode()))
        self.js('arguments[0].hidden = true', chooser)
        WebDriverWait(self.driver, 10).until(lambda _: self.driver.find_elements('css selector', 'table#measured'))
        self.settle()



class Access(Page):
    def test_every_state_has_no_axe_violation(self):
        self.assert_no_violation('empty page')
        self.open_large_set()
        self.assert_no_violation('a large set')
        self.type_field('Group size', '4')
        self.assert_no_violation('groups')
        self.type_field('Bandwidth (Hz)', '2400')
        self.named('Meshes', 'table')
        self.assert_no_violation('a design')
        self.named('Parts', 'select').send_keys('E24')
        self.settle()
        self.named('Parts', 'table')
        self.assert_no_violation('parts')
        self.type_field('Tolerance (%)', '2')
        self.type_field('Trials', '100')
        self.named('Run tolerance', 'button').click()
        WebDriverWait(self.driver, 60).until(lambda _: self.driver.find_elements('css selector', 'table#tolerance'))
        self.settle()
        self.assert_no_violation('tolerance results')
        self.open_measured_curve()
        self.assert_no_violation('a measured curve')
        self.type_field('Bandwidth (Hz)', 'wide')
        self.assert_no_violation('an option refused')

    def test_scroll_boxes_are_reached_by_keyboard_and_named(self):
        self.open_large_set()
        self.type_field('Group size', '4')
        self.type_field('Bandwidth (Hz)', '2400')
        boxes = self.driver.find_elements('css selector', '.table-scroll')
        self.assertEqual(sorted(box.accessible_name for box in boxes), ['Couplings', 'Groups', 'Meshes'])
        for box in boxes:
            self.assertEqual(box.get_attribute('tabindex'), '0')
            self.assertEqual(box.aria_role, 'region')


class PatchedPlot(Page):
    def test_the_set_plot_morphed_edit_after_edit_is_the_plot_as_written(self):
        # Edits that move a crystal in and out of groups change how many
        # marks and labels the plot has: the page morphs it in place.
        self.open_large_set()
        self.type_field('Group size', '4')
        for text in ['8862.51', '8862.597', '8863.2', '8862.5']:
            self.box('F1 (kHz) 3').click()
            self.keys(text, Keys.ENTER)
            self.settle()
            self.assertEqual(self.box('F1 (kHz) 3').get_property('value'), text)
            written = self.download('Save set plot')
            shown, fresh = self.js(
                'const s = new XMLSerializer();'
                'return [s.serializeToString(document.querySelector("#set-plot svg")),'
                ' s.serializeToString(new DOMParser().parseFromString(arguments[0], "image/svg+xml").documentElement)]',
                written.decode())
            self.assertEqual(shown, fresh, text)


class PageTerms(Page):
    """What the filter and the option parsers say, in the page's words: the
    command line's own line is kept as the warning's title only where it
    holds numbers, and no option of the command line is ever shown."""

    def shown_warnings(self):
        return [item.text for item in self.driver.find_elements('css selector', '#design-warnings li')]

    def test_warnings_and_option_problems_name_fields(self):
        self.open_file(table_file(self.folder, 'no-c0.csv', large_set(12)))
        self.settle()
        self.type_field('Bandwidth (Hz)', '2400')
        # No C0 column and an empty C0 field; all rows sound, no matching.
        expected = {
            'English': ['The table has no C0 column and the field “C0 (pF)” is empty, so C0 is taken as 0: '
                        'the real filter will come out narrower.'],
            'Русский': ['В таблице нет столбца C0, а поле «C0 (пФ)» пусто, поэтому C0 принята равной 0: '
                        'настоящий фильтр получится уже.'],
        }
        _, stderr = bench.ldfo_calc('filter', '--bandwidth=2400', '--poles=12',
                                    os.path.join(self.folder, 'no-c0.csv'))
        self.assertIn('no --c0', stderr)
        for label, lines in expected.items():
            self.choose_language(label)
            self.assertEqual(self.shown_warnings(), lines)
        self.choose_language('English')
        self.type_field('C0 (pF)', '3.5')
        self.assertEqual(self.shown_warnings(), [])

        problems = [
            ('Bandwidth (Hz)', 'wide', '“Bandwidth (Hz)” takes a frequency in Hz above 0.'),
            ('C0 (pF)', '-1', '“C0 (pF)” takes a capacitance in pF, 0 or more, or is left empty.'),
            ('Termination (Ω)', '0', '“Termination (Ω)” takes a resistance in ohms above 0, or is left empty.'),
            ('Qu', 'high', '“Qu” takes an unloaded Q above 0, or is left empty.'),
        ]
        for field, text, message in problems:
            with self.subTest(field=field):
                before = self.named(field, 'input').get_property('value')
                self.type_field(field, text)
                self.assertEqual(self.driver.find_element('id', 'filter-problem').text, message)
                self.refill(field, before)
        self.type_field('Group size', '1')
        self.assertEqual(self.driver.find_element('id', 'match-problem').text,
                         '“Group size” takes a whole number of crystals, 2 or more.')
        self.choose_language('Русский')
        self.assertEqual(self.driver.find_element('id', 'match-problem').text,
                         '«Размер группы» — целое число кварцев, не меньше 2.')
        self.type_field('Размер группы', '17')
        self.type_field('Полоса (Гц)', '2400')
        self.assertEqual(self.driver.find_element('id', 'filter-problem').text,
                         '«Размер группы» для фильтра — от 2 до 16 кварцев; для типов gaussian, bessel и legendre — '
                         'от 2 до 12; для типа qer — от 4 до 14, по два кварца в крайних звеньях.')

    def test_the_low_q_warning_rounded_with_its_exact_numbers_in_the_title(self):
        motional = ('PART,FS,CM,LM,RM,QU,CO\n'
                    'X1,7027674,1.4946e-14,0.034316,18.39,82396,3.2514e-12\n'
                    'X2,7027590,1.5040e-14,0.034102,16.8,89631,3.3120e-12\n'
                    'X3,7027712,1.4857e-14,0.034521,21.05,72414,3.2871e-12\n'
                    'X6,7027688,1.4957e-14,0.03429,15.73,96257,3.2650e-12\n'
                    'X8,7027702,1.4904e-14,0.034412,18.07,84090,3.3342e-12\n').encode()
        path = table_file(self.folder, 'motional.csv', motional)
        self.open_file(path)
        self.settle()
        self.type_field('Group size', '4')
        self.type_field('Bandwidth (Hz)', '500')
        _, stderr = bench.ldfo_calc('filter', '--poles=4', '--bandwidth=500', path)
        line = stderr.strip().removeprefix('ldfo-calc filter: ')
        rounding, loss = (part.split(' dB')[0] for part in (line.split('up to ')[1], line.split('least loss of ')[1]))
        item = self.driver.find_element('css selector', '#design-warnings li')
        self.assertEqual(item.text, "The crystals' Q is too low for this shape: in the middle of the band the response "
                         f'lies up to {float(rounding):.2f} dB below the lossless one, at a least loss of '
                         f'{float(loss):.2f} dB. A wider band, fewer poles or crystals of higher Q would help.')
        title = item.get_attribute('title')
        self.assertIn(f'up to {rounding} dB', title)
        self.assertIn(f'least loss of {loss} dB', title)


def tearDownModule():
    bench.quit_shared()


if __name__ == '__main__':
    bench.install_axe()
    unittest.main()
