// Linked into the workbench module (--post-js): the module's entry points
// as the worker calls them, with the design's JSON also parsed for the page.

// { ok, format, header, rows, resultColumns } or { ok: false, message }.
Module['open'] = function (bytes) {
  return Module['openTable'](bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
};

// The rows as the engine packs them (WorkbenchEntry.cpp): six numbers a
// row, NaN for none, and five texts; unpacked into one object a row.
function unpackRows(packed) {
  var numbers = packed['numbers'];
  var kinds = JSON.parse(packed['kinds']);
  var texts = JSON.parse(packed['texts']);
  var orNull = function (value) { return value === value ? value : null; };
  var rows = new Array(kinds.length);
  for (var i = 0; i < kinds.length; ++i) {
    var n = i * 6, t = i * 5;
    var shown = {};
    if (texts[t] !== '') {
      shown['Ld'] = texts[t];
      shown['Cd'] = texts[t + 1];
      shown['Fo'] = texts[t + 2];
    }
    if (texts[t + 3] !== '')
      shown['offset'] = texts[t + 3];
    rows[i] = {
      'kind': kinds[i], 'dataRow': orNull(numbers[n]), 'Ld': orNull(numbers[n + 1]), 'Cd': orNull(numbers[n + 2]),
      'Fo': orNull(numbers[n + 3]), 'offsetHz': orNull(numbers[n + 4]), 'texts': shown,
      'group': orNull(numbers[n + 5]), 'note': texts[t + 4],
    };
  }
  return rows;
}

// Everything the page shows for its model (see engine.js).
Module['compute'] = function (model) {
  var result = Module['computeModel'](model);
  if (result['rows'] && !Array.isArray(result['rows']))
    result['rows'] = unpackRows(result['rows']);
  if (result['filter'] && result['filter']['ok'])
    result['filter']['design'] = JSON.parse(result['filter']['json']);
  return result;
};

// The saved table and its group table, or why there is none (see engine.js).
Module['save'] = function (model) {
  return Module['saveModel'](model);
};
