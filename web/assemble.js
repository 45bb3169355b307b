// Builds the one self-contained page: the template with the style, the
// module (its WebAssembly inside, base64), the page script, the picture
// and the icon put in place.
//   node assemble.js TEMPLATE CSS MODULE_JS PAGE_JS SCHEMATIC_PNG ICON_PNG OUT
'use strict';
const fs = require('fs');

const [template, css, moduleJs, pageJs, schematic, icon, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node assemble.js TEMPLATE CSS MODULE_JS PAGE_JS SCHEMATIC_PNG ICON_PNG OUT');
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
const parts = {
  '@PAGE_CSS@': text(css),
  '@MODULE_JS@': scriptText(moduleJs),
  '@PAGE_JS@': scriptText(pageJs),
  '@SCHEMATIC_PNG@': fs.readFileSync(schematic).toString('base64'),
  '@ICON_PNG@': fs.readFileSync(icon).toString('base64'),
};

let page = text(template);
for (const [mark, part] of Object.entries(parts)) {
  if (!page.includes(mark))
    throw new Error(`${template} has no ${mark}`);
  page = page.split(mark).join(part);
}
fs.writeFileSync(out + '.tmp', page);
fs.renameSync(out + '.tmp', out);
