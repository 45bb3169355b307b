// A page may carry its emscripten module packed: its script and its
// WebAssembly gzipped, in base64, in inert script elements (assemble.js),
// started after the page's first paint, so that the paint waits on neither
// its unpacking nor its compiling. The workbench does (engine.js).

// The bytes of a packed element's text.
async function ldfoUnpack(base64) {
  const binary = atob(base64.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i)
    bytes[i] = binary.charCodeAt(i);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The module's factory (the script's `exportName`) called with its
// WebAssembly and `options`: a promise of the module.
async function ldfoInstantiate(script, wasm, exportName, options) {
  const factory = new Function(new TextDecoder().decode(script) + '\nreturn ' + exportName + ';')();
  return factory(Object.assign({ wasmBinary: wasm }, options));
}

// Once the page is parsed and its first content painted; a page that paints
// nothing, or is hidden, goes on after a second.
function ldfoAfterFirstPaint() {
  const parsed = document.readyState !== 'loading' ? Promise.resolve() : new Promise((resolve) => {
    document.addEventListener('DOMContentLoaded', () => resolve(), { once: true });
  });
  return parsed.then(() => new Promise((resolve) => {
    if (performance.getEntriesByName('first-contentful-paint').length > 0) {
      resolve();
      return;
    }
    const done = () => setTimeout(resolve, 0);
    try {
      new PerformanceObserver((entries, observer) => {
        if (entries.getEntriesByName('first-contentful-paint').length > 0) {
          observer.disconnect();
          done();
        }
      }).observe({ type: 'paint', buffered: true });
    } catch (unsupported) {
      requestAnimationFrame(() => requestAnimationFrame(done));
    }
    setTimeout(resolve, 1000);
  }));
}
