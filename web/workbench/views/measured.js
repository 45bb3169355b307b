// The filter as measured: "Open measured response…" or a file dropped on
// the response plot (a Touchstone .s2p or a CSV of Hz and dB), its bytes
// sent with every question as `ldfo-calc filter --measured=FILE` reads the
// file; the measured curve on the response plot (the engine draws it), the
// table of its figures beside the simulated ones, and the warning when it
// was measured against another resistance than the design's.

const MEASURED_KEY = 'ldfo-workbench-measured';
let measuredFile = null;   // { name, bytes: Uint8Array }

function keepMeasured() {
  try {
    if (!measuredFile) {
      window.localStorage.removeItem(MEASURED_KEY);
      return;
    }
    let binary = '';
    for (let i = 0; i < measuredFile.bytes.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, measuredFile.bytes.subarray(i, i + 0x8000));
    window.localStorage.setItem(MEASURED_KEY, JSON.stringify({ name: measuredFile.name, bytes: btoa(binary) }));
  } catch (failure) {
    // The browser keeps nothing more: the file stays for this visit, and
    // the page says so where it keeps nothing at all (storage.js).
  }
}

function restoreMeasured() {
  try {
    const saved = JSON.parse(window.localStorage.getItem(MEASURED_KEY) || 'null');
    if (saved && typeof saved.name === 'string' && typeof saved.bytes === 'string')
      measuredFile = { name: saved.name, bytes: Uint8Array.from(atob(saved.bytes), (c) => c.charCodeAt(0)) };
  } catch (failure) {
    measuredFile = null;
  }
}

async function openMeasured(file) {
  if (!file)
    return;
  const bytes = await fileBytes(file);
  if (!bytes)
    return;
  measuredFile = { name: file.name, bytes };
  keepMeasured();
  changed();
}

addView({
  ask(question) {
    if (measuredFile)
      question.measured = { name: measuredFile.name, bytes: measuredFile.bytes };
  },
  show(result) {
    showMeasured(result.filter);
  },
  language(result) {
    showMeasured(result ? result.filter : null);
  },
  clear() {
    measuredFile = null;
    keepMeasured();
  },
});

function showMeasured(filter) {
  const texts = t();
  byId('remove-measured').hidden = !measuredFile;
  const designed = !!(filter && filter.ok);
  const measured = designed ? filter.design.measured : null;
  setText(byId('measured-problem'), designed ? filter.measuredProblem : '');
  // The reference warning in the page's terms, as the design's warnings say it.
  const reference = ((filter && filter.notices) || []).find((notice) => notice.kind === 'measuredReference');
  setText(byId('measured-warning'), measured && reference
    ? t().warnings.measuredReference(reference, (value) => Readable.text(value, 'dB'), (value) => Readable.text(value, 'ohm')) : '');
  let name = '';
  if (measured)
    name = texts.measuredFile(measured.file, measured.points, measured.reference_ohm === null ? null : exact(measured.reference_ohm));
  else if (measuredFile && !(designed && filter.measuredProblem))
    name = texts.measuredWaits(measuredFile.name);
  setText(byId('measured-name'), name);
  const box = byId('measured-results');
  if (unchanged(box, [state.language, measured, measured && filter.beside.measured, designed && !!filter.design.parts]))
    return;
  box.textContent = '';
  if (!measured)
    return;
  const against = filter.design.parts ? texts.asBuilt : texts.simulatedColumn;
  box.append(scrollingTable('measured', texts.measuredTable, [texts.figureColumn, texts.measuredColumn, against, texts.difference],
    besideRows(filter.beside.measured)));
}

byId('open-measured').addEventListener('click', () => byId('measured-file').click());
byId('measured-file').addEventListener('change', (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  openMeasured(file);
});
byId('remove-measured').addEventListener('click', () => {
  measuredFile = null;
  keepMeasured();
  changed();
  byId('open-measured').focus();
});

// A file dropped on the response plot is the measured response, not a
// table: it goes no further than the plot.
const responseFigure = byId('response-plot-figure');
const dropsFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes('Files');
responseFigure.addEventListener('dragover', (event) => {
  if (!dropsFiles(event))
    return;
  event.preventDefault();
  setText(byId('drop-hint'), t().dropMeasured);
});
responseFigure.addEventListener('dragleave', (event) => {
  if (!responseFigure.contains(event.relatedTarget))
    setText(byId('drop-hint'), t().dropHint);
});
responseFigure.addEventListener('drop', (event) => {
  setText(byId('drop-hint'), t().dropHint);
  if (!dropsFiles(event) || !event.dataTransfer.files.length)
    return;
  event.preventDefault();
  event.stopPropagation();
  document.body.classList.remove('dropping');
  openMeasured(event.dataTransfer.files[0]);
});

restoreMeasured();
