// Linked into the workbench module (--post-js): the module's entry points
// as the worker calls them, with the design's JSON also parsed for the page.

// { ok, format, header, rows, resultColumns } or { ok: false, message }.
Module['open'] = function (bytes) {
  return Module['openTable'](bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
};

// Everything the page shows for its model, its rows packed (see engine.js).
Module['compute'] = function (model) {
  var result = Module['computeModel'](model);
  // A filter answer kept from the last model (WorkbenchEntry.cpp) is parsed already.
  if (result['filter'] && result['filter']['ok'] && !result['filter']['design'])
    result['filter']['design'] = JSON.parse(result['filter']['json']);
  return result;
};

// The saved table and its group table, or why there is none (see engine.js).
Module['save'] = function (model) {
  return Module['saveModel'](model);
};

// The set plot alone, drawn whatever the size of the set (see engine.js).
Module['setPlot'] = function (model) {
  return Module['setPlotModel'](model);
};

// The sweeps' set: what `ldfo-calc sweep` writes for the files and the
// fixture, that table opened, each file's row (see engine.js).
Module['sweeps'] = function (model) {
  return Module['sweepsModel'](model);
};

// The plot's panels of the files given, for one crystal's fit (see engine.js).
Module['sweepPlot'] = function (model) {
  return Module['sweepPlotModel'](model);
};
