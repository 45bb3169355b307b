// The workbench's model: the set (typed, opened or fitted from sweeps), the
// jig, the matching, the filter options and the sweeps' fixture as typed, which the page keeps and sends; the
// columns the grid lets the user type, and the engine's newest row results.

// A typed set holds oscillator readings, or the motional parameters a
// network analyser or a crystal tester shows; C0 is the last column of both.
const TYPED = {
  oscillator: { header: ['id', 'F1 (kHz)', 'F2 (kHz)', 'C0 (pF)'], keys: ['id', 'F1', 'F2', 'C0'] },
  motional: { header: ['id', 'Fs (kHz)', 'Lm (mH)', 'Rm (Ω)', 'C0 (pF)'], keys: ['id', 'Fs', 'Lm', 'Rm', 'C0'] },
};
const RESULT_KEYS = ['Ld', 'Cd', 'Fo', 'offset', 'group', 'note'];

function typedFormat() {
  return browserRussian || decimal === ','
    ? { delimiter: ';', encoding: 'utf-8', byteOrderMark: true, crlf: false }
    : { delimiter: ',', encoding: 'utf-8', byteOrderMark: false, crlf: false };
}

function newSet(typed = 'oscillator') {
  const header = TYPED[typed].header.slice();
  return { kind: 'typed', typed, fileName: '', format: typedFormat(), header, resultColumns: [], rows: [blankRow(header.length)] };
}
function blankRow(width) { return new Array(width).fill(''); }

const state = {
  language: browserRussian ? 'ru' : 'en',
  jig: { C1: '22', C2: '820', C3: '330', Cs: withMark('6.3') },
  match: { size: '', ldTolerance: '', maxSpread: '' },
  filter: { group: '1', type: 'chebyshev', bandwidth: '', ripple: withMark('0.1'), qu: '', termination: '', fit: false, predistort: false, c0: '', parts: '', parallel: false, system: '' },
  tolerance: { tolerance: '', foError: '', c0Error: '', trials: '', seed: '', acceptBandwidth: '', acceptRipple: '' },
  // The sweeps' fixture, as `ldfo-calc sweep --r0= --through-loss= --stray= --ppm=`.
  fixture: { r0: '', throughLoss: '', stray: '', ppm: '' },
  set: newSet(),
};
let editable = [];   // header indices of the columns the grid lets the user type
let results = [];    // per model row: the engine's row result or null
let lastResult = null;

function setEditableColumns() {
  const skip = new Set(state.set.resultColumns || []);
  editable = state.set.header.map((_, index) => index).filter((index) => !skip.has(index));
}
const cell = (row, index) => (state.set.rows[row][index] === undefined ? '' : state.set.rows[row][index]);
const rowIsEmpty = (row) => editable.every((index) => cell(row, index) === '');
const filledRowCount = () => state.set.rows.filter((_, index) => !rowIsEmpty(index)).length;
// Groups are matched only when a group size is given.
const matching = () => state.match.size.trim() !== '';
