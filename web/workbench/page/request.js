// The question the page sends the engine (engine.js): the set's non-empty
// rows with their row numbers, and the options, each as typed. A view adds
// what it needs with its ask() (views.js).

function table() {
  const set = state.set;
  const rows = [];
  const rowNumbers = [];
  set.rows.forEach((row, index) => {
    if (!rowIsEmpty(index)) {
      rows.push(row);
      rowNumbers.push(index + 1);
    }
  });
  let header = set.header;
  let passed = rows;
  // An empty C0 cell is a table error for the filter: a typed set whose
  // C0 column holds nothing is a set without that column.
  const c0 = header.length - 1;
  if (set.kind === 'typed' && rows.every((row) => !row[c0])) {
    header = header.slice(0, c0);
    passed = rows.map((row) => row.slice(0, c0));
  }
  return { format: set.format, header, rows: passed, rowNumbers };
}

function request() {
  const f = state.filter;
  const question = table();
  Object.assign(question, {
    jig: Object.assign({}, state.jig),
    match: Object.assign({}, state.match),
    filter: f.bandwidth.trim() === '' ? null : {
      group: matching() ? f.group : '', type: f.type, bandwidth: f.bandwidth,
      ripple: f.type === 'chebyshev' ? f.ripple : '', qu: f.qu, termination: f.termination, fit: f.fit,
      predistort: f.predistort === true, c0: f.c0, system: f.system,
    },
  });
  eachView('ask', question);
  return question;
}
