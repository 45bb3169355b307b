// The page's WebAssembly module against ldfo-calc: for every set of field
// texts from the calculation case tables, both must give the same answer
// (result line or error text) and the same twelve stored quantities.
//   node same-bits.js PAGE_HTML LDFO_CALC CASE_TEXTS
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');

const [pagePath, ldfoCalc, caseTexts] = process.argv.slice(2);

// The module exactly as the page carries it.
function moduleFactory(page) {
  const found = /<script id="ldfo-module">\n([\s\S]*?)<\/script>/.exec(page);
  if (!found)
    throw new Error(`${pagePath} carries no module script`);
  const holder = { exports: {} };
  new Function('require', 'module', 'exports', '__dirname', '__filename', found[1])(
    require, holder, holder.exports, path.dirname(pagePath), pagePath);
  return holder.exports;
}

function ldfoCalcAnswer(separator, texts) {
  const run = spawnSync(ldfoCalc, [`--separator=${separator}`, '--quantities', '--', ...texts], { encoding: 'utf8' });
  if (run.status !== 0 && run.status !== 1)
    throw new Error(`ldfo-calc exited with ${run.status}: ${run.stderr}`);
  const lines = run.stdout.split('\n').filter((line) => line !== '');
  const quantities = {};
  for (const line of lines.slice(run.status === 0 ? 1 : 0)) {
    const [name, value] = line.split('=');
    quantities[name] = Number(value);
  }
  return {
    kind: run.status === 0 ? 'line' : 'failure',
    text: run.status === 0 ? lines[0] : run.stderr.replace(/\n$/, ''),
    quantities,
  };
}

async function pageAnswer(factory, separator, texts) {
  // A fresh module per set: ldfo-calc, too, starts with every quantity zero.
  const road = await factory();
  road.setDecimalSymbol(separator);
  const answer = road.calculate(texts);
  const kind = { [road.ResultLine]: 'line', [road.Failure]: 'failure' }[answer.kind] || 'silent';
  return { kind, text: answer.text, quantities: road.quantities() };
}

// The browser's decimal symbol: one character code page 1251 has, else ".".
async function checkDecimalSymbols(factory) {
  const road = await factory();
  const expected = [[',', 0x2C], ['.', 0x2E], ['\u00B7', 0xB7], ['\u066B', 0x2E], ['', 0x2E], ['\u00A0\u00A0', 0x2E],
                    ['?', 0x3F]];
  let wrong = 0;
  for (const [symbol, byte] of expected) {
    const inForce = road.setDecimalSymbol(symbol);
    if (inForce !== byte) {
      ++wrong;
      console.log(`decimal symbol ${JSON.stringify(symbol)}: separator byte ${inForce}, expected ${byte}`);
    }
  }
  return wrong;
}

async function main() {
  const factory = moduleFactory(fs.readFileSync(pagePath, 'utf8'));
  let differences = await checkDecimalSymbols(factory);
  const sets = execFileSync(caseTexts, { encoding: 'utf8', maxBuffer: 1 << 26 })
    .split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
  for (const { separator, texts } of sets) {
    const expected = ldfoCalcAnswer(separator, texts);
    const actual = await pageAnswer(factory, separator, texts);
    const problems = [];
    if (actual.kind !== expected.kind || actual.text !== expected.text)
      problems.push(`answer ${JSON.stringify([actual.kind, actual.text])}, ldfo-calc ${JSON.stringify([expected.kind, expected.text])}`);
    for (const [name, value] of Object.entries(expected.quantities)) {
      if (!Object.is(actual.quantities[name], value))
        problems.push(`${name} ${actual.quantities[name]}, ldfo-calc ${value}`);
    }
    if (Object.keys(expected.quantities).length !== 12)
      problems.push('ldfo-calc printed no twelve quantities');
    if (problems.length) {
      ++differences;
      const shown = texts.map((text) => (text.length > 40 ? text.slice(0, 40) + '…' : text));
      console.log(`separator "${separator}" texts ${JSON.stringify(shown)}:\n  ${problems.join('\n  ')}`);
    }
  }
  console.log(`${sets.length} sets of texts, ${differences} differing`);
  process.exitCode = differences === 0 && sets.length > 0 ? 0 : 1;
}

main().catch((failure) => {
  console.error(failure);
  process.exitCode = 1;
});
