// The sweeps of a network analyser, as `ldfo-calc sweep` fits them: many
// files opened or dropped at once become a set of motional parameters, the
// command's table opened as any table, for the fixture fields beside "Open
// sweeps…"; a change of a field fits them again. The files' bytes stay in
// memory, and in the browser's storage when they are small; else the set's
// table alone survives a reload, and the page says that the sweeps must be
// opened again to refit them.

const SWEEP_STORAGE_KEY = 'ldfo-workbench-sweeps';
const SWEEP_BYTES_KEPT = 1 << 20;   // the files kept in storage up to this size in all
let sweepFiles = null;   // [{ name, bytes }] of the sweeps' set; null when not at hand
let sweepProblem = '';   // the fixture fields refused: the set stays as it was fitted
let refitting = null;    // the promise of the fit under way
let refitAgain = false;

// A drop of many files, or of one Touchstone file, is a drop of sweeps.
const areSweeps = (files) => files.length > 1 || /\.(s1p|s2p|ts)$/i.test(files[0].name);

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(text);
}
function fromBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++)
    bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The sweeps of a set restored from storage (storage.js), with their
// files when the browser kept them.
function restoredSweeps(saved) {
  if (!saved || typeof saved !== 'object' || !Array.isArray(saved.names) || !Array.isArray(saved.ids)
      || typeof saved.table !== 'string')
    return undefined;
  const sweeps = {
    names: saved.names.map(String), ids: saved.ids.map(String), table: saved.table,
    failed: Number(saved.failed) || 0, warnings: Array.isArray(saved.warnings) ? saved.warnings.map(String) : [],
  };
  try {
    const kept = JSON.parse(window.localStorage.getItem(SWEEP_STORAGE_KEY) || 'null');
    if (kept && Array.isArray(kept.files) && JSON.stringify(kept.names) === JSON.stringify(sweeps.names))
      sweepFiles = sweeps.names.map((name, i) => ({ name, bytes: typeof kept.files[i] === 'string' ? fromBase64(kept.files[i]) : null }));
  } catch (failure) {
    sweepFiles = null;
  }
  return sweeps;
}
function keepSweepFiles() {
  const total = sweepFiles.reduce((sum, file) => sum + (file.bytes ? file.bytes.length : 0), 0);
  try {
    window.localStorage.removeItem(SWEEP_STORAGE_KEY);
    if (total <= SWEEP_BYTES_KEPT)
      window.localStorage.setItem(SWEEP_STORAGE_KEY, JSON.stringify({
        names: sweepFiles.map((file) => file.name),
        files: sweepFiles.map((file) => (file.bytes ? toBase64(file.bytes) : null)),
      }));
  } catch (failure) {
    // Full or off: the set's table is kept without them (storage.js says when nothing is).
  }
}
function forgetSweepFiles() {
  sweepFiles = null;
  try {
    window.localStorage.removeItem(SWEEP_STORAGE_KEY);
  } catch (failure) {
    // Nothing was kept.
  }
}

const FIXTURE_FIELDS = { r0: 'fixture-r0', throughLoss: 'fixture-through-loss', stray: 'fixture-stray', ppm: 'fixture-ppm' };
function showFixtureProblems(problems) {
  for (const [key, id] of Object.entries(FIXTURE_FIELDS))
    byId(id).setAttribute('aria-invalid', problems[key] ? 'true' : 'false');
  const messages = [...Object.keys(FIXTURE_FIELDS), 'fixture'].map((key) => problems[key]).filter(Boolean);
  sweepProblem = messages.join('; ');
  setText(byId('fixture-problem'), sweepProblem);
}

// The engine's fit of the files for the fixture fields as they are; null
// when there is none (the fields' problems are shown, a failure said).
async function fitSweeps(files) {
  const answer = await engine.sweeps({ files, fixture: Object.assign({}, state.fixture) });
  if (answer.failure) {
    announce(answer.failure);
    return null;
  }
  showFixtureProblems(answer.problems || {});
  if (!answer.ok) {
    if (answer.message)
      announce(t().sweepsRefused(answer.message));
    return null;
  }
  if (!answer.opened.ok) {
    announce(t().sweepsRefused(answer.opened.message));
    return null;
  }
  return answer;
}

function sweepSet(answer, names) {
  const opened = answer.opened;
  return {
    kind: 'file', fileName: names.length === 1 ? names[0] : `${names[0]} … ${names[names.length - 1]}`,
    format: opened.format, header: opened.header, resultColumns: opened.resultColumns || [],
    rows: opened.rows.length ? opened.rows : [blankRow(opened.header.length)],
    sweeps: {
      names, ids: answer.crystals.map((crystal) => crystal.id), table: toBase64(answer.bytes),
      failed: answer.failed, warnings: answer.warnings,
    },
  };
}

let sweepsOpening = 0;
// For the tests: no sweeps being read, fitted or drawn.
const sweepsSettled = () => sweepsOpening === 0 && !refitting && !sweepFitPending();

async function openSweeps(list) {
  sweepsOpening++;
  try {
    await openSweepsNow([...list]);
  } finally {
    sweepsOpening--;
  }
}
async function openSweepsNow(chosen) {
  if (chosen.length === 0)
    return;
  if (!engine) {
    announce(engineFailure ? t().engineFailed(engineFailure) : t().engineStarting);
    return;
  }
  // A file the browser cannot read keeps its row: the engine says why.
  const files = await Promise.all(chosen.map(async (file) => {
    try {
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    } catch (failure) {
      return { name: file.name, bytes: null };
    }
  }));
  await refitting;
  const answer = await fitSweeps(files);
  if (!answer) {
    if (sweepProblem)
      announce(t().sweepsRefused(sweepProblem));
    return;
  }
  clearAnnouncement();
  commit();
  state.set = sweepSet(answer, files.map((file) => file.name));
  sweepFiles = files;
  keepSweepFiles();
  startSet();
  showSweepStatus();
}

// The set as the sweeps' table gave it, or edited since.
async function sweepSetEdited() {
  const opened = await engine.open(fromBase64(state.set.sweeps.table));
  const rows = state.set.rows.filter((_, index) => !rowIsEmpty(index));
  return !opened.ok || JSON.stringify(opened.rows) !== JSON.stringify(rows);
}

// A fixture field changed: the sweeps fitted again, in place. A set edited
// since it was fitted is left as it is, and the page says so.
function refit() {
  if (!engine)
    return;
  if (refitting) {
    refitAgain = true;
    return;
  }
  refitting = (async () => {
    do {
      refitAgain = false;
      const files = state.set.sweeps ? sweepFiles : [];
      if (!files) {
        await fitSweeps([]);
        showSweepStatus();
        continue;
      }
      if (files.length && await sweepSetEdited()) {
        await fitSweeps([]);
        showSweepStatus(t().sweepsEdited);
        continue;
      }
      const answer = await fitSweeps(files);
      if (answer && !refitAgain && files.length && files === sweepFiles)
        replaceSweepSet(answer, files);
    } while (refitAgain);
  })().finally(() => { refitting = null; });
}
function replaceSweepSet(answer, files) {
  const row = ui.row;
  commit();
  state.set = sweepSet(answer, files.map((file) => file.name));
  startSet();
  ui.row = ui.anchorRow = Math.min(row, state.set.rows.length - 1);
  renderGrid(true);
  showSweepStatus();
  showSweepFit(ui.row);
}

// "Save…" of a sweeps' set: what `ldfo-calc sweep` writes for its files
// and fixture. False when the set was edited: it is then saved as any set.
async function saveSweeps() {
  await refitting;
  if (sweepProblem) {
    announce(t().notSavedFixture(sweepProblem));
    return true;
  }
  if (await sweepSetEdited())
    return false;
  download(fromBase64(state.set.sweeps.table), 'sweeps.csv', 'text/csv');
  return true;
}

function showSweepStatus(extra) {
  const sweeps = state.set.sweeps;
  let text = '';
  if (sweeps) {
    text = t().sweepsFitted(sweeps.names.length, sweeps.failed);
    if (!sweepFiles)
      text += ` ${t().sweepsNotKept}`;
    if (extra)
      text += ` ${extra}`;
  }
  setText(byId('sweep-status'), text);
  const list = byId('sweep-warnings');
  const warnings = sweeps ? sweeps.warnings : [];
  if (!unchanged(list, warnings)) {
    list.textContent = '';
    for (const warning of warnings) {
      const item = document.createElement('li');
      item.textContent = warning;
      list.append(item);
    }
  }
}

let sweepsChecked = false;
addView({
  // The first answer: the fields restored are checked as the command would.
  show() {
    if (!sweepsChecked) {
      sweepsChecked = true;
      showSweepStatus();
      fitSweeps([]);
    }
  },
  language() {
    showSweepStatus();
  },
  clear() {
    if (!state.set.sweeps)
      forgetSweepFiles();
    showSweepStatus();
  },
});

byId('open-sweeps').addEventListener('click', () => byId('sweep-files').click());
byId('sweep-files').addEventListener('change', (event) => {
  const files = [...event.target.files];
  event.target.value = '';
  openSweeps(files);
});
for (const id of Object.values(FIXTURE_FIELDS))
  byId(id).addEventListener('input', refit);
