"""The workbench's sweeps in a real headless chromium: "Open sweeps…" and a
drop of many files, their saved table against `ldfo-calc sweep` byte for
byte, the fixture fields as the command's options, a file that fails, and
one crystal's fit.
    /usr/bin/python3 workbench_sweep_test.py PATH/TO/workbench.html PATH/TO/ldfo-calc NPM_FOLDER"""
import csv
import io
import os
import shutil
import subprocess
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import workbench_test as base
from workbench_test import WorkbenchTest, ldfo_calc, table_file

# Real exports of one crystal, of each kind the readers take.
EXPORTS = os.path.join(base.HERE, '..', 'instrument', 'files')
SWEEPS = ['crystal-ma.s2p', 'crystal-v2.s2p', 'crystal-8col.csv', 'crystal-ri.s1p']
BROKEN = b'# Hz S DB R 50\n9999000 -30 0 -12.5 40 -12.5 40 -30 0\n10000000 -30 0 x 41 -3 41 -30 0\n'


class Sweeps(WorkbenchTest):
    names = {'open': 'Open sweeps…', 'r0': 'Fixture R0 (Ω)', 'through': 'Through loss (dB)',
             'stray': 'Stray (pF)', 'ppm': 'Frequency error (ppm)', 'fit': 'Fit of the crystal',
             'save_fit': 'Save fit plot', 'group_size': 'Group size',
             'fitted': '5 sweeps fitted; 1 failed: its row says why.',
             'not_kept': 'The sweeps\' files are too large to keep in this browser'}

    def setUp(self):
        super().setUp()
        # In one folder, as the command is run there: a note names the
        # file as it was given, and the page gives its name alone.
        self.sweeps = os.path.join(self.folder, 'sweeps')
        os.mkdir(self.sweeps)
        for name in SWEEPS:
            shutil.copy(os.path.join(EXPORTS, name), self.sweeps)
        self.paths = [os.path.join(self.sweeps, name) for name in SWEEPS]
        self.paths.append(table_file(self.sweeps, 'broken.s2p', BROKEN))

    def command(self, *arguments):
        done = subprocess.run([base.LDFO_CALC, 'sweep', *arguments], cwd=self.sweeps, capture_output=True)
        return done.stdout, done.stderr.decode()

    def open_sweeps(self, paths):
        chooser = self.driver.find_element('id', 'sweep-files')
        self.js('arguments[0].hidden = false', chooser)
        chooser.send_keys('\n'.join(paths))
        self.js('arguments[0].hidden = true', chooser)
        names = [os.path.basename(path) for path in paths]
        shown = names[0] if len(names) == 1 else f'{names[0]} … {names[-1]}'
        WebDriverWait(self.driver, 30).until(lambda _: shown in self.driver.find_element('id', 'set-name').text)
        self.settle()

    def status(self):
        return self.driver.find_element('id', 'sweep-status').text

    def sweep(self, *options, paths=None):
        """What `ldfo-calc sweep` writes for the files, with the page's mark."""
        names = [os.path.basename(path) for path in (paths or self.paths)]
        return self.command(f'--separator={self.decimal}', *options, *names)[0]

    def test_open_sweeps_saves_what_ldfo_calc_sweep_writes(self):
        self.named(self.names['open'], 'button')
        self.open_sweeps(self.paths)
        self.assertEqual(self.download(self.save, 'sweeps.csv'), self.sweep())
        # Every file has its row, in the order given; the one that fails has
        # the command's note, and the page counts it.
        self.assertEqual([self.box(f'id {n}').get_property('value') for n in range(1, 6)],
                         ['crystal-ma', 'crystal-v2', 'crystal-8col', 'crystal-ri', 'broken'])
        rows = list(csv.reader(io.StringIO(self.sweep().decode()), delimiter=';' if self.decimal == ',' else ','))
        self.assertIn('broken.s2p: line 3:', rows[5][-1])
        self.assertEqual(self.box('note 5').get_property('value'), rows[5][-1])
        self.assertIn(self.names['fitted'], self.status())
        # The set is read as any opened table: matched like one.
        self.type_field(self.names['group_size'], '2')
        self.assertEqual(len(self.driver.find_elements('css selector', '#groups tbody tr')), 2)

    def test_a_fixture_field_refits_as_the_commands_option_does(self):
        self.open_sweeps(self.paths[:3])
        before = self.box('Lm_mH 1').get_property('value')
        given = []
        for field, option, text in [('stray', '--stray', '0.5'), ('ppm', '--ppm', '-2.5'),
                                    ('r0', '--r0', '12.5'), ('through', '--through-loss', '0.3')]:
            with self.subTest(option=option):
                self.type_field(self.names[field], self.mark(text))
                given.append(f'{option}={self.mark(text)}')
                self.assertEqual(self.download(self.save, 'sweeps.csv'), self.sweep(*given, paths=self.paths[:3]))
        self.assertNotEqual(self.box('Lm_mH 1').get_property('value'), before)
        # A text the command refuses: its message by the field, the set as
        # it was, and nothing saved for a fixture the fields do not say.
        shown = self.download(self.save, 'sweeps.csv')
        self.type_field(self.names['r0'], '-1')
        _, message = self.command('--r0=-1', SWEEPS[0])
        self.assertIn(self.driver.find_element('id', 'fixture-problem').text, message)
        self.assertEqual(self.named(self.names['r0'], 'input').get_attribute('aria-invalid'), 'true')
        self.named(self.save, 'button').click()
        WebDriverWait(self.driver, 10).until(lambda _: '--r0' in self.alert())
        self.type_field(self.names['r0'], self.mark('12.5'))
        self.assertEqual(self.download(self.save, 'sweeps.csv'), shown)

    def test_a_click_on_a_row_shows_its_fit(self):
        self.open_sweeps(self.paths)
        self.assertFalse(self.driver.find_element('id', 'sweep-fit-figure').is_displayed())
        self.box('id 2').click()
        self.settle()
        figure = self.named(self.names['fit'], 'figure')
        self.assertTrue(figure.is_displayed())
        self.assertIn('crystal-v2', figure.text)
        plot = os.path.join(self.folder, 'one.svg')
        self.command('--plot=' + plot, SWEEPS[1])
        with open(plot, 'rb') as file:
            one = file.read()
        self.assertEqual(self.js('return document.getElementById("sweep-fit").svgText').encode(), one)
        self.assertEqual(self.download(self.names['save_fit'], 'crystal-v2-fit.svg'), one)
        # The failed file shows its panel with the reason.
        self.box('id 5').click()
        self.settle()
        self.assertIn('broken', figure.text)
        # A fixture field changes the fit shown as it changes the table.
        self.box('id 2').click()
        self.type_field(self.names['stray'], self.mark('1'))
        self.command(f'--stray={self.mark("1")}', '--plot=' + plot, SWEEPS[1])
        with open(plot, 'rb') as file:
            self.assertEqual(self.js('return document.getElementById("sweep-fit").svgText').encode(), file.read())

    def test_a_drop_of_many_files_opens_them_as_sweeps(self):
        contents = []
        for path in self.paths[:2]:
            with open(path, 'rb') as file:
                contents.append(file.read().decode())
        self.js('''const data = new DataTransfer();
                   arguments[0].forEach((text, i) => data.items.add(new File([text], arguments[1][i])));
                   document.body.dispatchEvent(new DragEvent("drop", {dataTransfer: data, bubbles: true, cancelable: true}));''',
                contents, SWEEPS[:2])
        WebDriverWait(self.driver, 30).until(lambda _: self.status() != '')
        self.settle()
        self.assertEqual(self.download(self.save, 'sweeps.csv'), self.sweep(paths=self.paths[:2]))

    def test_a_reload_keeps_small_files_and_says_when_they_are_gone(self):
        self.open_sweeps(self.paths[:2])
        self.driver.refresh()
        self.settle()
        self.assertEqual(self.box('id 2').get_property('value'), 'crystal-v2')
        self.type_field(self.names['stray'], self.mark('0.5'))
        self.assertEqual(self.download(self.save, 'sweeps.csv'),
                         self.sweep(f'--stray={self.mark("0.5")}', paths=self.paths[:2]))
        # Without the files (too large to keep) the set stays and the page
        # says that the sweeps must be opened again to refit.
        self.js('localStorage.removeItem("ldfo-workbench-sweeps")')
        self.driver.refresh()
        self.settle()
        saved = self.download(self.save, 'sweeps.csv')
        self.assertEqual(saved, self.sweep(f'--stray={self.mark("0.5")}', paths=self.paths[:2]))
        self.type_field(self.names['stray'], self.mark('0.7'))
        self.assertIn(self.names['not_kept'], self.status())
        self.assertEqual(self.box('id 1').get_property('value'), 'crystal-ma')

    def test_an_edited_set_saves_as_any_set(self):
        self.open_sweeps(self.paths[:2])
        self.box('id 1').click()
        self.keys('X1\n')
        self.settle()
        edited = self.sweep(paths=self.paths[:2]).replace(b'\ncrystal-ma', b'\nX1', 1)
        expected, _ = ldfo_calc('set', f'--separator={self.decimal}', *base.JIG, f'--Cs={self.mark("6.3")}',
                                input_bytes=edited)
        self.assertEqual(self.download(self.save, 'crystals-results.csv'), expected)

    def test_axe_finds_no_violation(self):
        self.open_sweeps(self.paths)
        self.box('id 1').click()
        self.settle()
        axe = os.path.join(base.NPM_FOLDER, 'node_modules', 'axe-core', 'axe.min.js')
        with open(axe, encoding='utf-8') as file:
            self.js(file.read())
        violations = self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'axe.run(document).then(r => done(r.violations.map(v => v.id + ": " + v.nodes.map(n => n.target.join(" ")).join(", "))),'
            ' e => done(["axe failed: " + e]));')
        self.assertEqual(violations, [])


class SweepsInRussian(Sweeps):
    language = 'ru-RU'
    decimal = ','
    save = 'Сохранить…'
    names = {'open': 'Открыть развёртки…', 'r0': 'R0 оснастки (Ом)', 'through': 'Затухание перемычки (дБ)',
             'stray': 'Паразитная ёмкость (пФ)', 'ppm': 'Погрешность частоты (ppm)', 'fit': 'Подгонка кварца',
             'save_fit': 'Сохранить график подгонки', 'group_size': 'Размер группы',
             'fitted': 'Развёрток подогнано: 5; не удалось: 1, причина — в её строке.',
             'not_kept': 'Файлы развёрток слишком велики'}

    # The rest is the same in either language.
    test_a_drop_of_many_files_opens_them_as_sweeps = None
    test_a_reload_keeps_small_files_and_says_when_they_are_gone = None
    test_an_edited_set_saves_as_any_set = None
    test_axe_finds_no_violation = None


def tearDownModule():
    base.quit_shared()


if __name__ == '__main__':
    base.install_axe()
    unittest.main()
