// The parts to buy: with a series chosen ("Parts", "Pairs in parallel",
// `ldfo-calc filter --parts=E24 --parallel`), the table of every capacitor,
// its ideal value, the parts and their error, as --parts gives it, and the
// ladder simulated with them beside the ideal one.

addView({
  ask(question) {
    if (question.filter) {
      question.filter.parts = state.filter.parts;
      question.filter.parallel = state.filter.parts !== '' && state.filter.parallel;
    }
  },
  show(result) {
    showParts(result.filter);
  },
  language(result) {
    showParts(result ? result.filter : null);
  },
});

function showParts(filter) {
  const box = byId('parts-view');
  const parts = filter && filter.ok ? filter.design.parts : null;
  if (unchanged(box, [state.language, parts, parts && filter.beside.parts]))
    return;
  box.textContent = '';
  if (!parts)
    return;
  const texts = t();
  const u = texts.units;
  const rows = parts.capacitors.map((part) => [
    part.name,
    benchCell(part.ideal_pF, 'pF'),
    part.short ? texts.short : part.parts_pF.map(exact).join(' + '),
    part.short ? '' : benchCell(part.error_pct, 'percent'),
  ]);
  box.append(scrollingTable('parts', texts.partsTable,
    [texts.capacitor, `${texts.ideal} (${u.pF})`, `${texts.partsColumn} (${u.pF})`, `${texts.partsError} (%)`], rows));
  box.append(scrollingTable('as-built', texts.asBuiltTable, [texts.figureColumn, texts.asBuilt, texts.ideal, texts.difference],
    besideRows(filter.beside.parts)));
}
