// The grid's edits and their undo and redo: a cell block typed, pasted or
// cleared, rows deleted; after each, the page kept and computed anew.

const undoStack = [];
const redoStack = [];
const HISTORY = 500;

function record(edit) {
  undoStack.push(edit);
  if (undoStack.length > HISTORY)
    undoStack.shift();
  redoStack.length = 0;
}

function setCell(row, index, value, changes) {
  const cells = state.set.rows[row];
  const before = cells[index];
  if ((before === undefined ? '' : before) === value)
    return;
  changes.push({ row, index, before, length: cells.length, after: value });
  while (cells.length < index)
    cells.push('');
  cells[index] = value;
}

function applyCells(edit, forward) {
  const rows = state.set.rows;
  if (forward) {
    while (rows.length < edit.rowsAfter)
      rows.push(blankRow(state.set.header.length));
    for (const change of edit.changes) {
      while (rows[change.row].length < change.index)
        rows[change.row].push('');
      rows[change.row][change.index] = change.after;
    }
  } else {
    for (let i = edit.changes.length - 1; i >= 0; i--) {
      const change = edit.changes[i];
      rows[change.row][change.index] = change.before;
      rows[change.row].length = change.length;
    }
    rows.length = edit.rowsBefore;
  }
}
function applyRemoval(edit, forward) {
  const rows = state.set.rows;
  // The shown results move with their rows until the new answer comes.
  if (forward) {
    for (let i = edit.removed.length - 1; i >= 0; i--) {
      rows.splice(edit.removed[i].index, 1);
      results.splice(edit.removed[i].index, 1);
    }
    if (rows.length === 0)
      rows.push(blankRow(state.set.header.length));
  } else {
    if (edit.leftBlank)
      rows.length = 0;
    for (const removed of edit.removed) {
      rows.splice(removed.index, 0, removed.row);
      results.splice(removed.index, 0, null);
    }
  }
}
function apply(edit, forward) {
  if (edit.kind === 'cells')
    applyCells(edit, forward);
  else
    applyRemoval(edit, forward);
}

function afterEdit(focusRow, focusColumn) {
  results.length = state.set.rows.length;
  renderGrid(true);
  refreshRows();
  persistNow();
  changed();
  showSetName();
  if (focusRow !== undefined)
    moveTo(focusRow, focusColumn);
}

function undo(forward) {
  commit();
  const from = forward ? redoStack : undoStack;
  const to = forward ? undoStack : redoStack;
  const edit = from.pop();
  if (!edit)
    return;
  apply(edit, forward);
  to.push(edit);
  const where = edit.kind === 'cells' && edit.changes.length ? edit.changes[0]
    : { row: edit.removed[0].index, index: editable[0] };
  afterEdit(Math.min(where.row, state.set.rows.length - 1), Math.max(0, editable.indexOf(where.index)));
}
