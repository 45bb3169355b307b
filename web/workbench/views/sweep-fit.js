// The view of one crystal's fit: a click on a row of a sweeps' set shows
// the panel that `ldfo-calc sweep --plot` draws for that crystal, its file
// fitted again by the engine with the fixture in force; "Save fit plot"
// writes it.

let fitRow = -1;   // the grid row whose fit is shown; -1 for none
let fitAsked = 0;  // only the newest question's answer is shown
let fitAnswered = 0;
const sweepFitPending = () => fitAnswered !== fitAsked;

// The sweep of a grid row: the file of its place, or of its id where rows
// were moved or deleted.
function sweepOfRow(row) {
  const sweeps = state.set.sweeps;
  if (!sweeps || row < 0 || row >= state.set.rows.length)
    return -1;
  const id = cell(row, 0);
  return sweeps.ids[row] === id ? row : sweeps.ids.indexOf(id);
}

function hideSweepFit() {
  fitRow = -1;
  fitAnswered = ++fitAsked;
  byId('sweep-fit-figure').hidden = true;
  showSvg(byId('sweep-fit'), '');
}

async function showSweepFit(row) {
  const sweep = sweepOfRow(row);
  if (sweep < 0 || !engine) {
    hideSweepFit();
    return;
  }
  fitRow = row;
  const asked = ++fitAsked;
  const sweeps = state.set.sweeps;
  const figure = byId('sweep-fit-figure');
  setText(byId('sweep-fit-caption'), t().sweepFitOf(sweeps.ids[sweep], sweeps.names[sweep]));
  if (!sweepFiles) {
    fitAnswered = asked;
    showSvg(byId('sweep-fit'), '');
    byId('sweep-fit').textContent = t().sweepsNotKept;
    byId('save-sweep-fit').hidden = true;
    figure.hidden = false;
    return;
  }
  let answer;
  try {
    answer = await engine.sweepPlot({ files: [sweepFiles[sweep]], fixture: Object.assign({}, state.fixture) });
  } catch (failure) {
    answer = { failure: String((failure && failure.message) || failure) };
  }
  if (asked !== fitAsked)
    return;
  fitAnswered = asked;
  if (!answer.svg) {
    hideSweepFit();
    if (answer.failure || answer.message)
      announce(answer.failure || answer.message);
    return;
  }
  showSvg(byId('sweep-fit'), answer.svg);
  byId('save-sweep-fit').hidden = false;
  figure.hidden = false;
}

addView({
  clear: hideSweepFit,
  language() {
    if (fitRow >= 0)
      showSweepFit(fitRow);
  },
});

// The row clicked or moved to.
for (const type of ['focusin', 'click'])
  byId('grid-body').addEventListener(type, (event) => {
    const tr = event.target.closest && event.target.closest('tr[data-row]');
    if (!tr || !state.set.sweeps)
      return;
    const row = Number(tr.dataset.row);
    if (row !== fitRow || byId('sweep-fit-figure').hidden)
      showSweepFit(row);
  });

byId('save-sweep-fit').addEventListener('click', () => {
  const sweep = sweepOfRow(fitRow);
  const svg = byId('sweep-fit').svgText;
  if (sweep >= 0 && svg)
    download(svg, `${state.set.sweeps.ids[sweep]}-fit.svg`, 'image/svg+xml');
});
