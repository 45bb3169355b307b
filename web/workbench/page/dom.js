// The workbench page's small DOM helpers, shared by the grid and the views:
// an element by id, a text set only when it differs, nodes morphed in place,
// a plot patched in the elements that changed, a plain table, a group's
// colour. The page's script starts here (page.js measures from scriptStart).
// Every number, message, group, design, plot and saved file the page shows
// comes from the engine (engine.js): the page only presents.

const scriptStart = performance.now();
const byId = (id) => document.getElementById(id);

// Brings the shown nodes to the wanted ones in place, touching only what
// differs: the browser then styles, lays out and paints only that, where
// nodes built anew would cost it all of them.
function morph(shown, wanted) {
  if (shown.nodeType !== wanted.nodeType || shown.nodeName !== wanted.nodeName) {
    shown.replaceWith(wanted);
    return;
  }
  if (shown.nodeType !== Node.ELEMENT_NODE) {
    if (shown.nodeValue !== wanted.nodeValue)
      shown.nodeValue = wanted.nodeValue;
    return;
  }
  morphAttributes(shown, wanted);
  morphChildren(shown, [...wanted.childNodes]);
}
function morphAttributes(shown, wanted) {
  for (const name of shown.getAttributeNames())
    if (!wanted.hasAttribute(name))
      shown.removeAttribute(name);
  for (const name of wanted.getAttributeNames()) {
    const value = wanted.getAttribute(name);
    if (shown.getAttribute(name) !== value)
      shown.setAttribute(name, value);
  }
}
function morphChildren(parent, wanted) {
  const have = parent.childNodes;
  wanted.forEach((node, index) => {
    if (index < have.length)
      morph(have[index], node);
    else
      parent.append(node);
  });
  while (have.length > wanted.length)
    parent.lastChild.remove();
}

const SVG_NS = 'http://www.w3.org/2000/svg';
const opensElement = (line) => line.startsWith('<') && !line.startsWith('</') && !line.startsWith('<?');
// The plots are written one element to a line. A plot whose lines stayed
// as many is patched in the elements of the lines that changed, parsed
// together: parsing and building the whole of it again costs the browser
// many times more.
function patchSvgLines(box, before, after) {
  const old = before.split('\n'), lines = after.split('\n');
  if (old.length !== lines.length)
    return false;
  const elements = box.querySelectorAll('*');
  const changes = [];
  let element = -1;
  for (let i = 0; i < lines.length; i++) {
    if (opensElement(old[i]))
      element++;
    if (old[i] === lines[i])
      continue;
    const name = /^<([a-zA-Z]+)/.exec(lines[i]);
    if (!opensElement(old[i]) || !name || element >= elements.length || elements[element].nodeName !== name[1])
      return false;
    // An element whose children follow on lines of their own: its
    // attributes alone.
    const whole = /(\/>|<\/[a-zA-Z]+>)$/.test(lines[i]);
    changes.push({ target: elements[element], source: whole ? lines[i] : `${lines[i]}</${name[1]}>`, whole });
  }
  if (element + 1 !== elements.length)
    return false;
  const parsed = new DOMParser().parseFromString(
    `<svg xmlns="${SVG_NS}">${changes.map((change) => change.source).join('')}</svg>`, 'image/svg+xml').documentElement;
  if (parsed.nodeName !== 'svg' || parsed.childElementCount !== changes.length)
    return false;
  [...parsed.children].forEach((wanted, index) => {
    const { target, whole } = changes[index];
    if (whole)
      morph(target, wanted);
    else
      morphAttributes(target, wanted);
  });
  return true;
}
// A plot is parsed again only when its text changed.
function showSvg(box, svg) {
  svg = svg || '';
  if (box.svgText === svg)
    return;
  const before = box.svgText || '';
  box.svgText = svg;
  if (!before || !svg || !patchSvgLines(box, before, svg))
    box.innerHTML = svg;
}

function setText(element, text) {
  if (element.textContent !== text)
    element.textContent = text;
}

function hue(group) { return (group * 137.508 + 200) % 360; }
function groupColour(group) { return group ? `hsl(${hue(group)} 70% 90%)` : ''; }

// A part of the page is built anew only when what it shows changed:
// building costs the browser far more than comparing.
function unchanged(element, shown) {
  const key = JSON.stringify(shown);
  if (element.shownKey === key)
    return true;
  element.shownKey = key;
  return false;
}

function plainTable(caption, header, rows) {
  const tableElement = document.createElement('table');
  tableElement.className = 'plain';
  const captionElement = tableElement.createCaption();
  captionElement.textContent = caption;
  const head = tableElement.createTHead().insertRow();
  for (const name of header) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = name;
    head.append(th);
  }
  const body = tableElement.createTBody();
  for (const row of rows) {
    const tr = body.insertRow();
    for (const value of row) {
      const td = tr.insertCell();
      const item = typeof value === 'object' && value !== null ? value : { text: String(value) };
      td.textContent = item.text;
      if (item.title)
        td.title = item.title;
      if (item.exact)
        td.dataset.exact = item.exact;
      if (item.colour)
        td.style.background = item.colour;
    }
  }
  return tableElement;
}
