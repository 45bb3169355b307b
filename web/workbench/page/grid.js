// The crystals' grid: its head and rows built for the rows in view, the
// active cell and the selection, the focus; the row's note said aloud.

// The note of the row being typed is said once when it comes or changes,
// so that a crystal that fails is heard without looking.
let saidNote = '';
function sayRowNote() {
  const result = results[ui.row];
  const note = result && result.note ? `${t().rowNumber} ${ui.row + 1}: ${result.note}` : '';
  if (note !== saidNote) {
    saidNote = note;
    setText(byId('row-status'), note);
  }
}

// Only the rows in view (and a margin) are built; a fixed row height
// places them. Row elements are reused in place, so that a box being
// edited never loses its focus to a redraw.
const grid = byId('grid');
const gridScroll = byId('grid-scroll');
const gridBody = byId('grid-body');
const gridHead = byId('grid-head');
const ROW_MARGIN = 15;
let rowHeight = 27;
let built = new Map();   // model row index -> tr
const topSpacer = spacer();
const bottomSpacer = spacer();
gridBody.append(topSpacer, bottomSpacer);
function spacer() {
  const tr = document.createElement('tr');
  tr.className = 'spacer';
  tr.setAttribute('aria-hidden', 'true');
  tr.append(document.createElement('td'));
  return tr;
}

// The grid's columns: the editable ones, then the results.
const columnCount = () => editable.length + RESULT_KEYS.length;
function columnName(column) {
  const names = t().columns;
  if (column >= editable.length)
    return names[RESULT_KEYS[column - editable.length]];
  const index = editable[column];
  return state.set.kind === 'typed' ? names[TYPED[state.set.typed].keys[index]] : state.set.header[index];
}

const ui = { row: 0, column: 0, anchorRow: 0, anchorColumn: 0, editing: false, before: null, beforeRaw: undefined, lengthBefore: 0, tabColumn: null };

// Fixed widths: the rows built as the grid scrolls never move a column.
const RESULT_WIDTHS = { Ld: 5.5, Cd: 5.5, Fo: 7.5, offset: 7, group: 5, note: 20 };
function columnWidth(column) {
  if (column >= editable.length)
    return RESULT_WIDTHS[RESULT_KEYS[column - editable.length]];
  return state.set.kind === 'typed' && editable[column] === 0 ? 5 : 6.5;
}

function buildHead() {
  let total = 3.2;
  gridHead.textContent = '';
  const corner = document.createElement('th');
  corner.className = 'rownum';
  corner.setAttribute('role', 'columnheader');
  corner.textContent = '#';
  corner.title = t().rowNumber;
  gridHead.append(corner);
  for (let column = 0; column < columnCount(); column++) {
    const th = document.createElement('th');
    th.setAttribute('role', 'columnheader');
    th.textContent = columnName(column);
    th.title = th.textContent;
    const width = columnWidth(column);
    th.style.width = `${width}em`;
    total += width;
    gridHead.append(th);
  }
  grid.style.width = `${total}em`;
  grid.setAttribute('aria-colcount', String(columnCount() + 1));
  for (const tr of built.values())
    tr.remove();
  built = new Map();
}

function buildRow(index) {
  const tr = document.createElement('tr');
  tr.setAttribute('role', 'row');
  const th = document.createElement('th');
  th.className = 'rownum';
  th.setAttribute('role', 'rowheader');
  tr.append(th);
  for (let column = 0; column < columnCount(); column++) {
    const td = document.createElement('td');
    td.setAttribute('role', 'gridcell');
    td.dataset.column = String(column);
    if (column < editable.length) {
      td.className = 'edit';
      const input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.tabIndex = -1;
      input.setAttribute('autocapitalize', 'off');
      td.append(input);
    } else {
      const key = RESULT_KEYS[column - editable.length];
      td.className = key === 'note' ? 'note' : key === 'group' ? 'group' : 'result';
      td.tabIndex = -1;
      td.setAttribute('aria-readonly', 'true');
    }
    tr.append(td);
  }
  fillRow(tr, index);
  return tr;
}

function resultTexts(result) {
  if (!result)
    return ['', '', '', '', '', ''];
  const number = (value, format) => (value === null || value === undefined ? '' : format.format(value));
  return [number(result.Ld, FORMATS.ld), number(result.Cd, FORMATS.ld), number(result.Fo, FORMATS.kHz),
    number(result.offsetHz, FORMATS.hz), result.group === null || result.group === undefined ? '' : String(result.group), result.note || ''];
}

function fillRow(tr, index) {
  tr.dataset.row = String(index);
  tr.setAttribute('aria-rowindex', String(index + 2));
  const rowNumber = String(index + 1);
  setText(tr.firstChild, rowNumber);
  const result = results[index];
  tr.className = result ? result.kind : '';
  const colour = result && result.group ? groupColour(result.group) : '';
  if (tr.style.background !== colour)
    tr.style.background = colour;
  const shown = resultTexts(result);
  const exactTexts = result ? [result.texts.Ld, result.texts.Cd, result.texts.Fo, result.texts.offset, '', result.note || ''] : ['', '', '', '', '', ''];
  const cells = tr.children;
  for (let column = 0; column < columnCount(); column++) {
    const td = cells[column + 1];
    td.setAttribute('aria-colindex', String(column + 2));
    const selected = inSelection(index, column);
    td.classList.toggle('selected', selected && !singleCell());
    const active = index === ui.row && column === ui.column;
    td.classList.toggle('active', active);
    td.classList.toggle('editing', active && ui.editing);
    if (column < editable.length) {
      const input = td.firstChild;
      const label = `${columnName(column)} ${rowNumber}`;
      if (input.getAttribute('aria-label') !== label)
        input.setAttribute('aria-label', label);
      const value = cell(index, editable[column]);
      if (input.value !== value && !(active && ui.editing))
        input.value = value;
      input.tabIndex = active ? 0 : -1;
    } else {
      const r = column - editable.length;
      setText(td, shown[r]);
      const title = exactTexts[r] || '';
      if (td.title !== title)
        td.title = title;
      td.tabIndex = active ? 0 : -1;
    }
  }
  tr.style.backgroundColor = colour;
}

function singleCell() { return ui.row === ui.anchorRow && ui.column === ui.anchorColumn; }
function inSelection(row, column) {
  return row >= Math.min(ui.row, ui.anchorRow) && row <= Math.max(ui.row, ui.anchorRow)
    && column >= Math.min(ui.column, ui.anchorColumn) && column <= Math.max(ui.column, ui.anchorColumn);
}

let renderQueued = false;
function renderSoon() {
  if (!renderQueued) {
    renderQueued = true;
    requestAnimationFrame(() => {
      renderQueued = false;
      renderGrid(false);
    });
  }
}

// Builds the rows in view and refreshes every built row (all = true) or
// only the new ones. The row holding the focus stays built wherever it
// is, and spacers keep every built row at its place.
let gaps = [];
function renderGrid(all) {
  const count = state.set.rows.length;
  grid.setAttribute('aria-rowcount', String(count + 1));
  const headHeight = gridHead.offsetHeight || rowHeight;
  const top = Math.max(0, gridScroll.scrollTop - headHeight);
  const view = gridScroll.clientHeight || 600;
  const first = Math.max(0, Math.floor(top / rowHeight) - ROW_MARGIN);
  const end = Math.min(count, Math.ceil((top + view) / rowHeight) + ROW_MARGIN);
  const focused = document.activeElement && document.activeElement.closest ? document.activeElement.closest('#grid-body tr') : null;
  for (const [index, tr] of built)
    if (index >= count || ((index < first || index >= end) && tr !== focused)) {
      tr.remove();
      built.delete(index);
    } else if (all) {
      fillRow(tr, index);
    }
  for (const gap of gaps)
    gap.remove();
  gaps = [];
  let sorted = [...built.keys()].sort((a, b) => a - b);
  let next = 0;
  let builtAny = false;
  for (let index = first; index < end; index++) {
    while (next < sorted.length && sorted[next] < index)
      next++;
    if (built.has(index))
      continue;
    builtAny = true;
    const tr = buildRow(index);
    gridBody.insertBefore(tr, next < sorted.length ? built.get(sorted[next]) : bottomSpacer);
    built.set(index, tr);
  }
  sorted = [...built.keys()].sort((a, b) => a - b);
  for (let i = 1; i < sorted.length; i++)
    if (sorted[i] > sorted[i - 1] + 1) {
      const gap = spacer();
      sizeSpacer(gap, (sorted[i] - sorted[i - 1] - 1) * rowHeight);
      gridBody.insertBefore(gap, built.get(sorted[i]));
      gaps.push(gap);
    }
  sizeSpacer(topSpacer, sorted.length ? sorted[0] * rowHeight : 0);
  sizeSpacer(bottomSpacer, sorted.length ? (count - sorted[sorted.length - 1] - 1) * rowHeight : 0);
  // Measuring makes the browser lay the page out at once: only for rows
  // just built, whose height may be new.
  if (builtAny)
    measureRowHeight();
}
function sizeSpacer(tr, height) {
  tr.hidden = height === 0;
  tr.firstChild.style.height = `${height}px`;
}
function measureRowHeight() {
  const any = built.values().next().value;
  if (any && any.offsetHeight && any.offsetHeight !== rowHeight) {
    rowHeight = any.offsetHeight;
  }
}
gridScroll.addEventListener('scroll', renderSoon, { passive: true });
window.addEventListener('resize', renderSoon);

function refreshRows() {
  for (const [index, tr] of built)
    if (index < state.set.rows.length)
      fillRow(tr, index);
}

function activeElementFor(row, column) {
  const tr = built.get(row);
  if (!tr)
    return null;
  const td = tr.children[column + 1];
  return column < editable.length ? td.firstChild : td;
}

function scrollIntoView(row) {
  const headHeight = gridHead.offsetHeight || rowHeight;
  const top = row * rowHeight;
  const view = gridScroll.clientHeight - headHeight;
  if (top < gridScroll.scrollTop)
    gridScroll.scrollTop = top;
  else if (top + rowHeight > gridScroll.scrollTop + view)
    gridScroll.scrollTop = top + rowHeight - view;
}

// Moves the active cell (and with extend, keeps the anchor) and focuses it.
function moveTo(row, column, extend) {
  row = Math.max(0, Math.min(row, state.set.rows.length - 1));
  column = Math.max(0, Math.min(column, columnCount() - 1));
  ui.row = row;
  ui.column = column;
  if (!extend) {
    ui.anchorRow = row;
    ui.anchorColumn = column;
  }
  ui.editing = false;
  ui.before = null;
  scrollIntoView(row);
  renderGrid(false);
  refreshRows();
  focusActive();
}
function focusActive() {
  const element = activeElementFor(ui.row, ui.column);
  if (!element)
    return;
  if (document.activeElement !== element)
    element.focus({ preventScroll: true });
  if (element instanceof HTMLInputElement && !ui.editing)
    element.select();
  if (element instanceof HTMLInputElement)
    takeBefore();
  else
    ui.before = null;
}

function setEditing(on) {
  ui.editing = on;
  const element = activeElementFor(ui.row, ui.column);
  if (element)
    element.parentElement.classList.toggle('editing', on);
}
