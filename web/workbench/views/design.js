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
      setText(byId('filter-problem'), filter.message);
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
    setText(byId('design-title'), t().noFilter);
    return;
  }
  for (const warning of filter.warnings || []) {
    const item = document.createElement('li');
    item.textContent = warning;
    warnings.append(item);
  }
  if (!filter.ok) {
    setText(byId('design-title'), '');
    setText(byId('filter-problem'), filter.message);
    return;
  }
  setText(byId('design-title'), filter.title);
  const d = filter.design;
  const texts = t();
  const u = texts.units;
  const meshes = plainTable(texts.meshes, [texts.mesh, texts.crystal, `Ld (${u.mH})`, `Fo (${u.kHz})`, `C0 (${u.pF})`, `Ct (${u.pF})`],
    d.crystals.map((crystal, index) => [String(index + 1), crystal.id, exact(crystal.Ld_mH), exact(crystal.Fo_kHz),
      exact(crystal.C0_pF), d.tuning_pF[index] === null ? texts.none : exact(d.tuning_pF[index])]));
  meshes.id = 'meshes';
  const couplings = plainTable(texts.couplings, [texts.between, `CK (${u.pF})`],
    d.coupling_pF.map((value, index) => [`${index + 1}–${index + 2}`, exact(value)]));
  couplings.id = 'couplings';
  for (const part of [meshes, couplings]) {
    const wrap = document.createElement('div');
    wrap.className = 'table-scroll';
    wrap.append(part);
    body.append(wrap);
  }
  const last = d.crystals.length;
  const shunts = (d.shunt_pF || []).map((value) => (value === null ? texts.none : `${exact(value)} ${u.pF}`)).join(', ');
  const figures = [
    [texts.meshFrequency, `${exact(d.mesh_kHz)} ${u.kHz}`],
    [texts.designBandwidth, `${exact(d.design_bandwidth_Hz)} ${u.Hz}`],
    [texts.endResistance, `${exact(d.end_ohm[0])} ${u.ohm} (${texts.mesh} 1), ${exact(d.end_ohm[1])} ${u.ohm} (${texts.mesh} ${last})`],
    [texts.sourceLoad, `${exact(d.source_ohm)} ${u.ohm}, ${exact(d.load_ohm)} ${u.ohm}`],
  ];
  if (shunts)
    figures.push([texts.shunt, shunts]);
  if (d.matching)
    d.matching.ends.forEach((end, index) => figures.push([texts.matchingPort(index + 1), end.C_pF === null ? texts.notMatched(exact(end.end_ohm))
      : texts.matchedEnd(exact(end.end_ohm), exact(end.C_pF), end.capacitor_across, exact(end.L_uH), exact(end.reactance_ohm))]));
  figures.push(
    [`${texts.simulated}: ${texts.simBandwidth}`, `${exact(d.simulated.bandwidth_Hz)} ${u.Hz} (${texts.asked} ${f.bandwidth} ${u.Hz})`],
    [`${texts.simulated}: ${texts.simCentre}`, `${exact(d.simulated.centre_kHz)} ${u.kHz} (fd ${exact(d.mesh_kHz)} ${u.kHz})`],
    [`${texts.simulated}: ${texts.simRipple}`, `${exact(d.simulated.ripple_dB)} ${u.dB}` + (f.type === 'chebyshev' ? ` (${texts.asked} ${f.ripple} ${u.dB})` : '')],
    [`${texts.simulated}: ${texts.simLoss}`, `${exact(d.simulated.loss_dB)} ${u.dB}`]);
  const list = document.createElement('dl');
  list.className = 'figures';
  for (const [name, value] of figures) {
    const dt = document.createElement('dt');
    dt.textContent = name;
    const dd = document.createElement('dd');
    dd.textContent = value;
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
byId('save-json').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.json, 'design.json', 'application/json'))));
byId('save-netlist').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.spice, 'filter.cir', 'text/plain'))));
byId('save-response-plot').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.responseSvg, 'response-plot.svg', 'image/svg+xml'))));
