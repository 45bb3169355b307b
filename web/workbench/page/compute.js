// The page's side of the engine (engine.js, the one place that talks to
// the worker): each change asks anew, and only the newest answer is shown,
// by the grid, the option fields' messages and every registered view.

let engine = null;
let engineFailure = null;
let version = 0;         // bumped by every change of what the engine computes from
let computing = null;    // the promise of the newest request
let computeQueued = false;

// Each change asks anew; only the answer to the newest question is shown,
// so what is on the screen always belongs to the model as it is.
function changed() {
  version += 1;
  if (!engine || computeQueued)
    return;
  computeQueued = true;
  queueMicrotask(() => {
    computeQueued = false;
    compute();
  });
}
function compute() {
  const asked = version;
  const question = request();
  const start = performance.now();
  const answer = engine.compute(question).then((result) => {
    const answered = performance.now();
    if (result && !result.stale && asked === version) {
      show(result, question);
      // For the measurements: the engine's time and the page's own.
      performance.measure('workbench-engine', { start, end: answered });
      performance.measure('workbench-show', { start: answered });
    }
    return result;
  }, (failure) => {
    if (asked === version)
      announce(String((failure && failure.message) || failure));
  });
  computing = answer;
  return answer;
}
// The newest answer, once it is there (for the downloads).
async function current() {
  while (computing) {
    const waited = computing;
    await waited;
    if (waited === computing)
      break;
  }
  return lastResult;
}

// The newest answer shown: the grid and the option fields here, then each
// view (views.js).
let shownVersion = -1;
function show(result, question) {
  lastResult = result;
  results = new Array(state.set.rows.length).fill(null);
  result.rows.forEach((row, index) => {
    results[question.rowNumbers[index] - 1] = row;
  });
  const trouble = result.tableProblem || result.failure || '';
  if (trouble)
    announce(trouble);
  else if (byId('alert').dataset.fromResult)
    clearAnnouncement();
  byId('alert').dataset.fromResult = trouble ? '1' : '';
  const lossy = result.lossyCells && result.lossyCells.length ? t().lossy(result.lossyCells.length) : '';
  setText(byId('lossy'), lossy);
  renderGrid(true);
  sayRowNote();
  showProblems(result.optionProblems || {});
  eachView('show', result, question);
  showSetName();
  shownVersion = version;
  document.dispatchEvent(new CustomEvent('workbench-shown', { detail: { version } }));
}
