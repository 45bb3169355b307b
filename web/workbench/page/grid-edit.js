// Editing in the grid: the cell typed (committed as an edit), the keys, the
// mouse, clearing and deleting, a spreadsheet block pasted and copied.

// The text typed into the active box becomes an edit of its own. The
// model already follows each keystroke; the edit records the cell as it
// was when the box was entered (a ragged row of a file grows only when a
// cell past its end is typed).
function commit() {
  const element = activeElementFor(ui.row, ui.column);
  if (!(element instanceof HTMLInputElement) || ui.before === null) {
    ui.editing = false;
    return;
  }
  const value = element.value;
  ui.editing = false;
  element.parentElement.classList.remove('editing');
  if (value === ui.before)
    return;
  const rows = state.set.rows.length;
  record({ kind: 'cells', rowsBefore: rows, rowsAfter: rows,
    changes: [{ row: ui.row, index: editable[ui.column], before: ui.beforeRaw, length: ui.lengthBefore, after: value }] });
  takeBefore();
  persistNow();
}
function takeBefore() {
  const cells = state.set.rows[ui.row];
  const index = editable[ui.column];
  ui.before = cell(ui.row, index);
  ui.beforeRaw = cells[index];
  ui.lengthBefore = cells.length;
}

function onInput(event) {
  const input = event.target;
  if (!(input instanceof HTMLInputElement) || !gridBody.contains(input))
    return;
  const td = input.parentElement;
  const row = Number(td.parentElement.dataset.row);
  const column = Number(td.dataset.column);
  if (row !== ui.row || column !== ui.column)
    return;
  if (!ui.editing)
    setEditing(true);
  const cells = state.set.rows[row];
  const index = editable[column];
  while (cells.length < index)
    cells.push('');
  cells[index] = input.value;
  persistSoon();
  changed();
}

function clearSelection() {
  const changes = [];
  const rowsBefore = state.set.rows.length;
  for (let row = Math.min(ui.row, ui.anchorRow); row <= Math.max(ui.row, ui.anchorRow); row++)
    for (let column = Math.min(ui.column, ui.anchorColumn); column <= Math.max(ui.column, ui.anchorColumn); column++)
      if (column < editable.length && cell(row, editable[column]) !== '')
        setCell(row, editable[column], '', changes);
  if (changes.length === 0)
    return;
  record({ kind: 'cells', rowsBefore, rowsAfter: rowsBefore, changes });
  afterEdit();
  focusActive();
}

function deleteRows() {
  commit();
  const low = Math.min(ui.row, ui.anchorRow);
  const high = Math.max(ui.row, ui.anchorRow);
  const removed = [];
  for (let row = low; row <= high && row < state.set.rows.length; row++)
    removed.push({ index: row, row: state.set.rows[row] });
  const edit = { kind: 'rows', removed, leftBlank: removed.length === state.set.rows.length };
  apply(edit, true);
  record(edit);
  afterEdit(Math.min(low, state.set.rows.length - 1), ui.column);
}

// A spreadsheet's block: lines of tab-separated cells.
function pasteBlock(text) {
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  if (lines.length > 1 && lines[lines.length - 1] === '')
    lines.pop();
  if (lines.length > 100000) {
    announce(t().pasteTooLarge);
    return;
  }
  const block = lines.map((line) => line.split('\t'));
  const width = Math.max(...block.map((line) => line.length));
  if (ui.column >= editable.length) {
    announce(t().pasteReadOnly);
    return;
  }
  const fit = editable.length - ui.column;
  if (width > fit) {
    announce(t().pasteTooWide(width, fit));
    return;
  }
  const rows = state.set.rows;
  const rowsBefore = rows.length;
  const changes = [];
  while (rows.length < ui.row + block.length)
    rows.push(blankRow(state.set.header.length));
  block.forEach((line, r) => line.forEach((value, c) => setCell(ui.row + r, editable[ui.column + c], value, changes)));
  const edit = { kind: 'cells', rowsBefore, rowsAfter: rows.length, changes };
  if (changes.length === 0 && rows.length === rowsBefore)
    return;
  record(edit);
  clearAnnouncement();
  const row = ui.row;
  const column = ui.column;
  afterEdit();
  ui.anchorRow = row;
  ui.anchorColumn = column;
  ui.row = row + block.length - 1;
  ui.column = column + width - 1;
  moveTo(ui.row, ui.column, true);
}

function copyBlock() {
  const lines = [];
  for (let row = Math.min(ui.row, ui.anchorRow); row <= Math.max(ui.row, ui.anchorRow); row++) {
    const line = [];
    for (let column = Math.min(ui.column, ui.anchorColumn); column <= Math.max(ui.column, ui.anchorColumn); column++)
      line.push(column < editable.length ? cell(row, editable[column]) : (columnExact(row, column)));
    lines.push(line.join('\t'));
  }
  return lines.join('\n');
}
function columnExact(row, column) {
  const result = results[row];
  if (!result)
    return '';
  const key = RESULT_KEYS[column - editable.length];
  if (key === 'group')
    return result.group === null || result.group === undefined ? '' : String(result.group);
  if (key === 'note')
    return result.note || '';
  return result.texts[key] || '';
}

function cellOf(element) {
  const td = element && element.closest && element.closest('#grid-body td');
  if (!td || !td.dataset.column)
    return null;
  return { row: Number(td.parentElement.dataset.row), column: Number(td.dataset.column) };
}

function addRowAtEnd() {
  state.set.rows.push(blankRow(state.set.header.length));
  results.push(null);
  persistSoon();
}

function onGridKeyDown(event) {
  const at = cellOf(event.target);
  if (!at)
    return;
  const key = event.key;
  const ctrl = event.ctrlKey || event.metaKey;
  if (ctrl && !event.altKey) {
    const lower = key.toLowerCase();
    if (undoKey(event)) {
      event.preventDefault();
      undo(undoKey(event) === 'redo');
    } else if (lower === 'a' && !ui.editing) {
      event.preventDefault();
      ui.anchorRow = 0;
      ui.anchorColumn = 0;
      moveTo(state.set.rows.length - 1, columnCount() - 1, true);
    }
    if (key !== 'Home' && key !== 'End')
      return;
  }
  if (key === 'Enter') {
    event.preventDefault();
    commit();
    const column = ui.tabColumn === null ? ui.column : ui.tabColumn;
    ui.tabColumn = null;
    if (event.shiftKey) {
      moveTo(ui.row - 1, column);
      return;
    }
    if (ui.row === state.set.rows.length - 1)
      addRowAtEnd();
    moveTo(ui.row + 1, column);
  } else if (key === 'Tab') {
    // Tab walks the typed cells, and from a row's last into the next row;
    // it leaves the grid before the first cell and after an empty last row.
    let row = ui.row;
    let column = ui.column + (event.shiftKey ? -1 : 1);
    const leaving = event.shiftKey ? row === 0 && column < 0
      : column > editable.length - 1 && row === state.set.rows.length - 1 && rowIsEmpty(row);
    commit();
    if (leaving)
      return;
    event.preventDefault();
    let tabColumn = ui.tabColumn === null ? ui.column : ui.tabColumn;
    if (column > editable.length - 1 || column < 0) {
      row += event.shiftKey ? -1 : 1;
      column = event.shiftKey ? editable.length - 1 : 0;
      tabColumn = null;
      if (row === state.set.rows.length)
        addRowAtEnd();
    }
    moveTo(row, column);
    ui.tabColumn = tabColumn;
  } else if (key === 'Escape') {
    if (ui.editing) {
      event.preventDefault();
      const element = activeElementFor(ui.row, ui.column);
      const index = editable[ui.column];
      element.value = ui.before;
      state.set.rows[ui.row][index] = ui.beforeRaw;
      state.set.rows[ui.row].length = ui.lengthBefore;
      setEditing(false);
      element.select();
      persistSoon();
      changed();
    }
  } else if (key === 'F2') {
    event.preventDefault();
    const element = activeElementFor(ui.row, ui.column);
    if (element instanceof HTMLInputElement) {
      setEditing(true);
      element.setSelectionRange(element.value.length, element.value.length);
    }
  } else if (!ui.editing && ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown'].includes(key)) {
    event.preventDefault();
    ui.tabColumn = null;
    const page = Math.max(1, Math.floor(gridScroll.clientHeight / rowHeight) - 1);
    const moves = {
      ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
      PageUp: [-page, 0], PageDown: [page, 0],
    };
    if (key === 'Home')
      moveTo(ctrl ? 0 : ui.row, 0, event.shiftKey);
    else if (key === 'End')
      moveTo(ctrl ? state.set.rows.length - 1 : ui.row, columnCount() - 1, event.shiftKey);
    else
      moveTo(ui.row + moves[key][0], ui.column + moves[key][1], event.shiftKey);
  } else if (!ui.editing && key === 'Delete') {
    event.preventDefault();
    clearSelection();
  } else if (!ui.editing && key === 'Backspace' && ui.column < editable.length) {
    setEditing(true);
  } else if (!ui.editing && key.length === 1 && ui.column < editable.length && !event.altKey) {
    // Typing replaces the cell: the whole text is selected.
    if (!singleCell()) {
      ui.anchorRow = ui.row;
      ui.anchorColumn = ui.column;
      refreshRows();
    }
    setEditing(true);
  } else if (key.length === 1 && ui.column >= editable.length) {
    event.preventDefault();
  }
}

function onGridMouseDown(event) {
  const at = cellOf(event.target);
  if (!at)
    return;
  if (at.row === ui.row && at.column === ui.column && ui.editing)
    return;
  event.preventDefault();
  commit();
  ui.tabColumn = null;
  moveTo(at.row, at.column, event.shiftKey);
}
function onGridDoubleClick(event) {
  const at = cellOf(event.target);
  if (!at || at.column >= editable.length)
    return;
  const element = activeElementFor(at.row, at.column);
  setEditing(true);
  element.setSelectionRange(element.value.length, element.value.length);
}
function onGridFocusIn(event) {
  const at = cellOf(event.target);
  if (at && (at.row !== ui.row || at.column !== ui.column)) {
    commit();
    moveTo(at.row, at.column);
  } else if (at && !ui.editing && event.target instanceof HTMLInputElement) {
    event.target.select();
  }
}
// Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z redoes, on either keyboard layout
// (Я and Н are Z and Y of the Russian one): 'undo', 'redo' or ''.
function undoKey(event) {
  const lower = event.key.toLowerCase();
  if (lower === 'y' || lower === 'н')
    return 'redo';
  if (lower === 'z' || lower === 'я')
    return event.shiftKey ? 'redo' : 'undo';
  return '';
}
// Undo and redo reach the grid's edits from anywhere but another text box.
document.addEventListener('keydown', (event) => {
  if (!(event.ctrlKey || event.metaKey) || event.altKey || grid.contains(event.target))
    return;
  if (event.target.closest && event.target.closest('input, textarea, select'))
    return;
  if (undoKey(event)) {
    event.preventDefault();
    undo(undoKey(event) === 'redo');
  }
});
function onGridFocusOut(event) {
  if (!byId('grid').contains(event.relatedTarget))
    commit();
}
function onPaste(event) {
  if (!cellOf(event.target))
    return;
  const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
  if (ui.editing && !/[\t\n\r]/.test(text))
    return;
  event.preventDefault();
  commit();
  pasteBlock(text);
}
function onCopy(event) {
  if (!cellOf(event.target) || (ui.editing))
    return;
  event.preventDefault();
  event.clipboardData.setData('text/plain', copyBlock());
}

grid.addEventListener('keydown', onGridKeyDown);
grid.addEventListener('mousedown', onGridMouseDown);
grid.addEventListener('dblclick', onGridDoubleClick);
grid.addEventListener('input', onInput);
grid.addEventListener('focusin', onGridFocusIn);
grid.addEventListener('focusout', onGridFocusOut);
grid.addEventListener('paste', onPaste);
grid.addEventListener('copy', onCopy);
byId('delete-row').addEventListener('click', deleteRows);
