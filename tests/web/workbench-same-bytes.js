// The workbench's module, exactly as workbench.html carries it, against
// ldfo-calc: opening a table gives the reader's cells or its one-line
// message, and computing the page's model gives byte for byte what
// `ldfo-calc set` (the table, --groups, --plot) and `ldfo-calc filter`
// (--json, --spice, --plot, its warnings and messages) write for the same
// table with the same options.
//   node workbench-same-bytes.js WORKBENCH_HTML LDFO_CALC
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');

const [pagePath, ldfoCalc] = process.argv.slice(2);

async function startModule(page) {
  const packed = (id) => {
    const found = new RegExp(`<script type="application/octet-stream" id="${id}"[^>]*>([^<]*)</script>`).exec(page);
    if (!found)
      throw new Error(`${pagePath} carries no ${id}`);
    return zlib.gunzipSync(Buffer.from(found[1], 'base64'));
  };
  const holder = { exports: {} };
  new Function('require', 'module', 'exports', '__dirname', '__filename', packed('engine-module').toString())(
    require, holder, holder.exports, path.dirname(pagePath), pagePath);
  const module = await holder.exports({ wasmBinary: packed('engine-wasm') });
  // The page unpacks the rows as they arrive from the worker (engine.js).
  const source = (file) => fs.readFileSync(path.join(__dirname, '../../web', file), 'utf8');
  const engine = new Function(`${source('PackedModule.js')}\n${source('workbench/engine.js')}\nreturn WorkbenchEngine;`)();
  const compute = module.compute;
  module.compute = (model) => {
    const result = compute(model);
    if (result.rows && !Array.isArray(result.rows))
      result.rows = engine.unpackRows(result.rows);
    return result;
  };
  return module;
}

// Code page 1251 for the Cyrillic letters the tables use.
function cp1251(text) {
  return Buffer.from([...text].map((c) => {
    const code = c.codePointAt(0);
    if (code < 0x80) return code;
    if (code >= 0x410 && code <= 0x44F) return code - 0x410 + 0xC0;
    if (code === 0x451) return 0xB8;
    if (code === 0x401) return 0xA8;
    throw new Error(`no 1251 byte for ${c}`);
  }));
}

const readmeSet = 'id;F1 (kHz);F2 (kHz)\nQ1;8862,531;8866,043\nQ2;8862,601;8866,090\nQ3;8862,540;8866,050\n'
  + 'Q4;8866,043;8862,531\nQ5;8862,560;8866,075\nQ6;8862,610;8866,125\n';
const readmeC0 = 'id;F1 (kHz);F2 (kHz);C0 (pF)\nQ1;8862,517;8865,955;3,71\nQ2;8862,558;8866,101;3,44\n'
  + 'Q3;8862,554;8866,040;3,74\nQ4;8862,577;8866,046;3,43\nQ5;8862,508;8865,970;3,80\nQ6;8862,525;8866,046;3,47\n'
  + 'Q7;8862,595;8866,028;3,79\nQ8;8862,582;8866,193;3,75\nQ9;8862,637;8866,182;3,45\nQ10;8862,579;8866,144;3,75\n'
  + 'Q11;8862,476;8866,014;3,52\nQ12;8862,482;8865,979;3,37\n';
const defaultJig = { C1: '22', C2: '820', C3: '330', Cs: '6,3' };

// Each table with the page's options: the separator (the browser's decimal
// symbol), the jig, the matching and the filter.
const cases = [
  { name: 'crystals.csv, matching', bytes: Buffer.from(readmeSet), separator: ',',
    match: { size: '2', ldTolerance: '', maxSpread: '' } },
  { name: 'crystals.csv, no matching, a filter of every sound crystal', bytes: Buffer.from(readmeSet), separator: ',',
    match: { size: '', ldTolerance: '', maxSpread: '' },
    filter: { group: '', type: 'butterworth', bandwidth: '2000', ripple: '0,5', qu: '', termination: '', fit: false, c0: '' } },
  { name: 'crystals.csv, Ld tolerance and spread', bytes: Buffer.from(readmeSet), separator: ',',
    match: { size: '2', ldTolerance: '0,5', maxSpread: '8' } },
  { name: 'crystals-c0.csv, the README filter', bytes: Buffer.from(readmeC0), separator: ',',
    match: { size: '6', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'chebyshev', bandwidth: '2400', ripple: '', qu: '150000', termination: '', fit: true, c0: '' } },
  { name: 'crystals-c0.csv, group 2 with a termination', bytes: Buffer.from(readmeC0), separator: ',',
    match: { size: '5', ldTolerance: '3', maxSpread: '' },
    filter: { group: '2', type: 'chebyshev', bandwidth: '1800', ripple: '0,2', qu: '', termination: '500', fit: false, c0: '' } },
  { name: 'crystals-c0.csv, the README filter matched to 50 ohm', bytes: Buffer.from(readmeC0), separator: ',',
    match: { size: '6', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'chebyshev', bandwidth: '2400', ripple: '', qu: '150000', termination: '', fit: true, c0: '', system: '50' } },
  { name: 'crystals-c0.csv, a group that is not there', bytes: Buffer.from(readmeC0), separator: ',',
    match: { size: '6', ldTolerance: '', maxSpread: '' },
    filter: { group: '3', type: 'cohn', bandwidth: '2400', ripple: '', qu: '', termination: '', fit: false, c0: '' } },
  { name: 'crystals-c0.csv, a QER of six poles from a group of eight', bytes: Buffer.from(readmeC0), separator: ',',
    match: { size: '8', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'qer', bandwidth: '2400', ripple: '', qu: '150000', termination: '', fit: true, c0: '' } },
  { name: 'crystals-c0.csv, a QER group too small', bytes: Buffer.from(readmeC0), separator: ',',
    match: { size: '3', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'qer', bandwidth: '2400', ripple: '', qu: '', termination: '', fit: false, c0: '' } },
  { name: 'code page 1251', separator: ',',
    bytes: cp1251('id;F1 (кГц);F2 (кГц);Примечание\nКв1;8862,531;8866,043;первый\nКв2;8862,601;8866,090;ё\n'
      + 'Кв3;8862,540;8866,050;\nКв4;8862,610;8866,125;Ёлка\n'),
    match: { size: '2', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'chebyshev', bandwidth: '2400', ripple: '', qu: '', termination: '', fit: false, c0: '3,5' } },
  { name: 'byte-order mark, CRLF, a jig column, a failed and a ragged row', separator: ',',
    bytes: Buffer.from('\uFEFFid;F1 (kHz);F2 (kHz);C1 (pF)\r\nQ1;8862,531;8866,043;22\r\nQ2;8862,601;8866,090;21,5\r\n'
      + 'Q3;abc;8866,050;22\r\nQ4;8862,610;8866,125\r\n"Q;5";8862,560;8866,075;\r\nQ6;8862,540;8866,050;22,2\r\n'),
    jig: { C1: '1', C2: '800', C3: '330', Cs: '6.5' },
    match: { size: '2', ldTolerance: '', maxSpread: '' } },
  { name: 'tab-delimited, "." under the separator "."', separator: '.',
    bytes: Buffer.from('id\tF1 (kHz)\tF2 (kHz)\tC0\n"Q\t1"\t8862.531\t8866.043\t3.7\nQ2\t8862.601\t8866.090\t3.5\n'
      + 'Q3\t8862.540\t8866.050\t3.6\n\nQ5\t8862.560\t8866.075\t3.4\n'),
    jig: { C1: '22', C2: '820', C3: '330', Cs: '6.3' },
    match: { size: '', ldTolerance: '', maxSpread: '' },
    filter: { group: '', type: 'chebyshev', bandwidth: '2400', ripple: '', qu: '', termination: '', fit: false, c0: '' } },
  { name: 'comma-delimited under the separator ",", C0 missing', separator: ',',
    bytes: Buffer.from('id,F1 (kHz),F2 (kHz)\nQ1,"8862,531","8866,043"\nQ2,8862.601,8866.090\nQ3,8862.540,8866.050\n'),
    match: { size: '3', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'chebyshev', bandwidth: '2400', ripple: '', qu: '', termination: '', fit: false, c0: '' } },
  { name: 'options ldfo-calc refuses', bytes: Buffer.from(readmeSet), separator: ',',
    match: { size: '1', ldTolerance: '', maxSpread: '' },
    filter: { group: '', type: 'chebyshev', bandwidth: '', ripple: '', qu: '', termination: '', fit: false, c0: '' } },
  { name: 'a filter option ldfo-calc refuses', bytes: Buffer.from(readmeSet), separator: ',',
    match: { size: '', ldTolerance: '', maxSpread: '-1' },
    filter: { group: '', type: 'chebyshev', bandwidth: '2400', ripple: '4', qu: '', termination: '', fit: false, c0: '' } },
];
const unreadable = [
  Buffer.from('id;F1 (kHz)\nQ1;8862,531\n'),
  Buffer.from('id;F1 (kHz);F2 (kHz)\nQ1;"8862,531;8866,043\n'),
  Buffer.from(''),
  Buffer.from('id;F1;F1;F2\n1;2;3;4\n'),
];

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ldfo-workbench-'));
function run(args) {
  const result = spawnSync(ldfoCalc, args, { maxBuffer: 1 << 26 });
  return { status: result.status, out: result.stdout, err: result.stderr.toString('utf8') };
}
function jigArgs(jig) {
  return ['C1', 'C2', 'C3', 'Cs'].map((name) => `--${name}=${jig[name]}`);
}
function setArgs(match) {
  if (!match.size)
    return [];
  const args = [`--match=${match.size}`];
  if (match.ldTolerance) args.push(`--ld-tolerance=${match.ldTolerance}`);
  if (match.maxSpread) args.push(`--max-spread=${match.maxSpread}`);
  return args;
}
function filterArgs(match, filter) {
  const args = [];
  if (filter.bandwidth) args.push(`--bandwidth=${filter.bandwidth}`);
  if (filter.type) args.push(`--type=${filter.type}`);
  if (filter.ripple && filter.type === 'chebyshev') args.push(`--ripple=${filter.ripple}`);
  if (filter.qu) args.push(`--qu=${filter.qu}`);
  if (filter.termination) args.push(`--termination=${filter.termination}`);
  if (filter.system) args.push(`--system=${filter.system}`);
  if (filter.c0) args.push(`--c0=${filter.c0}`);
  if (match.size) {
    // The group size counts crystals: a QER of N poles takes N + 2.
    args.push(`--poles=${filter.type === 'qer' && /^\d+$/.test(match.size) ? Math.max(Number(match.size) - 2, 0) : match.size}`);
    if (filter.group) args.push(`--group=${filter.group}`);
    if (match.ldTolerance) args.push(`--ld-tolerance=${match.ldTolerance}`);
    if (match.maxSpread) args.push(`--max-spread=${match.maxSpread}`);
  }
  if (filter.fit) args.push('--fit');
  return args;
}
const same = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;

// Every number and every other byte must be the same: the filter computes
// its figures in arithmetic that gives the same bits on every platform.
const sameDesign = (pageJson, cliJson) => same(pageJson, cliJson);
const sameResponsePlot = (pageSvg, cliSvg) => same(pageSvg, cliSvg);
const readFile = (file) => (fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0));

function checkCase(module, c) {
  const problems = [];
  const expect = (ok, what) => { if (!ok) problems.push(what); };
  module.setDecimalSymbol(c.separator);
  const table = path.join(folder, 'table.csv');
  fs.writeFileSync(table, c.bytes);
  const opened = module.open(new Uint8Array(c.bytes));
  if (!opened.ok)
    return [`open: ${opened.message}`];
  const jig = c.jig || defaultJig;
  const model = { format: opened.format, header: opened.header, rows: opened.rows,
    rowNumbers: opened.rows.map((row, i) => i + 1), jig, match: c.match, filter: c.filter || null };
  const result = module.compute(model);
  const saved = module.save(model);
  expect(result.rows.length === opened.rows.length, 'a result row for every row');
  const base = [`--separator=${c.separator}`, ...jigArgs(jig)];

  // The set: the saved table, the groups, the plot; or the same refusal.
  const plot = path.join(folder, 'set.svg');
  fs.rmSync(plot, { force: true });
  const set = run(['set', ...base, ...setArgs(c.match), `--plot=${plot}`, table]);
  if (set.status === 2) {
    const message = /^ldfo-calc set: (.*) \(see ldfo-calc set --help\)\n$/.exec(set.err);
    expect(message && result.optionProblems.match === message[1],
           `set refuses "${set.err.trim()}", the page says ${JSON.stringify(result.optionProblems.match)}`);
    expect(!saved.bytes && saved.matchProblem === message[1], 'nothing to save for refused options');
  } else {
    expect(result.optionProblems.match === undefined, `the page refuses: ${result.optionProblems.match}`);
    const out = run(['set', ...base, ...setArgs(c.match), table]).out;
    expect(saved.bytes && same(saved.bytes, out), 'the saved table is what ldfo-calc set writes');
    expect(same(Buffer.from(result.setPlotSvg), readFile(plot)), 'the set plot is what --plot writes');
    if (c.match.size) {
      const groups = run(['set', ...base, ...setArgs(c.match), '--groups', table]).out;
      expect(same(saved.groupTable, groups), 'the group table is what --groups writes');
    }
    // The exact texts are the saved table's cells.
    const text = out.toString(opened.format.encoding === 'cp1251' ? 'latin1' : 'utf8');
    if (!text.includes('"')) {
      const lines = text.replace(/^\uFEFF/, '').split(/\r?\n/).slice(1);
      result.rows.forEach((row, i) => {
        if (row.Ld === null) return;
        const cells = lines[i].split(opened.format.delimiter);
        const at = opened.header.length;
        expect(cells[at] === row.texts.Ld && cells[at + 1] === row.texts.Cd && cells[at + 2] === row.texts.Fo,
               `row ${i + 1}: texts ${JSON.stringify(row.texts)}, saved ${cells.slice(at, at + 3)}`);
      });
    }
    for (const row of result.rows) {
      if (row.kind === 'sound')
        expect(Number(row.texts.offset.replace(',', '.')) === row.offsetHz, `offset text ${row.texts.offset}`);
    }
    const marks = (result.setPlotSvg.match(/data-row="\d+"/g) || []).length;
    expect(marks === result.rows.filter((row) => row.kind === 'sound').length, 'a data-row mark per sound row');
  }

  // The filter: JSON, netlist, plot, warnings; or the same message.
  if (c.filter) {
    const spice = path.join(folder, 'filter.cir'), response = path.join(folder, 'response.svg');
    fs.rmSync(spice, { force: true });
    fs.rmSync(response, { force: true });
    const filter = run(['filter', ...base, ...filterArgs(c.match, c.filter), '--json', `--spice=${spice}`,
                        `--plot=${response}`, table]);
    const lines = filter.err.split('\n').filter((line) => line !== '');
    const warnings = lines.filter((line) => line.startsWith('ldfo-calc filter: warning: '))
      .map((line) => line.slice('ldfo-calc filter: '.length));
    const page = result.filter;
    expect(JSON.stringify(page.warnings) === JSON.stringify(warnings),
           `warnings ${JSON.stringify(page.warnings)}, ldfo-calc ${JSON.stringify(warnings)}`);
    if (filter.status === 0) {
      expect(page.ok, `the page's filter failed: ${page.message}`);
      expect(page.ok && sameDesign(page.json, filter.out), 'the JSON is what --json prints');
      expect(page.ok && same(Buffer.from(page.spice), readFile(spice)), 'the netlist is what --spice writes');
      expect(page.ok && sameResponsePlot(page.responseSvg, readFile(response)),
             'the plot is what --plot writes');
      expect(page.ok && page.design && Array.isArray(page.design.crystals), 'the design, parsed');
    } else {
      const last = lines[lines.length - 1] || '';
      const message = /^ldfo-calc(?: filter)?: (?:.*?table\.csv: )?(.*?)(?: \(see ldfo-calc filter --help\))?$/.exec(last);
      expect(!page.ok && message && page.message === message[1],
             `filter says "${last}" (exit ${filter.status}), the page ${JSON.stringify(page)}`);
    }
  }
  return problems;
}

function checkUnreadable(module, bytes) {
  const table = path.join(folder, 'unreadable.csv');
  fs.writeFileSync(table, bytes);
  const set = run(['set', table]);
  const prefix = `ldfo-calc: ${table}: `;
  const opened = module.open(new Uint8Array(bytes));
  const expected = set.err.startsWith(prefix) ? set.err.slice(prefix.length).replace(/\n$/, '') : set.err;
  if (set.status !== 2 || opened.ok || opened.message !== expected)
    return [`ldfo-calc: "${set.err.trim()}" (exit ${set.status}), the page: ${JSON.stringify(opened)}`];
  return [];
}

async function main() {
  const module = await startModule(fs.readFileSync(pagePath, 'utf8'));
  let failures = 0;
  for (const c of cases) {
    const problems = checkCase(module, c);
    if (problems.length) {
      ++failures;
      console.log(`${c.name}:\n  ${problems.join('\n  ')}`);
    }
  }
  for (const bytes of unreadable) {
    const problems = checkUnreadable(module, bytes);
    if (problems.length) {
      ++failures;
      console.log(`unreadable ${JSON.stringify(bytes.toString())}:\n  ${problems.join('\n  ')}`);
    }
  }
  // Rows that are all empty are no part of the set, and keep their place.
  module.setDecimalSymbol(',');
  const gaps = module.compute({ format: { delimiter: ';', encoding: 'utf-8', byteOrderMark: true, crlf: false },
    header: ['id', 'F1 (kHz)', 'F2 (kHz)', 'C0 (pF)'],
    rows: [['', '', '', ''], ['Q1', '8862,531', '8866,043', ''], [], ['Q2', '8862,601', '8866,090', '3,5']],
    jig: defaultJig, match: { size: '' }, filter: null });
  const kinds = gaps.rows.map((row) => row.kind).join(' ');
  if (kinds !== 'empty sound empty sound' || gaps.rows[3].dataRow !== 2) {
    ++failures;
    console.log(`empty rows: ${kinds}, data rows ${gaps.rows.map((row) => row.dataRow)}`);
  }
  // A large set's plot comes only when asked for, and is the same plot.
  const twelve = module.open(new Uint8Array(Buffer.from(readmeC0)));
  const asked = { format: twelve.format, header: twelve.header, rows: twelve.rows, jig: defaultJig,
    match: { size: '4', ldTolerance: '', maxSpread: '' }, filter: null };
  const drawn = module.compute(asked).setPlotSvg;
  if (module.compute({ ...asked, setPlot: false }).setPlotSvg !== null || module.setPlot(asked).setPlotSvg !== drawn || !drawn) {
    ++failures;
    console.log('the set plot on request differs from the one computed');
  }
  fs.rmSync(folder, { recursive: true, force: true });
  console.log(`${cases.length} tables and ${unreadable.length} unreadable ones, ${failures} differing`);
  process.exitCode = failures === 0 ? 0 : 1;
}

main().catch((failure) => {
  console.error(failure);
  process.exitCode = 1;
});
