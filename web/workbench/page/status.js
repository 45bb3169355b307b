// The page's status lines: the set's name and size, and the alert that says
// a message (a problem of the table, a file not opened, a paste refused).

function showSetName() {
  const count = filledRowCount();
  setText(byId('set-name'), state.set.kind === 'file' ? t().fileSet(state.set.fileName, count) : t().typedSet(count));
}

function announce(message) {
  const box = byId('alert');
  box.textContent = '';
  // A new text node each time, so that the same message is said again.
  requestAnimationFrame(() => { box.textContent = message; });
}
function clearAnnouncement() {
  byId('alert').textContent = '';
  byId('alert').dataset.fromResult = '';
}
