// The page's state kept in the browser's storage after each edit, and
// restored when the page opens; a message where the browser keeps nothing.

const STORAGE_KEY = 'ldfo-workbench';
let storageWorks = true;
let persistTimer = 0;
function persistNow() {
  clearTimeout(persistTimer);
  persistTimer = 0;
  try {
    window.localStorage.setItem(STORAGE_KEY, JSON.stringify(state));
    if (!storageWorks) {
      storageWorks = true;
      byId('storage').hidden = true;
    }
  } catch (failure) {
    storageWorks = false;
    showStorageProblem();
  }
}
// A keystroke is kept at once in a set of ordinary size; in a large one
// within a moment (and when the page goes), so that typing never waits.
function persistSoon() {
  if (state.set.rows.length < 2000)
    persistNow();
  else if (!persistTimer)
    persistTimer = setTimeout(persistNow, 150);
}
window.addEventListener('pagehide', () => {
  if (persistTimer)
    persistNow();
});
function showStorageProblem() {
  const box = byId('storage');
  box.textContent = t().noStorage;
  box.hidden = false;
}
function restore() {
  let saved = null;
  try {
    const text = window.localStorage.getItem(STORAGE_KEY);
    saved = text ? JSON.parse(text) : null;
  } catch (failure) {
    storageWorks = false;
  }
  if (!saved || typeof saved !== 'object')
    return;
  if (saved.language === 'ru' || saved.language === 'en')
    state.language = saved.language;
  for (const part of ['jig', 'match', 'filter', 'tolerance'])
    if (saved[part] && typeof saved[part] === 'object')
      for (const key of Object.keys(state[part]))
        if (typeof saved[part][key] === typeof state[part][key])
          state[part][key] = saved[part][key];
  const set = saved.set;
  if (set && Array.isArray(set.header) && Array.isArray(set.rows) && set.format)
    state.set = {
      kind: set.kind === 'file' ? 'file' : 'typed', typed: set.typed === 'motional' ? 'motional' : 'oscillator',
      fileName: String(set.fileName || ''), format: set.format,
      header: set.header.map(String), resultColumns: Array.isArray(set.resultColumns) ? set.resultColumns : [],
      rows: set.rows.filter(Array.isArray).map((row) => row.map((value) => (value === null ? '' : String(value)))),
    };
  if (state.set.rows.length === 0)
    state.set.rows.push(blankRow(state.set.header.length));
}
