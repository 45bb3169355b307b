// A stand-in until the page's own script: it starts the engine and says so.
'use strict';
WorkbenchEngine.start().then(function () {
  document.getElementById('engine-state').textContent = 'The calculation is ready.';
}, function (failure) {
  document.getElementById('engine-state').textContent = failure.message;
});
