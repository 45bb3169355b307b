// The workbench's engine: the module of sets/ and filter/ (WorkbenchEntry.cpp)
// started in a Web Worker, so that typing never waits on a computation, and
// reached through promises. The page carries the module packed (assemble.js,
// PackedModule.js, which comes before this script); it is unpacked in the
// worker, after the first paint. Where no worker can start, the module runs
// on the page's own thread.
//
//   const engine = await WorkbenchEngine.start();
//   await engine.setDecimalSymbol(',')  -> the separator in force
//   await engine.open(uint8Array)       -> the table as read, or its message
//   await engine.compute(model)         -> everything the page shows
//   await engine.save(model)            -> the saved table, or why none
//   await engine.setPlot(model)         -> { setPlotSvg } (null when none)
//   const call = await engine.another() -> call(method, args): the module in a
//                                          worker of its own, for a long run (the
//                                          tolerance trials) that must not hold up
//                                          the computes; the same one each time
// A compute() superseded by a later one resolves with { stale: true }.
// WorkbenchEngine.unpackRows(packed) unpacks the rows of a module's own
// compute() (for the tests, which call the module itself).
'use strict';
var WorkbenchEngine = (function () {
  // The host of the module, in the worker or on the page; `texts` are the
  // module's script and WebAssembly, gzipped, in base64.
  function host(scope, texts) {
    const ready = Promise.all([ldfoUnpack(texts.script), ldfoUnpack(texts.wasm)]).then(function (bytes) {
      return ldfoInstantiate(bytes[0], bytes[1], 'WorkbenchModule', {});
    });
    scope.call = async function (method, args) {
      const module = await ready;
      return module[method].apply(null, args);
    };
    return ready;
  }

  // The worker's whole script: the host, and messages in and out.
  const workerScript = `'use strict';
${ldfoUnpack.toString()}
${ldfoInstantiate.toString()}
${host.toString()}
const scope = {};
self.onmessage = function (start) {
  host(scope, start.data).then(function () {
    self.postMessage({ started: true });
    self.onmessage = async function (event) {
      const { id, method, args } = event.data;
      try {
        self.postMessage({ id, value: await scope.call(method, args) });
      } catch (failure) {
        self.postMessage({ id, error: String(failure && failure.message || failure) });
      }
    };
  }, function (failure) {
    self.postMessage({ startFailed: String(failure && failure.message || failure) });
  });
};
`;

  function moduleTexts() {
    const script = document.getElementById('engine-module');
    const wasm = document.getElementById('engine-wasm');
    if (!script || !wasm)
      throw new Error('The page carries no calculation module.');
    return { script: script.textContent.trim(), wasm: wasm.textContent.trim() };
  }

  // Resolves to call(method, args) on a started worker, or rejects.
  function startWorker(texts) {
    return new Promise(function (resolve, reject) {
      const url = URL.createObjectURL(new Blob([workerScript], { type: 'text/javascript' }));
      let worker;
      try {
        worker = new Worker(url);
      } catch (failure) {
        URL.revokeObjectURL(url);
        reject(failure);
        return;
      }
      const pending = new Map();
      let next = 0;
      worker.onerror = function (event) {
        event.preventDefault();
        reject(new Error(event.message || 'the worker did not start'));
      };
      worker.onmessage = function (event) {
        const message = event.data;
        if (message.started) {
          URL.revokeObjectURL(url);
          worker.onmessage = function (answer) {
            const { id, value, error } = answer.data;
            const waiting = pending.get(id);
            pending.delete(id);
            if (error !== undefined)
              waiting.reject(new Error(error));
            else
              waiting.resolve(value);
          };
          worker.onerror = function (problem) {
            problem.preventDefault();
            for (const waiting of pending.values())
              waiting.reject(new Error('The calculation stopped: ' + (problem.message || 'the worker failed')));
            pending.clear();
          };
          resolve(function (method, args) {
            return new Promise(function (done, fail) {
              const id = ++next;
              pending.set(id, { resolve: done, reject: fail });
              worker.postMessage({ id, method, args });
            });
          });
        } else if (message.startFailed !== undefined) {
          worker.terminate();
          reject(new Error(message.startFailed));
        }
      };
      worker.postMessage(texts);
    });
  }

  async function startHere(texts) {
    const scope = {};
    await host(scope, texts);
    return scope.call;
  }

  // The rows as the module packs them (WorkbenchEntry.cpp), which cross
  // from the worker in three pieces rather than as thousands of fields:
  // numbers (NaN for none) and texts, so many a row; one object a row.
  function unpackRows(packed) {
    const numbers = packed.numbers;
    const kinds = JSON.parse(packed.kinds);
    const texts = JSON.parse(packed.texts);
    const orNull = (value) => (Number.isNaN(value) ? null : value);
    return kinds.map((kind, i) => {
      const n = i * packed.numbersPerRow, t = i * packed.textsPerRow;
      const shown = {};
      if (texts[t] !== '') {
        shown.Ld = texts[t];
        shown.Cd = texts[t + 1];
        shown.Fo = texts[t + 2];
      }
      if (texts[t + 3] !== '')
        shown.offset = texts[t + 3];
      return {
        kind, dataRow: orNull(numbers[n]), Ld: orNull(numbers[n + 1]), Cd: orNull(numbers[n + 2]),
        Fo: orNull(numbers[n + 3]), offsetHz: orNull(numbers[n + 4]), texts: shown,
        group: orNull(numbers[n + 5]), note: texts[t + 4],
      };
    });
  }

  function engineOn(call, where, texts) {
    let second = null;
    // The newest compute() waits; one sent meanwhile waits behind it, and
    // any older one that still waits is answered stale.
    let running = null;
    let queued = null;
    function send(request) {
      running = request;
      call('compute', [request.model]).then(function (result) {
        if (result && result.rows && !Array.isArray(result.rows))
          result.rows = unpackRows(result.rows);
        finish(request, function () { request.resolve(result); });
      }, function (failure) {
        finish(request, function () { request.reject(failure); });
      });
    }
    function finish(request, answer) {
      running = null;
      if (queued) {
        request.resolve({ stale: true });
        const next = queued;
        queued = null;
        send(next);
      } else {
        answer();
      }
    }
    return {
      where: where,  // 'worker', or 'page' where no worker could start
      setDecimalSymbol: function (symbol) { return call('setDecimalSymbol', [String(symbol)]); },
      open: function (bytes) { return call('open', [bytes]); },
      save: function (model) { return call('save', [model]); },
      setPlot: function (model) { return call('setPlot', [model]); },
      // Where no worker could start, the long run shares the page's thread.
      another: function () {
        if (!second)
          second = where === 'worker' ? startWorker(texts).catch(() => call) : Promise.resolve(call);
        return second;
      },
      compute: function (model) {
        return new Promise(function (resolve, reject) {
          const request = { model, resolve, reject };
          if (!running) {
            send(request);
            return;
          }
          if (queued)
            queued.resolve({ stale: true });
          queued = request;
        });
      },
    };
  }

  return {
    unpackRows: unpackRows,
    start: async function () {
      let texts;
      await ldfoAfterFirstPaint();
      try {
        texts = moduleTexts();
        if (typeof DecompressionStream !== 'function')
          throw new Error('This browser cannot unpack the calculation (no DecompressionStream); use a current Chromium or Firefox.');
      } catch (failure) {
        throw new Error(failure.message);
      }
      try {
        return engineOn(await startWorker(texts), 'worker', texts);
      } catch (workerFailure) {
        try {
          return engineOn(await startHere(texts), 'page', texts);
        } catch (failure) {
          throw new Error('The calculation could not be started: ' + (failure && failure.message || failure));
        }
      }
    },
  };
})();
