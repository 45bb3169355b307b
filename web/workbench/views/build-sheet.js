// The printed build sheet: what a builder needs at the bench, on one A4 page
// up to 8 poles: the set and the group, each mesh's crystal with its Fs and
// its offset from fd, every capacitor with the parts to buy (or its exact
// value when no series is chosen), the end resistances, the figures as
// designed and as built with the yield, and the response plot. It is on
// paper only (workbench.css), and built when the design changed, off the
// keystroke's path, or at the latest when the page is printed.

let sheetFilter = null;     // the design the sheet is to show
let sheetBuiltKey = null;   // what it shows
let sheetPending = 0;

addView({
  show(result) {
    sheetFilter = result.filter && result.filter.ok ? result.filter : null;
    sheetSoon();
  },
  language() {
    sheetSoon();
  },
});

function sheetSoon() {
  if (sheetPending)
    return;
  const later = window.requestIdleCallback || ((run) => setTimeout(run, 50));
  sheetPending = later(() => {
    sheetPending = 0;
    buildSheet();
  });
}
window.addEventListener('beforeprint', buildSheet);
document.addEventListener('workbench-tolerance-shown', sheetSoon);

function sheetGroup() {
  const choice = byId('filter-group');
  return choice.selectedIndex >= 0 ? choice.options[choice.selectedIndex].text : '';
}

function buildSheet() {
  const sheet = byId('build-sheet');
  // The design with the tolerance run's results while they apply (views/tolerance.js).
  const json = sheetFilter && savedDesignJson(sheetFilter);
  const key = JSON.stringify([state.language, json, sheetFilter && sheetFilter.warnings,
    byId('set-name').textContent, sheetGroup()]);
  if (key === sheetBuiltKey)
    return;
  sheetBuiltKey = key;
  const texts = t();
  if (!sheetFilter) {
    sheet.replaceChildren(sheetElement('p', texts.sheetNoDesign));
    return;
  }
  const d = json === sheetFilter.json ? sheetFilter.design : JSON.parse(json);
  const parts = [
    sheetElement('h1', texts.sheetTitle),
    sheetElement('p', byId('set-name').textContent, 'sheet-set'),
    sheetElement('p', `${texts.group}: ${sheetGroup()}`, 'sheet-group'),
    sheetElement('h2', sheetFilter.title),
  ];
  if (sheetFilter.warnings && sheetFilter.warnings.length) {
    const list = document.createElement('ul');
    list.className = 'sheet-warnings';
    for (const warning of sheetFilter.warnings)
      list.append(sheetElement('li', warning));
    parts.push(list);
  }
  const tables = document.createElement('div');
  tables.className = 'sheet-columns';
  tables.append(sheetMeshes(d, texts), sheetCapacitors(d, texts));
  parts.push(tables);
  const figures = document.createElement('div');
  figures.className = 'sheet-columns';
  figures.append(sheetEnds(d, texts), sheetFigures(d, texts));
  parts.push(figures);
  if (d.tolerance)
    parts.push(sheetYield(d.tolerance, texts));
  parts.push(sheetPlot(sheetFilter.responseSvg, texts));
  sheet.classList.toggle('sheet-long', d.crystals.length > 8);
  sheet.replaceChildren(...parts);
}

function sheetElement(name, text, className) {
  const element = document.createElement(name);
  element.textContent = text;
  if (className)
    element.className = className;
  return element;
}

// Each mesh's crystal, its Fs and how far it lies from the mesh frequency
// fd that the tuning capacitor brings it to.
function sheetMeshes(d, texts) {
  const u = texts.units;
  const table = plainTable(`${texts.meshes} (fd ${Readable.text(d.mesh_kHz, 'kHz')} ${u.kHz})`,
    [texts.mesh, texts.crystal, `Fs (${u.kHz})`, `${texts.sheetOffset} (${u.Hz})`, `Ld (${u.mH})`, `C0 (${u.pF})`],
    d.crystals.flatMap((crystal, index) => {
      const row = (c, id) => [String(index + 1), id, Readable.cell(c.Fo_kHz, 'kHz'),
        Readable.cell((c.Fo_kHz - d.mesh_kHz) * 1000, 'offsetHz'), Readable.cell(c.Ld_mH, 'mH'), Readable.cell(c.C0_pF, 'pF')];
      // A QER end mesh's second crystal, in parallel with the first.
      return crystal.parallel ? [row(crystal, crystal.id), row(crystal.parallel, `${crystal.parallel.id} (${texts.inParallel})`)]
        : [row(crystal, crystal.id)];
    }));
  table.id = 'sheet-meshes';
  return table;
}

// Every capacitor: the parts to buy when a series is chosen, as the parts
// table of the answer gives them; else its exact value, to trim to.
function sheetCapacitors(d, texts) {
  const u = texts.units;
  let table;
  if (d.parts) {
    const series = `${d.parts.series}${d.parts.parallel ? `, ${texts.sheetPairs}` : ''}`;
    table = plainTable(`${texts.sheetCapacitors}: ${series}`,
      [texts.sheetCapacitor, `${texts.sheetIdeal} (${u.pF})`, `${texts.sheetParts} (${u.pF})`, `${texts.sheetError} (%)`],
      d.parts.capacitors.map((part) => [part.name, Readable.cell(part.ideal_pF, 'pF'),
        part.short ? texts.sheetShort : part.parts_pF.map((value) => Readable.exact(value)).join(' + '),
        part.short ? '' : Readable.cell(part.error_pct, 'percent')]));
  } else {
    const rows = [];
    const add = (name, value) => {
      if (value !== null)
        rows.push([name, Readable.cell(value, 'pF'), Readable.exact(value)]);
    };
    d.coupling_pF.forEach((value, index) => add(`CK${index + 1}-${index + 2}`, value));
    d.tuning_pF.forEach((value, index) => add(`Ct${index + 1}`, value));
    (d.shunt_pF || []).forEach((value, index) => add(`Cp${index + 1}`, value));
    table = plainTable(`${texts.sheetCapacitors}: ${texts.sheetNoSeries}`,
      [texts.sheetCapacitor, `${texts.sheetIdeal} (${u.pF})`, `${texts.sheetExact} (${u.pF})`], rows);
  }
  table.id = 'sheet-capacitors';
  return table;
}

function sheetEnds(d, texts) {
  const u = texts.units;
  const last = d.crystals.length;
  const ohm = (value) => Readable.cell(value, 'ohm');
  const table = plainTable(texts.sheetEnds, ['', `R (${u.ohm})`], [
    [`${texts.endResistance}, ${texts.mesh} 1`, ohm(d.end_ohm[0])],
    [`${texts.endResistance}, ${texts.mesh} ${last}`, ohm(d.end_ohm[1])],
    [texts.sheetSource, ohm(d.source_ohm)],
    [texts.sheetLoad, ohm(d.load_ohm)],
  ]);
  table.id = 'sheet-ends';
  return table;
}

// The figures of the simulation as designed, as built with the parts, and
// as measured, where the answer has them.
function sheetFigures(d, texts) {
  const u = texts.units;
  const columns = [[texts.sheetDesigned, d.simulated]];
  if (d.parts)
    columns.push([texts.sheetBuilt, d.parts.simulated]);
  if (d.measured)
    columns.push([texts.sheetMeasured, d.measured]);
  const delay = (figures, key) => (figures.group_delay_us ? figures.group_delay_us[key] : null);
  const rows = [
    [`${texts.simBandwidth} (${u.Hz})`, (figures) => figures.bandwidth_Hz, 'Hz'],
    [`${texts.simCentre} (${u.kHz})`, (figures) => figures.centre_kHz, 'kHz'],
    [`${texts.simRipple} (${u.dB})`, (figures) => figures.ripple_dB, 'dB'],
    [`${texts.simLoss} (${u.dB})`, (figures) => figures.loss_dB, 'dB'],
    [`${texts.sheetDelayCentre} (${u.us})`, (figures) => delay(figures, 'centre'), 'us'],
    [`${texts.sheetDelayMax} (${u.us})`, (figures) => delay(figures, 'max'), 'us'],
    [`${texts.sheetDelayVariation} (${u.us})`, (figures) => delay(figures, 'variation'), 'us'],
  ];
  const table = plainTable(texts.sheetFigures, ['', ...columns.map(([name]) => name)],
    rows.map(([name, pick, kind]) => [name, ...columns.map(([, figures]) => {
      const value = pick(figures);
      return value === null || value === undefined ? '' : Readable.cell(value, kind);
    })]));
  table.id = 'sheet-figures';
  return table;
}

function sheetYield(tolerance, texts) {
  const line = document.createElement('p');
  line.id = 'sheet-yield';
  line.append(`${texts.sheetYield}: `, Readable.span(tolerance.yield * 100, 'percent'), ' % ',
    texts.sheetYieldOf(tolerance.trials, Readable.exact(tolerance.tolerance_pct), Readable.exact(tolerance.fo_error_Hz),
      Readable.exact(tolerance.c0_error_pF), Readable.exact(tolerance.accept.bandwidth_pct), Readable.exact(tolerance.accept.ripple_dB)));
  return line;
}

// The plot as a picture of its own: the screen's copy keeps its element
// ids to itself.
function sheetPlot(svg, texts) {
  const figure = document.createElement('figure');
  figure.id = 'sheet-plot';
  const picture = document.createElement('img');
  picture.alt = texts.responsePlot;
  picture.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg || '')}`;
  figure.append(picture);
  return figure;
}
