// The page's start: the language applied to the markup and every part, the
// state restored, the focus, the engine started after the first paint, and
// window.workbench for the tests and the measurements.

function applyLanguage() {
  const texts = t();
  document.documentElement.lang = state.language;
  document.title = texts.pageTitle;
  for (const element of document.querySelectorAll('[data-t]'))
    element.textContent = texts[element.dataset.t];
  for (const element of document.querySelectorAll('[data-t-label]'))
    element.setAttribute('aria-label', texts[element.dataset.tLabel]);
  for (const element of document.querySelectorAll('[data-t-alt]'))
    element.alt = texts[element.dataset.tAlt];
  for (const key of ['C1', 'C2', 'C3', 'Cs'])
    byId(key).setAttribute('aria-label', `${key} (${texts.units.pF})`);
  byId('language').value = state.language;
  if (!storageWorks)
    showStorageProblem();
  buildHead();
  renderGrid(true);
  showSetName();
  eachView('language', lastResult);
  if (lastResult)
    showProblems(lastResult.optionProblems || {});
  refreshGroupChoice(lastResult ? lastResult.groups : null);
}
byId('language').addEventListener('change', (event) => {
  state.language = event.target.value === 'ru' ? 'ru' : 'en';
  applyLanguage();
  persistNow();
});

restore();
setEditableColumns();
showOptions();
applyLanguage();
persistNow();   // also finds out at once whether the browser keeps anything
// The focus (which lays the page out) waits for the first frame.
requestAnimationFrame(() => {
  if (!grid.contains(document.activeElement))
    moveTo(0, 0);
});

async function startEngine() {
  if (typeof WorkbenchEngine === 'undefined') {
    engineFailure = 'the module is missing from this page';
    announce(t().engineFailed(engineFailure));
    return;
  }
  setText(byId('engine-state'), t().engineStarting);
  try {
    const started = await WorkbenchEngine.start();
    await started.setDecimalSymbol(decimal);
    engine = started;
    setText(byId('engine-state'), '');
    changed();
  } catch (failure) {
    setText(byId('engine-state'), '');
    engineFailure = String((failure && failure.message) || failure);
    announce(t().engineFailed(engineFailure));
  }
}
performance.measure('workbench-start', { start: scriptStart });
// The module is decoded after the first paint, so that the page shows at once.
const afterFirstPaint = () => requestAnimationFrame(() => setTimeout(startEngine, 0));
if (document.readyState === 'loading')
  document.addEventListener('DOMContentLoaded', afterFirstPaint);
else
  afterFirstPaint();

// For the tests and the measurements: the engine's newest answer.
window.workbench = { current: () => current(), settled: () => engine !== null && shownVersion === version, where: () => engine && engine.where };
