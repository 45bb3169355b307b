"""The workbench's filter on the bench, in a real headless chromium, through
the controls' accessible names: the parts, the tolerance run and a measured
file, each saved byte for byte as `ldfo-calc filter` writes it (JSON and
plot), and a tolerance run that an edit cancels.
    /usr/bin/python3 workbench_bench_test.py PATH/TO/workbench.html PATH/TO/ldfo-calc NPM_FOLDER PATH/TO/filter_simulated_s2p"""
import os
import subprocess
import sys
import time
import unittest

if len(sys.argv) < 5 and __name__ == '__main__':
    sys.exit(__doc__)
SIMULATED_S2P = os.path.abspath(sys.argv.pop(4)) if len(sys.argv) > 4 else ''

from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

import workbench_test  # noqa: E402
from workbench_test import CRYSTALS_C0, LDFO_CALC, WorkbenchTest, install_axe, quit_shared  # noqa: E402

# The README's ladder of six from the twelve crystals, its options as the
# page's fields and as ldfo-calc's.
LADDER_FIELDS = [('Group size', '6'), ('Bandwidth (Hz)', '2400'), ('Qu', '150000')]
LADDER_OPTIONS = ['--separator=.', '--bandwidth=2400', '--poles=6', '--qu=150000']


def tearDownModule():
    quit_shared()


def ldfo_filter(folder, *options):
    """ldfo-calc filter on twelve.csv in the folder: its JSON and its plot."""
    done = subprocess.run([LDFO_CALC, 'filter', '--json', *options, '--plot=expected.svg', 'twelve.csv'],
                          cwd=folder, capture_output=True, check=True)
    with open(os.path.join(folder, 'expected.svg'), 'rb') as file:
        return done.stdout, file.read()


class Bench(WorkbenchTest):
    open_twelve = workbench_test.MatchingAndFilter.open_twelve

    def design(self, *fields):
        self.open_twelve()
        for name, text in list(LADDER_FIELDS) + list(fields):
            self.type_field(name, text)

    def choose(self, name, option):
        self.named(name, 'select').send_keys(option)
        self.settle()

    def assert_saved_as(self, *options):
        expected_json, expected_plot = ldfo_filter(self.folder, *LADDER_OPTIONS, *options)
        self.assertEqual(self.download('Save design (JSON)'), expected_json)
        self.assertEqual(self.download('Save response plot'), expected_plot)
        return expected_json

    def assert_netlist_as(self, *options):
        subprocess.run([LDFO_CALC, 'filter', *LADDER_OPTIONS, *options, '--spice=expected.cir', 'twelve.csv'],
                       cwd=self.folder, capture_output=True, check=True)
        with open(os.path.join(self.folder, 'expected.cir'), 'rb') as file:
            self.assertEqual(self.download('Save netlist'), file.read())

    def column(self, table, index):
        rows = self.named(table, 'table').find_elements('css selector', 'tbody tr')
        return [row.find_elements('css selector', 'td, th')[index].text for row in rows]

    def shown(self, css):
        found = self.driver.find_elements('css selector', css)
        return found and found[0].is_displayed()

    def run_tolerance(self):
        self.named('Run tolerance', 'button').click()
        WebDriverWait(self.driver, 60).until(lambda _: self.driver.find_elements('css selector', 'table#tolerance'))
        self.settle()


class Parts(Bench):
    def test_parts_are_ldfo_calc_filter_parts(self):
        self.design()
        self.named('Fit', 'input').click()
        # Pairs wait for a series, as --parallel waits for --parts.
        self.assertFalse(self.named('Pairs in parallel', 'input').is_enabled())
        self.choose('Parts', 'E24')
        self.named('Pairs in parallel', 'input').click()
        self.settle()
        expected = self.assert_saved_as('--fit', '--parts=E24', '--parallel')
        self.assert_netlist_as('--fit', '--parts=E24', '--parallel')
        self.assertIn(b'"parts": {"series": "E24", "parallel": true', expected)
        self.assertEqual(self.column('Parts', 0),
                         ['CK1-2', 'CK2-3', 'CK3-4', 'CK4-5', 'CK5-6', 'Ct1', 'Ct2', 'Ct3', 'Ct4', 'Ct6'])
        self.assertEqual(self.column('Parts', 2)[0], '100 + 4.7')
        self.assertEqual(self.column('Parts', 2)[6], 'short (a wire)')
        self.assertEqual(self.column('As built beside ideal', 0)[-1], 'group delay, variation')
        # The design's figures carry its group delay.
        figures = [dt.text for dt in self.driver.find_elements('css selector', '#design-body dl dt')]
        self.assertIn('Simulated: group delay, variation', figures)
        # No series: the ideal values, and neither table.
        self.choose('Parts', 'none')
        self.assertFalse(self.driver.find_elements('css selector', 'table#parts, table#as-built'))
        self.assert_saved_as('--fit')
        # The choice outlives a reload.
        self.choose('Parts', 'E96')
        self.driver.refresh()
        self.settle()
        self.assertEqual(self.named('Parts', 'select').get_property('value'), 'E96')
        self.assertTrue(self.named('Pairs in parallel', 'input').is_selected())
        self.assert_saved_as('--fit', '--parts=E96', '--parallel')


class Tolerance(Bench):
    def tolerance_fields(self, trials):
        for name, text in [('Tolerance (%)', '2'), ('Fo error (Hz)', '1'), ('Trials', trials), ('Seed', '7')]:
            self.type_field(name, text)

    def test_tolerance_is_ldfo_calc_filter_tolerance(self):
        self.design()
        self.choose('Parts', 'E24')
        self.tolerance_fields('150')
        self.type_field('Accept ripple (dB)', '0.3')
        self.run_tolerance()
        options = ['--parts=E24', '--tolerance=2', '--fo-error=1', '--trials=150', '--seed=7', '--accept-ripple=0.3']
        expected = self.assert_saved_as(*options)
        self.assertIn(b'"tolerance": {"trials": 150, "seed": 7', expected)
        self.assertEqual(self.column('Tolerance', 0), ['bandwidth', 'centre', 'ripple', 'least insertion loss'])
        yield_row = self.named('Tolerance', 'table').find_element('css selector', 'tfoot td').text
        self.assertRegex(yield_row, r'of 150 trials\): bandwidth within ±5 % of 2400 Hz and ripple at most 0\.3 dB')
        self.assertEqual(len(self.column('Effects of a capacitor 1 % larger, largest first', 0)), 9)
        # Fields the command refuses are refused with its message, and run nothing.
        self.type_field('Trials', '0')
        self.assertIn('--trials takes a whole number', self.driver.find_element('id', 'tolerance-problem').text)
        self.assertFalse(self.driver.find_elements('css selector', 'table#tolerance'))
        # The fields outlive a reload; results are run again.
        self.type_field('Trials', '150')
        self.driver.refresh()
        self.settle()
        self.assertEqual(self.named('Fo error (Hz)', 'input').get_property('value'), '1')
        self.assertEqual(self.named('Accept ripple (dB)', 'input').get_property('value'), '0.3')
        self.run_tolerance()
        self.assertEqual(self.download('Save design (JSON)'), expected)

    def test_an_edit_cancels_a_run_and_clears_its_results(self):
        self.design()
        # A long run, cancelled by an edit of the design while it runs.
        self.tolerance_fields('1000000')
        self.named('Run tolerance', 'button').click()
        WebDriverWait(self.driver, 30).until(lambda _: self.js(
            'const bar = document.getElementById("tolerance-progress"); return !bar.hidden && bar.value > 0'))
        self.assertTrue(self.named('Cancel', 'button').is_displayed())
        self.type_field('Qu', '120000')
        WebDriverWait(self.driver, 10).until(lambda _: not self.shown('#tolerance-progress'))
        self.assertIn('run the tolerance again', self.driver.find_element('id', 'tolerance-note').text)
        # Cancel stops a run as well.
        self.named('Run tolerance', 'button').click()
        WebDriverWait(self.driver, 30).until(lambda _: self.shown('#tolerance-progress'))
        self.named('Cancel', 'button').click()
        self.assertFalse(self.shown('#tolerance-progress'))
        # A finished run's results go with an edit of the design; an edit
        # elsewhere (a row outside the group) keeps them.
        self.type_field('Trials', '40')
        self.run_tolerance()
        self.assertIn(b'"tolerance"', self.download('Save design (JSON)'))
        self.type_field('Qu', '150000')
        WebDriverWait(self.driver, 10).until(lambda _: not self.driver.find_elements('css selector', 'table#tolerance'))
        time.sleep(1)   # nothing stale comes back later
        self.assertFalse(self.driver.find_elements('css selector', 'table#tolerance'))
        self.assert_saved_as()


class Measured(Bench):
    def measured_file(self, termination):
        """The design's own simulation with its parts a little off, as an analyser saves it."""
        comma_table = os.path.join(self.folder, 'twelve-comma.csv')
        with open(comma_table, 'w', encoding='utf-8') as file:
            file.write('id;F1 (kHz);F2 (kHz);C0 (pF)\n' + ''.join(
                ';'.join(cell.replace('.', ',') for cell in row) + '\n' for row in CRYSTALS_C0))
        path = os.path.join(self.folder, 'measured.s2p')
        with open(path, 'wb') as file:
            subprocess.run([SIMULATED_S2P, comma_table, '2400', '6', termination, '150000', '2', '5'],
                           stdout=file, check=True)
        return path

    def open_measured(self, path):
        chooser = self.driver.find_element('id', 'measured-file')
        self.js('arguments[0].hidden = false', chooser)
        chooser.send_keys(path)
        self.js('arguments[0].hidden = true', chooser)
        WebDriverWait(self.driver, 10).until(lambda _: self.driver.find_elements('css selector', 'table#measured'))
        self.settle()

    def test_a_measured_file_is_ldfo_calc_filter_measured(self):
        path = self.measured_file('600')
        self.design(('Termination (Ω)', '600'))
        self.choose('Parts', 'E24')
        self.named('Pairs in parallel', 'input').click()
        self.settle()
        self.open_measured(path)
        options = ['--termination=600', '--parts=E24', '--parallel', '--measured=measured.s2p']
        expected = self.assert_saved_as(*options)
        self.assertIn(b'"measured": {"file": "measured.s2p", "reference_ohm": 600', expected)
        self.assertEqual(self.column('Measured', 0), ['bandwidth', 'centre', 'ripple', 'least insertion loss'])
        self.assertEqual(self.named('Measured', 'table').find_elements('css selector', 'th')[2].text, 'as built')
        self.assertFalse(self.shown('#measured-warning'))
        # Against another termination the file's reference is warned about.
        self.type_field('Termination (Ω)', '800')
        warning = self.driver.find_element('id', 'measured-warning').text
        self.assertIn('measured.s2p was measured against 600 ohm', warning)
        expected = self.assert_saved_as('--termination=800', '--parts=E24', '--parallel', '--measured=measured.s2p')
        self.assertIn(warning.encode(), expected)
        # The file outlives a reload.
        self.driver.refresh()
        self.settle()
        self.assertTrue(self.driver.find_elements('css selector', 'table#measured'))
        self.assertEqual(self.download('Save design (JSON)'), expected)

    def test_a_file_dropped_on_the_plot_is_the_measured_response(self):
        path = self.measured_file('600')
        self.design(('Termination (Ω)', '600'))
        with open(path, 'rb') as file:
            data = list(file.read())
        self.js('''const transfer = new DataTransfer();
                   transfer.items.add(new File([new Uint8Array(arguments[0])], "measured.s2p"));
                   const figure = document.getElementById("response-plot-figure");
                   figure.dispatchEvent(new DragEvent("dragover", { dataTransfer: transfer, bubbles: true, cancelable: true }));
                   figure.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));''', data)
        WebDriverWait(self.driver, 10).until(lambda _: self.driver.find_elements('css selector', 'table#measured'))
        self.settle()
        # The set stays the one opened: the file went to the plot alone.
        self.assertIn('twelve.csv', self.driver.find_element('id', 'set-name').text)
        self.assertEqual(self.named('Measured', 'table').find_elements('css selector', 'th')[2].text, 'simulated')
        self.assert_saved_as('--termination=600', '--measured=measured.s2p')
        # A file that cannot be read is named with its line; the design stays.
        self.named('Remove measured response', 'button').click()
        self.settle()
        self.assertFalse(self.driver.find_elements('css selector', 'table#measured'))
        broken = os.path.join(self.folder, 'broken.s2p')
        with open(broken, 'w') as file:
            file.write('# MHz S DB R 50\n8.86 0 0 x\n')
        chooser = self.driver.find_element('id', 'measured-file')
        self.js('arguments[0].hidden = false', chooser)
        chooser.send_keys(broken)
        self.js('arguments[0].hidden = true', chooser)
        WebDriverWait(self.driver, 10).until(lambda _: self.driver.find_element('id', 'measured-problem').text)
        self.assertTrue(self.driver.find_element('id', 'measured-problem').text.startswith('broken.s2p: line 2: '))
        self.named('Meshes', 'table')
        self.assert_saved_as('--termination=600')


if __name__ == '__main__':
    install_axe()
    unittest.main()
