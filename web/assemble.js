// Builds one self-contained page: a template whose marks are filled from
// files, each in the form the page needs.
//   node assemble.js TEMPLATE OUT MARK=KIND:FILE[,FILE...] ...
// KIND is
//   text     the files as they are
//   script   the files as they are, one after the other, for inside <script>
//   base64   the file in base64, for a data: address
//   module   an emscripten module (its script, its .wasm): both gzipped, in
//            base64, in two inert script elements, engine-module and
//            engine-wasm, for a page that starts it after its first paint
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [template, out, ...fills] = process.argv.slice(2);
if (!out || fills.length === 0) {
  console.error('usage: node assemble.js TEMPLATE OUT MARK=KIND:FILE[,FILE...] ...');
  process.exit(2);
}

const text = (path) => fs.readFileSync(path, 'utf8');
const scriptText = (path) => {
  const code = text(path);
  // Inside <script> only "</script" would end the element early.
  if (/<\/script/i.test(code))
    throw new Error(`${path} holds "</script"`);
  return code;
};
const packed = (path) => zlib.gzipSync(fs.readFileSync(path), { level: 9 }).toString('base64');
const kinds = {
  text: (paths) => paths.map(text).join('\n'),
  script: (paths) => paths.map(scriptText).join('\n'),
  base64: (paths) => paths.map((path) => fs.readFileSync(path).toString('base64')).join(''),
  module: ([script, wasm]) =>
    `<script type="application/octet-stream" id="engine-module" data-encoding="gzip base64">${packed(script)}</script>\n`
    + `<script type="application/octet-stream" id="engine-wasm" data-encoding="gzip base64">${packed(wasm)}</script>`,
};

let page = text(template);
const marks = new Set(page.match(/@[A-Z0-9_]+@/g) || []);
for (const fill of fills) {
  const found = /^(@[A-Z0-9_]+@)=([a-z0-9]+):(.+)$/.exec(fill);
  if (!found || !kinds[found[2]])
    throw new Error(`not MARK=KIND:FILE: ${fill}`);
  const [, mark, kind, paths] = found;
  if (!page.includes(mark))
    throw new Error(`${template} has no ${mark}`);
  page = page.split(mark).join(kinds[kind](paths.split(',')));
  marks.delete(mark);
}
if (marks.size > 0)
  throw new Error(`${template}: ${[...marks].join(' ')} not filled`);
fs.writeFileSync(out + '.tmp', page);
fs.renameSync(out + '.tmp', out);
