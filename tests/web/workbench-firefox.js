// The workbench's main path in Firefox: a table opened, matched, a ladder
// designed with the parts to buy, the set and the design saved, each saved file byte for byte
// what ldfo-calc writes. Debian's firefox-esr runs the page from disk
// headless, driven over WebDriver BiDi; no browser is downloaded.
//   node workbench-firefox.js WORKBENCH_HTML LDFO_CALC NPM_FOLDER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const [pagePath, ldfoCalc, npmFolder] = process.argv.slice(2).map((given) => path.resolve(given));
if (!npmFolder) {
  console.error('usage: node workbench-firefox.js WORKBENCH_HTML LDFO_CALC NPM_FOLDER');
  process.exit(2);
}
const puppeteer = require(path.join(npmFolder, 'node_modules', 'puppeteer-core'));

// Twelve crystals with their holder capacitances, as measured.
const CRYSTALS = [
  ['Q1', '8862.517', '8865.955', '3.71'], ['Q2', '8862.558', '8866.101', '3.44'],
  ['Q3', '8862.554', '8866.040', '3.74'], ['Q4', '8862.577', '8866.046', '3.43'],
  ['Q5', '8862.508', '8865.970', '3.80'], ['Q6', '8862.525', '8866.046', '3.47'],
  ['Q7', '8862.595', '8866.028', '3.79'], ['Q8', '8862.582', '8866.193', '3.75'],
  ['Q9', '8862.637', '8866.182', '3.45'], ['Q10', '8862.579', '8866.144', '3.75'],
  ['Q11', '8862.476', '8866.014', '3.52'], ['Q12', '8862.482', '8865.979', '3.37'],
];
const JIG = ['--C1=22', '--C2=820', '--C3=330', '--Cs=6.3'];

function ldfo(args) {
  const done = spawnSync(ldfoCalc, args);
  if (done.error)
    throw done.error;
  return done.stdout;
}

async function settle(page) {
  await page.waitForFunction(() => !!(window.workbench && window.workbench.settled()), { timeout: 30000 });
}

// The control whose accessible name is `name`: its label's text, as the
// Chromium tests find it.
async function field(page, name) {
  const handle = await page.evaluateHandle((wanted) => {
    for (const label of document.querySelectorAll('label')) {
      const control = label.querySelector('input, select');
      const text = label.querySelector('span');
      if (control && text && text.textContent.trim() === wanted)
        return control;
    }
    return [...document.querySelectorAll('button')].find((button) => button.textContent.trim() === wanted) || null;
  }, name);
  const element = handle.asElement();
  if (!element)
    throw new Error(`no control named ${name}`);
  return element;
}

async function type(page, name, text) {
  const input = await field(page, name);
  await input.click({ clickCount: 3 });
  await input.type(text);
  await settle(page);
}

// Clicks a download button and returns the file's bytes once it is written.
async function download(page, folder, button) {
  for (const name of fs.readdirSync(folder))
    fs.rmSync(path.join(folder, name));
  await settle(page);
  await (await field(page, button)).click();
  const deadline = Date.now() + 20000;
  for (;;) {
    const names = fs.readdirSync(folder).filter((name) => !name.endsWith('.part'));
    if (names.length === 1 && fs.statSync(path.join(folder, names[0])).size > 0)
      return fs.readFileSync(path.join(folder, names[0]));
    if (Date.now() > deadline)
      throw new Error(`${button}: nothing was downloaded (${fs.readdirSync(folder)})`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ldfo-firefox-'));
  const downloads = path.join(folder, 'downloads');
  fs.mkdirSync(downloads);
  const table = path.join(folder, 'twelve.csv');
  fs.writeFileSync(table, 'id,F1 (kHz),F2 (kHz),C0 (pF)\n' + CRYSTALS.map((row) => row.join(',') + '\n').join(''));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    protocol: 'webDriverBiDi',
    userDataDir: path.join(folder, 'profile'),
    env: Object.assign({}, process.env, { MOZ_CRASHREPORTER_DISABLE: '1' }),
    extraPrefsFirefox: {
      'intl.accept_languages': 'en-US',
      'intl.locale.requested': 'en-US',
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.start_downloads_in_tmp_dir': false,
      'browser.download.manager.showWhenStarting': false,
      'browser.helperApps.neverAsk.saveToDisk': 'text/csv,application/json,text/plain,image/svg+xml,application/octet-stream',
    },
  });
  const problems = [];
  const expect = (ok, what) => {
    if (!ok)
      problems.push(what);
  };
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto('file://' + path.resolve(pagePath));
    await settle(page);
    // Open.
    const chooser = await page.$('#file');
    await chooser.uploadFile(table);
    await page.waitForFunction(() => document.getElementById('set-name').textContent.includes('twelve.csv'), { timeout: 20000 });
    await settle(page);
    // Match.
    await type(page, 'Group size', '4');
    const groups = await page.$$eval('#groups tbody tr', (rows) => rows.map((row) => row.lastElementChild.textContent));
    const expectedGroups = ldfo(['set', '--separator=.', '--groups', '--match=4', table]).toString()
      .trim().split('\n').slice(1).map((line) => line.split(',').pop());
    expect(JSON.stringify(groups) === JSON.stringify(expectedGroups), `groups ${groups}, ldfo-calc ${expectedGroups}`);
    // Design.
    await type(page, 'Bandwidth (Hz)', '2400');
    await type(page, 'Qu', '150000');
    // With the parts to buy.
    await (await field(page, 'Parts')).select('E24');
    await settle(page);
    // Save.
    const saved = await download(page, downloads, 'Save…');
    const set = ldfo(['set', '--separator=.', ...JIG, '--match=4', table]);
    expect(saved.equals(set), `the saved set differs from ldfo-calc set:\n${saved}\n---\n${set}`);
    const design = await download(page, downloads, 'Save design (JSON)');
    const json = ldfo(['filter', '--separator=.', '--bandwidth=2400', '--poles=4', '--qu=150000', '--parts=E24', '--json', table]);
    expect(design.equals(json), `the saved design differs from ldfo-calc filter --json:\n${design}\n---\n${json}`);
    const netlist = await download(page, downloads, 'Save netlist');
    const spice = path.join(folder, 'filter.cir');
    ldfo(['filter', '--separator=.', '--bandwidth=2400', '--poles=4', '--qu=150000', '--parts=E24', `--spice=${spice}`, table]);
    expect(netlist.equals(fs.readFileSync(spice)), 'the saved netlist differs from ldfo-calc filter --spice');
  } finally {
    await browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
  for (const problem of problems)
    console.error(problem);
  console.log(problems.length === 0 ? 'Firefox: the main path gives what ldfo-calc gives' : `${problems.length} problems`);
  process.exit(problems.length === 0 ? 0 : 1);
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
