// The option fields (the jig, the matching, the filter, the sweeps'
// fixture, which sweeps.js fits with): shown from the
// model, typed into it, their problems shown; the filter's group choice.

function showProblems(problems) {
  for (const key of ['C1', 'C2', 'C3', 'Cs']) {
    const message = (problems.jig && problems.jig[key]) || '';
    setText(byId(key + '-problem'), message);
    byId(key).setAttribute('aria-invalid', message ? 'true' : 'false');
  }
  setText(byId('match-problem'), optionProblem(problems.match, problems.matchOption));
  byId('match-size').setAttribute('aria-invalid', problems.match ? 'true' : 'false');
  setText(byId('filter-problem'), optionProblem(problems.filter, problems.filterOption));
}

function refreshGroupChoice(groups) {
  const select = byId('filter-group');
  const grouped = matching();
  const wanted = grouped && groups ? groups.map((group) => ({ value: String(group.group), label: `${group.group}: ${group.members.join(' ')}` }))
    : [{ value: '', label: t().allCrystals }];
  // A chosen group that the matching no longer has stays chosen (the
  // design then says it is missing) rather than being swapped silently.
  if (grouped && !wanted.some((option) => option.value === state.filter.group))
    wanted.push({ value: state.filter.group, label: state.filter.group });
  const same = select.options.length === wanted.length
    && wanted.every((option, index) => select.options[index].value === option.value && select.options[index].text === option.label);
  if (!same) {
    select.textContent = '';
    for (const option of wanted)
      select.add(new Option(option.label, option.value));
  }
  select.value = grouped ? state.filter.group : '';
  if (select.selectedIndex < 0)
    select.selectedIndex = 0;
  select.disabled = !grouped;
}

const OPTIONS = [
  ['C1', 'jig', 'C1'], ['C2', 'jig', 'C2'], ['C3', 'jig', 'C3'], ['Cs', 'jig', 'Cs'],
  ['match-size', 'match', 'size'], ['match-ld', 'match', 'ldTolerance'], ['match-spread', 'match', 'maxSpread'],
  ['filter-type', 'filter', 'type'], ['filter-bandwidth', 'filter', 'bandwidth'], ['filter-ripple', 'filter', 'ripple'],
  ['filter-qu', 'filter', 'qu'], ['filter-termination', 'filter', 'termination'], ['filter-c0', 'filter', 'c0'],
  ['filter-group', 'filter', 'group'], ['filter-parts', 'filter', 'parts'], ['filter-system', 'filter', 'system'],
  ['tolerance-pct', 'tolerance', 'tolerance'], ['tolerance-fo', 'tolerance', 'foError'], ['tolerance-c0', 'tolerance', 'c0Error'],
  ['tolerance-trials', 'tolerance', 'trials'], ['tolerance-seed', 'tolerance', 'seed'],
  ['tolerance-accept-bandwidth', 'tolerance', 'acceptBandwidth'], ['tolerance-accept-ripple', 'tolerance', 'acceptRipple'],
  ['fixture-r0', 'fixture', 'r0'], ['fixture-through-loss', 'fixture', 'throughLoss'],
  ['fixture-stray', 'fixture', 'stray'], ['fixture-ppm', 'fixture', 'ppm'],
];
function showOptions() {
  for (const [id, part, key] of OPTIONS) {
    if (id === 'filter-group')
      continue;
    if (byId(id).value !== state[part][key])
      byId(id).value = state[part][key];
  }
  byId('filter-fit').checked = state.filter.fit;
  byId('filter-predistort').checked = state.filter.predistort === true;
  byId('filter-ripple').disabled = state.filter.type !== 'chebyshev';
  byId('filter-parallel').checked = state.filter.parallel;
  byId('filter-parallel').disabled = state.filter.parts === '';
  refreshGroupChoice(lastResult ? lastResult.groups : null);
}
for (const [id, part, key] of OPTIONS) {
  const element = byId(id);
  element.addEventListener(element.tagName === 'SELECT' ? 'change' : 'input', () => {
    if (id === 'filter-group' && element.disabled)
      return;
    state[part][key] = element.value;
    if (id === 'filter-type')
      byId('filter-ripple').disabled = element.value !== 'chebyshev';
    if (id === 'filter-parts')
      byId('filter-parallel').disabled = element.value === '';
    if (id === 'match-size')
      refreshGroupChoice(lastResult ? lastResult.groups : null);
    persistSoon();
    changed();
  });
  element.addEventListener('change', persistNow);
}
for (const [id, key] of [['filter-fit', 'fit'], ['filter-predistort', 'predistort']]) {
  byId(id).addEventListener('change', (event) => {
    state.filter[key] = event.target.checked;
    persistNow();
    changed();
  });
}
byId('filter-parallel').addEventListener('change', (event) => {
  state.filter.parallel = event.target.checked;
  persistNow();
  changed();
});
