// The view of the filter's design: its title, warnings, meshes, couplings
// and figures, the response plot, and the design's downloads (JSON,
// netlist, response plot).

addView({
  show(result) {
    showFilter(result.filter);
  },
  language(result) {
    showFilter(result ? result.filter : null);
  },
});

function showFilter(filter) {
  const design = byId('design');
  const body = byId('design-body');
  const warnings = byId('design-warnings');
  const f = state.filter;
  if (unchanged(design, [state.language, filter && [filter.ok, filter.message, filter.warnings, filter.title, filter.json, filter.responseSvg],
    f.bandwidth, f.ripple, f.type])) {
    if (filter && !filter.ok)
      setText(byId('filter-problem'), optionProblem(filter.message, filter.option));
    return;
  }
  body.textContent = '';
  warnings.textContent = '';
  const hasDesign = !!(filter && filter.ok);
  for (const id of ['save-json', 'save-netlist', 'save-response-plot'])
    byId(id).disabled = !hasDesign;
  if (!hasDesign)
    showSvg(byId('response-plot'), '');
  if (!filter) {
    showTitle(t().noFilter);
    return;
  }
  // Each warning in the page's language and terms, its numbers rounded for
  // reading and exact in its title.
  const dB = (value) => Readable.text(value, 'dB'), ohm = (value) => Readable.text(value, 'ohm');
  const ratio = (value) => Readable.text(value, 'ratio'), percent = (value) => Readable.text(value, 'percent');
  const exactText = Readable.exact;
  (filter.notices || []).forEach((notice, index) => {
    const item = document.createElement('li');
    const say = t().warnings[notice.kind];
    item.textContent = say ? say(notice, dB, ohm, ratio, percent) : filter.warnings[index];
    if (say && say(notice, exactText, exactText, exactText, exactText) !== item.textContent)
      item.title = say(notice, exactText, exactText, exactText, exactText);
    warnings.append(item);
  });
  if (!filter.ok) {
    showTitle('');
    setText(byId('filter-problem'), optionProblem(filter.message, filter.option));
    return;
  }
  showTitle(filter.title);
  const d = filter.design;
  const texts = t();
  const u = texts.units;
  // A QER end mesh's second crystal ("parallel") on a row of its own, sharing the mesh's Ct.
  const rows = [];
  d.crystals.forEach((crystal, index) => {
    const row = (c, tuning) => [String(index + 1), c.id, Readable.cell(c.Ld_mH, 'mH'), Readable.cell(c.Fo_kHz, 'kHz'),
      Readable.cell(c.C0_pF, 'pF'), tuning];
    rows.push(row(crystal, d.tuning_pF[index] === null ? texts.none : Readable.cell(d.tuning_pF[index], 'pF')));
    if (crystal.parallel)
      rows.push(row(crystal.parallel, texts.inParallel));
  });
  const meshes = plainTable(texts.meshes, [texts.mesh, texts.crystal, `Ld (${u.mH})`, `Fo (${u.kHz})`, `C0 (${u.pF})`, `Ct (${u.pF})`], rows);
  meshes.id = 'meshes';
  const couplings = plainTable(texts.couplings, [texts.between, `CK (${u.pF})`],
    d.coupling_pF.map((value, index) => [`${index + 1}–${index + 2}`, Readable.cell(value, 'pF')]));
  couplings.id = 'couplings';
  for (const part of [meshes, couplings])
    body.append(scrollBox(part));
  const last = d.crystals.length;
  // A figure's value: its texts, and its numbers each rounded with the
  // exact value on hover and on copy.
  const number = (value, kind) => Readable.span(value, kind);
  const figures = [
    [texts.meshFrequency, number(d.mesh_kHz, 'kHz'), ` ${u.kHz}`],
    [texts.designBandwidth, number(d.design_bandwidth_Hz, 'Hz'), ` ${u.Hz}`],
    [texts.endResistance, number(d.end_ohm[0], 'ohm'), ` ${u.ohm} (${texts.mesh} 1), `, number(d.end_ohm[1], 'ohm'), ` ${u.ohm} (${texts.mesh} ${last})`],
    [texts.sourceLoad, number(d.source_ohm, 'ohm'), ` ${u.ohm}, `, number(d.load_ohm, 'ohm'), ` ${u.ohm}`],
  ];
  const shunts = (d.shunt_pF || []).flatMap((value, index) => [index ? ', ' : '', ...(value === null ? [texts.none] : [number(value, 'pF'), ` ${u.pF}`])]);
  if (shunts.length)
    figures.push([texts.shunt, ...shunts]);
  if (d.matching)
    d.matching.ends.forEach((end, index) => figures.push([texts.matchingPort(index + 1), number(end.end_ohm, 'ohm'), ` ${u.ohm}: `,
      ...(end.C_pF === null ? [texts.notMatched]
        : ['CM ', number(end.C_pF, 'pF'), ` ${u.pF} ${end.capacitor_across === 'filter' ? texts.acrossFilter : texts.acrossSystem}, LM `,
          number(end.L_uH, 'uH'), ` ${texts.microHenry} (`, number(end.reactance_ohm, 'ohm'), ` ${u.ohm} ${texts.atFd})`])]));
  if (d.predistortion) {
    const p = d.predistortion;
    figures.push([texts.predistortion, `${texts.dissipation} `, number(p.dissipation, 'ratio'), ` (${texts.limit} `, number(p.limit, 'ratio'), ')',
      ...(p.applied ? [`, ${texts.flatLoss} `, number(p.flat_loss_dB, 'dB'), ` ${u.dB}`] : [`: ${texts.ordinaryDesign}`])]);
  }
  if (d.qer)
    figures.push([texts.qerPrototype, `k `, number(d.qer.k, 'ratio'), `, q `, number(d.qer.q, 'ratio'), `, ${texts.leastRipple} `, number(d.qer.ripple_dB, 'dB'), ` ${u.dB}`]);
  figures.push(
    [`${texts.simulated}: ${texts.simBandwidth}`, number(d.simulated.bandwidth_Hz, 'Hz'), ` ${u.Hz} (${texts.asked} ${f.bandwidth} ${u.Hz})`],
    [`${texts.simulated}: ${texts.simCentre}`, number(d.simulated.centre_kHz, 'kHz'), ` ${u.kHz} (fd `, number(d.mesh_kHz, 'kHz'), ` ${u.kHz})`],
    [`${texts.simulated}: ${texts.simRipple}`, number(d.simulated.ripple_dB, 'dB'), ` ${u.dB}` + (f.type === 'chebyshev' ? ` (${texts.asked} ${f.ripple} ${u.dB})` : ''), ...(d.qer ? [` (${texts.qerPrototype} `, number(d.qer.ripple_dB, 'dB'), ` ${u.dB})`] : [])],
    [`${texts.simulated}: ${texts.simLoss}`, number(d.simulated.loss_dB, 'dB'), ` ${u.dB}`],
    [`${texts.simulated}: ${texts.simDelayCentre}`, number(d.simulated.group_delay_us.centre, 'us'), ` ${u.us}`],
    [`${texts.simulated}: ${texts.simDelayMax}`, number(d.simulated.group_delay_us.max, 'us'), ` ${u.us} (${texts.inBand})`],
    [`${texts.simulated}: ${texts.simDelayVariation}`, number(d.simulated.group_delay_us.variation, 'us'), ` ${u.us} (${texts.maxMinusMin})`]);
  const list = document.createElement('dl');
  list.className = 'figures';
  for (const [name, ...value] of figures) {
    const dt = document.createElement('dt');
    dt.textContent = name;
    const dd = document.createElement('dd');
    dd.append(...value);
    list.append(dt, dd);
  }
  body.prepend(list);
  showSvg(byId('response-plot'), filter.responseSvg);
  design.hidden = false;
}

const withDesign = (use) => (result) => {
  if (result.filter && result.filter.ok)
    use(result.filter);
};
// The design's JSON holds the tolerance run's results while they apply (views/tolerance.js).
byId('save-json').addEventListener('click', () => saveWith(withDesign((filter) => download(savedDesignJson(filter), 'design.json', 'application/json'))));
byId('save-netlist').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.spice, 'filter.cir', 'text/plain'))));
byId('save-response-plot').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.responseSvg, 'response-plot.svg', 'image/svg+xml'))));

// The design's heading, out of the page while it has no text.
function showTitle(text) {
  const title = byId('design-title');
  setText(title, text);
  title.hidden = !text;
}
