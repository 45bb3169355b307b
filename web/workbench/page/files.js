// Opening a table (a file chosen or dropped; many files or Touchstone files
// dropped are sweeps, sweeps.js), saving the set, a new set;
// a download, and the engine reached for one (withEngine, saveWith).

// A chosen or dropped file's bytes, or null (and said) when the browser
// could not read it.
async function fileBytes(file) {
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch (failure) {
    announce(t().notOpened);
    return null;
  }
}

async function openFile(file) {
  if (!file)
    return;
  const bytes = await fileBytes(file);
  if (!bytes)
    return;
  if (!engine) {
    announce(engineFailure ? t().engineFailed(engineFailure) : t().engineStarting);
    return;
  }
  const opened = await engine.open(bytes);
  if (!opened.ok) {
    announce(t().unreadable(file.name, opened.message));
    return;
  }
  clearAnnouncement();
  commit();
  state.set = {
    kind: 'file', fileName: file.name, format: opened.format, header: opened.header,
    resultColumns: opened.resultColumns || [], rows: opened.rows.length ? opened.rows : [blankRow(opened.header.length)],
  };
  startSet();
}

function startSet() {
  eachView('clear');
  setEditableColumns();
  undoStack.length = 0;
  redoStack.length = 0;
  results = new Array(state.set.rows.length).fill(null);
  ui.row = 0;
  ui.column = 0;
  ui.anchorRow = 0;
  ui.anchorColumn = 0;
  ui.editing = false;
  ui.before = null;
  gridScroll.scrollTop = 0;
  buildHead();
  renderGrid(true);
  showSetName();
  persistNow();
  changed();
}

function download(data, name, type) {
  const blob = new Blob([data], { type });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
// A download, once the cell being typed is committed and the engine runs.
async function withEngine(action) {
  commit();
  if (!engine) {
    announce(engineFailure ? t().engineFailed(engineFailure) : t().engineStarting);
    return;
  }
  try {
    await action();
  } catch (failure) {
    announce(String((failure && failure.message) || failure));
  }
}
// From the newest answer.
function saveWith(pick) {
  return withEngine(async () => {
    const result = await current();
    if (result)
      await pick(result);
  });
}
// The table is written only when it is asked for, for the set as it is.
byId('save').addEventListener('click', () => withEngine(async () => {
  if (state.set.sweeps && await saveSweeps())
    return;
  const saved = await engine.save(request());
  if (saved.bytes)
    download(saved.bytes, saved.fileName, 'text/csv');
  else
    announce(saved.matchProblem ? t().notSaved(optionProblem(saved.matchProblem, saved.matchProblemOption)) : (saved.problem || saved.failure || ''));
}));

byId('open').addEventListener('click', () => byId('file').click());
byId('file').addEventListener('change', (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  openFile(file);
});
document.addEventListener('dragover', (event) => {
  if (event.dataTransfer && [...event.dataTransfer.types].includes('Files')) {
    event.preventDefault();
    document.body.classList.add('dropping');
  }
});
document.addEventListener('dragleave', (event) => {
  if (!event.relatedTarget)
    document.body.classList.remove('dropping');
});
document.addEventListener('drop', (event) => {
  document.body.classList.remove('dropping');
  if (event.dataTransfer && event.dataTransfer.files.length) {
    event.preventDefault();
    const files = [...event.dataTransfer.files];
    if (areSweeps(files))
      openSweeps(files);
    else
      openFile(files[0]);
  }
});

const confirmBox = byId('confirm-new');
let newKind = 'oscillator';
const askNewSet = (kind) => {
  newKind = kind;
  commit();
  const count = filledRowCount();
  if (count === 0) {
    discardSet();
    return;
  }
  byId('confirm-new-text').textContent = t().confirmNew(count);
  confirmBox.showModal();
  byId('confirm-keep').focus();
};
byId('new-set').addEventListener('click', () => askNewSet('oscillator'));
byId('new-motional-set').addEventListener('click', () => askNewSet('motional'));
byId('confirm-keep').addEventListener('click', () => confirmBox.close());
byId('confirm-discard').addEventListener('click', () => {
  confirmBox.close();
  discardSet();
});
function discardSet() {
  state.set = newSet(newKind);
  startSet();
  moveTo(0, 0);
}
