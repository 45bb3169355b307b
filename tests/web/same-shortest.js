// The pages' own shortest text and reading of a double against the host's
// standard library: ShortestDoubleTexts.cpp built both ways must print the
// same lines.
//   node same-shortest.js HOST_PROGRAM PAGES_PROGRAM_JS
'use strict';
const { spawnSync } = require('child_process');

const [host, pages] = process.argv.slice(2);
const output = (command, args) => {
  const run = spawnSync(command, args, { encoding: 'latin1', maxBuffer: 1 << 28 });
  if (run.status !== 0)
    throw new Error(`${command} ${args.join(' ')} exited with ${run.status}: ${run.stderr}`);
  return run.stdout.split('\n');
};
const expected = output(host, []);
const actual = output(process.execPath, [pages]);
let differences = 0;
for (let i = 0; i < Math.max(expected.length, actual.length); ++i) {
  if (expected[i] !== actual[i] && ++differences <= 10)
    console.log(`line ${i + 1}: host "${expected[i]}", pages "${actual[i]}"`);
}
console.log(`${expected.length} lines, ${differences} different`);
process.exit(differences === 0 && expected.length > 100000 ? 0 : 1);
