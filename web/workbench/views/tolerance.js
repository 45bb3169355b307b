// The tolerance run of `ldfo-calc filter --tolerance=PCT` and its options:
// its fields, "Run tolerance" with its progress and "Cancel", and its
// results, the percentiles, the yield and each capacitor's effect. The
// trials run in a worker of their own (engine.another()), a piece at a
// time, so that the computes for edits never wait on them and a run stops
// between two pieces. A run belongs to the design it varied and to the
// fields it was given: an edit that changes either cancels it, or clears
// its results.

let toleranceRun = null;      // the run under way: { key (once begun), tolerance (its fields), call }
let toleranceOutcome = null;  // the finished run while it applies: { key, json, design, accepted, withoutBand, overParts }
// A piece of trials takes about this long (ms): short enough that a cancel
// stops soon, long enough that the messages between pieces cost nothing;
// shorter where no worker could start and the trials share the page's thread.
const tolerancePieceMs = () => (engine.where === 'worker' ? 100 : 30);

// What a run applies to: the design as the engine gives it (its JSON:
// crystals, parts, measured curve, warnings) and the tolerance fields.
const toleranceKey = (designJson, tolerance) => JSON.stringify([designJson, tolerance]);

// The design's JSON to save: with the run's "tolerance" while it applies,
// as `ldfo-calc filter --tolerance=... --json` prints it.
function savedDesignJson(filter) {
  return toleranceOutcome && toleranceOutcome.key === toleranceKey(filter.json, state.tolerance)
    ? toleranceOutcome.json : filter.json;
}

addView({
  ask(question) {
    question.tolerance = Object.assign({}, state.tolerance);
  },
  show(result) {
    setText(byId('tolerance-problem'), (result.optionProblems && result.optionProblems.tolerance) || '');
    const filter = result.filter;
    const key = filter && filter.ok ? toleranceKey(filter.json, state.tolerance) : null;
    const runStale = toleranceRun && toleranceRun.key && toleranceRun.key !== key;
    const outcomeStale = toleranceOutcome && toleranceOutcome.key !== key;
    if (runStale || outcomeStale) {
      stopTolerance();
      toleranceOutcome = null;
      byId('tolerance-note').dataset.note = 'cleared';
    }
    // A run can be asked for: its worker starts now, not on the click.
    if (key && state.tolerance.tolerance.trim() !== '' && engine)
      engine.another();
    showTolerance();
  },
  language() {
    showTolerance();
  },
  clear() {
    stopTolerance();
    toleranceOutcome = null;
    byId('tolerance-note').dataset.note = '';
    showTolerance();
  },
});

function stopTolerance() {
  if (!toleranceRun)
    return;
  const run = toleranceRun;
  toleranceRun = null;
  // Told after the piece it runs now; a new run's start waits behind it.
  if (run.call)
    run.call('toleranceCancel', []).catch(() => {});
  showProgress(null);
}

function showProgress(progress) {
  const bar = byId('tolerance-progress');
  const cancel = byId('cancel-tolerance');
  const running = progress !== null;
  // The focus on "Cancel" as it goes stays with the run's button.
  if (!running && document.activeElement === cancel)
    byId('run-tolerance').focus();
  bar.hidden = !running;
  cancel.hidden = !running;
  if (running) {
    bar.max = progress.total;
    bar.value = progress.done;
  }
  setText(byId('tolerance-count'), running ? t().toleranceRunning(progress.done, progress.total) : '');
}

function toleranceNote(note) {
  byId('tolerance-note').dataset.note = note;
  showTolerance();
}

async function runTolerance() {
  const clicked = performance.now();
  stopTolerance();
  toleranceOutcome = null;
  toleranceNote('');
  await withEngine(async () => {
    const result = await current();
    const filter = result && result.filter;
    if (!filter || !filter.ok) {
      toleranceNote('needsDesign');
      return;
    }
    if (result.optionProblems && result.optionProblems.tolerance)
      return;   // its message stands under the fields
    if (state.tolerance.tolerance.trim() === '') {
      toleranceNote('needsValue');
      return;
    }
    const run = { key: null, tolerance: Object.assign({}, state.tolerance), call: null };
    toleranceRun = run;
    showProgress({ done: 0, total: 1 });
    run.call = await engine.another();
    if (toleranceRun !== run)
      return;
    let progress = await run.call('toleranceBegin', [request()]);
    if (toleranceRun !== run)
      return;
    if (!progress.ok) {
      stopTolerance();
      setText(byId('tolerance-problem'), progress.message);
      return;
    }
    run.key = toleranceKey(progress.json, run.tolerance);
    // An edit while the run began: it no longer applies.
    const shown = lastResult && lastResult.filter;
    if (!shown || !shown.ok || toleranceKey(shown.json, state.tolerance) !== run.key) {
      stopTolerance();
      toleranceNote('cleared');
      return;
    }
    showProgress(progress);
    let piece = 4;
    while (progress.done < progress.total) {
      const started = performance.now();
      progress = await run.call('toleranceTrials', [piece]);
      if (toleranceRun !== run)
        return;
      if (!progress.ok) {
        stopTolerance();
        setText(byId('tolerance-problem'), progress.message);
        return;
      }
      const took = Math.max(1, performance.now() - started);
      piece = Math.max(1, Math.min(2 * piece, Math.round(piece * tolerancePieceMs() / took)));
      showProgress(progress);
    }
    const finished = await run.call('toleranceFinish', []);
    if (toleranceRun !== run)
      return;
    toleranceRun = null;
    showProgress(null);
    if (!finished.ok) {
      setText(byId('tolerance-problem'), finished.message);
      return;
    }
    toleranceOutcome = Object.assign({ key: run.key, design: JSON.parse(finished.json) }, finished);
    showTolerance();
    // For the measurements: from the click to the results shown.
    performance.measure('workbench-tolerance', { start: clicked });
    document.dispatchEvent(new CustomEvent('workbench-tolerance-shown'));
  });
}

function showTolerance() {
  const box = byId('tolerance-results');
  const note = byId('tolerance-note').dataset.note || '';
  const texts = t();
  const notes = { cleared: texts.toleranceCleared, needsDesign: texts.toleranceNeedsDesign, needsValue: texts.toleranceNeedsValue };
  setText(byId('tolerance-note'), toleranceOutcome ? '' : (notes[note] || ''));
  if (toleranceRun)
    showProgress({ done: byId('tolerance-progress').value, total: byId('tolerance-progress').max });
  if (unchanged(box, [state.language, toleranceOutcome && toleranceOutcome.json]))
    return;
  box.textContent = '';
  if (!toleranceOutcome)
    return;
  const u = texts.units;
  const tolerance = toleranceOutcome.design.tolerance;
  const p = tolerance.percentiles;
  const about = document.createElement('p');
  about.textContent = `${texts.toleranceAround(tolerance.trials, tolerance.seed, toleranceOutcome.overParts)}: `
    + `${texts.capacitor} ±${exact(tolerance.tolerance_pct)} %, Fo ±${exact(tolerance.fo_error_Hz)} ${u.Hz}, C0 ±${exact(tolerance.c0_error_pF)} ${u.pF}`;
  const percentiles = (values, kind, unit) => values.map((value) => (value === null ? benchCell(null) : withUnit(benchCell(value, kind), unit)));
  const names = texts.figureNames;
  const wrap = scrollingTable('tolerance', texts.toleranceTable, [texts.figureColumn, '5 %', '50 %', '95 %'], [
    [names.bandwidth, ...percentiles(p.bandwidth_Hz, 'Hz', u.Hz)],
    [names.centre, ...percentiles(p.centre_kHz, 'kHz', u.kHz)],
    [names.ripple, ...percentiles(p.ripple_dB, 'dB', u.dB)],
    [names.loss, ...percentiles(p.loss_dB, 'dB', u.dB)],
  ]);
  const table = wrap.querySelector('table');
  const foot = table.createTFoot();
  const footRow = (name, text) => {
    const row = foot.insertRow();
    if (name) {
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = name;
      row.append(th);
    }
    const td = row.insertCell();
    td.colSpan = name ? 3 : 4;
    td.textContent = text;
  };
  footRow(texts.yieldName, texts.yieldText(exact(tolerance.yield), toleranceOutcome.accepted, tolerance.trials,
    exact(tolerance.accept.bandwidth_pct), state.filter.bandwidth, exact(tolerance.accept.ripple_dB)));
  if (toleranceOutcome.withoutBand > 0)
    footRow('', texts.withoutBand(toleranceOutcome.withoutBand));
  const effect = (value) => (value === null ? benchCell(null) : benchCell(value, 'offsetHz'));
  const sensitivity = scrollingTable('sensitivity', texts.sensitivityTable, [texts.capacitor, texts.bandwidthEffect, texts.centreEffect],
    tolerance.sensitivity.map((s) => [s.name, effect(s.bandwidth_Hz_per_pct), effect(s.centre_Hz_per_pct)]));
  box.append(about, wrap, sensitivity);
}

byId('run-tolerance').addEventListener('click', runTolerance);
byId('cancel-tolerance').addEventListener('click', () => {
  stopTolerance();
  byId('run-tolerance').focus();
});
