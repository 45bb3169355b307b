// The view of the set plot: the engine's picture of the set, patched in
// place; a large set's plot waits for the user's word, a click on a mark
// selects its crystal's row, and "Save set plot" writes it.

const LARGE_SET = 1500;   // crystals; their plot is some 400 kB
let largePlotWanted = false;
let plotRows = [];        // per data row of the plot: its grid row number

addView({
  ask(question) {
    question.setPlot = question.rows.length <= LARGE_SET || largePlotWanted;
  },
  show(result, question) {
    plotRows = question.rowNumbers;
    // The plot of a very large set takes seconds to draw: it waits for the
    // user's word, so that the page stays responsive.
    byId('show-set-plot').hidden = !(question.rows.length > LARGE_SET && !largePlotWanted);
    showSvg(byId('set-plot'), result.setPlotSvg);
  },
  clear() {
    largePlotWanted = false;
  },
});

byId('show-set-plot').addEventListener('click', () => {
  largePlotWanted = true;
  byId('show-set-plot').hidden = true;
  changed();
});

// A click on a mark of the set plot selects its crystal's row.
byId('set-plot').addEventListener('click', (event) => {
  const mark = event.target.closest && event.target.closest('[data-row]');
  if (!mark)
    return;
  const dataRow = Number(mark.getAttribute('data-row'));
  const gridRow = plotRows[dataRow - 1];
  if (gridRow) {
    commit();
    moveTo(gridRow - 1, 0);
    byId('grid-scroll').scrollIntoView({ block: 'nearest' });
  }
});

byId('save-set-plot').addEventListener('click', () => saveWith(async (result) => {
  // A large set's plot is drawn for the file when it is not on the page.
  const drawn = result.setPlotSvg || !result.rows.length ? result : await engine.setPlot(request());
  if (drawn.failure)
    announce(drawn.failure);
  else if (drawn.setPlotSvg)
    download(drawn.setPlotSvg, 'set-plot.svg', 'image/svg+xml');
}));
