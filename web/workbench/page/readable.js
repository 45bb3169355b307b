// Numbers a person reads on the page and on the printed sheet, rounded by
// kind, with the exact value one step away: the title on hover, and the
// copy of a selection (data-exact). The saved files keep every digit; the
// grid keeps its own rule.
//
//   Readable.text(value, kind)  // the value rounded for reading, in the browser's decimal mark; '' for none
//   Readable.exact(value)       // the exact value (the JSON's shortest text) in the browser's decimal mark
//   Readable.cell(value, kind)  // { text, title, exact } for plainTable: title and exact are the exact text
//   Readable.span(value, kind)  // a <span> of the text, with the exact value as title and data-exact
//
// kinds: 'pF', 'uH', 'mH', 'ratio' (4 significant digits), 'kHz' (to 1 Hz), 'Hz' (to
// 1 Hz), 'offsetHz' (to 0.1 Hz), 'ohm' (0.1 Ω), 'dB' (0.01 dB), 'us'
// (0.1 µs), 'percent' (0.01).

const Readable = (() => {
  // Formatted in one fixed locale, so that the digits and the minus sign
  // are plain ASCII whatever the browser's language; the mark is then the
  // browser's own, as everywhere on the page.
  const formatter = (digits) => new Intl.NumberFormat('en-US', Object.assign({ useGrouping: false }, digits));
  const significant = formatter({ minimumSignificantDigits: 4, maximumSignificantDigits: 4 });
  const decimals = (places) => formatter({ minimumFractionDigits: places, maximumFractionDigits: places });
  const KINDS = {
    pF: significant, uH: significant, mH: significant, ratio: significant,
    kHz: decimals(3), Hz: decimals(0), offsetHz: decimals(1), ohm: decimals(1),
    dB: decimals(2), us: decimals(1), percent: decimals(2),
  };
  // A value whose rounding shows no digit but zeros is 0, whatever its sign.
  const showsNothing = /^-?0(\.0*)?$/;

  function text(value, kind) {
    if (value === null || value === undefined)
      return '';
    const format = KINDS[kind];
    if (!format)
      throw new Error(`Readable: no kind ${kind}`);
    if (!Number.isFinite(value))
      return String(value);
    const rounded = format.format(value);
    return showsNothing.test(rounded) ? '0' : withMark(rounded);
  }
  // The JSON's own text of a number, std::to_chars's shortest: the fewest
  // digits that read back (String() finds them), written fixed or with an
  // exponent, whichever is shorter, fixed on a tie; a whole number fixed is
  // written exactly.
  function shortest(value) {
    if (value === 0)
      return Object.is(value, -0) ? '-0' : '0';
    if (!Number.isFinite(value))
      return String(value);
    const sign = value < 0 ? '-' : '';
    const magnitude = Math.abs(value);
    const [mantissa, power = '0'] = String(magnitude).split('e');
    const [whole, fraction = ''] = mantissa.split('.');
    const all = whole + fraction;
    const leading = all.length - all.replace(/^0+/, '').length;
    const digits = all.slice(leading).replace(/0+$/, '');
    const exponent = whole.length - 1 - leading + Number(power);
    const scientific = digits[0] + (digits.length > 1 ? `.${digits.slice(1)}` : '') +
      `e${exponent < 0 ? '-' : '+'}${String(Math.abs(exponent)).padStart(2, '0')}`;
    let fixed;
    if (exponent >= digits.length - 1)
      fixed = BigInt(magnitude).toString();
    else if (exponent >= 0)
      fixed = `${digits.slice(0, exponent + 1)}.${digits.slice(exponent + 1)}`;
    else
      fixed = `0.${'0'.repeat(-exponent - 1)}${digits}`;
    return sign + (fixed.length <= scientific.length ? fixed : scientific);
  }
  const exactText = (value) => (value === null || value === undefined ? '' : withMark(shortest(value)));
  function cell(value, kind) {
    const exact = exactText(value);
    return { text: text(value, kind), title: exact, exact };
  }
  function span(value, kind) {
    const element = document.createElement('span');
    const shown = cell(value, kind);
    element.textContent = shown.text;
    if (shown.exact) {
      element.title = shown.exact;
      element.dataset.exact = shown.exact;
    }
    return element;
  }
  return Object.freeze({ text, exact: exactText, cell, span });
})();

// A copy of a selection that holds rounded numbers gives their exact values
// instead (each element with data-exact), laid out as the browser lays out
// the selection's text: cells by tabs, rows by lines.
function exactCopy(range) {
  const inside = (node) => (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement);
  const holder = inside(range.commonAncestorContainer).closest('[data-exact]');
  if (holder)
    return holder.dataset.exact;
  const fragment = range.cloneContents();
  const numbers = fragment.querySelectorAll('[data-exact]');
  if (numbers.length === 0)
    return null;
  for (const number of numbers)
    number.textContent = number.dataset.exact;
  // innerText lays the copy out, and it needs the nodes rendered: off the
  // screen, not hidden.
  const box = document.createElement('div');
  box.style.cssText = 'position: fixed; left: -100000px; top: 0; white-space: pre-wrap;';
  // A selection inside one table gives its rows alone: put them back into a
  // table, so that their cells are laid out as cells.
  const table = inside(range.commonAncestorContainer).closest('table');
  if (table && !fragment.querySelector('table')) {
    const copy = document.createElement('table');
    copy.append(fragment);
    box.append(copy);
  } else {
    box.append(fragment);
  }
  document.body.append(box);
  const copied = box.innerText;
  box.remove();
  return copied;
}
document.addEventListener('copy', (event) => {
  if (event.defaultPrevented || !event.clipboardData)
    return;
  const selection = document.getSelection();
  if (!selection || selection.rangeCount === 0 || selection.isCollapsed)
    return;
  const copied = exactCopy(selection.getRangeAt(0));
  if (copied === null)
    return;
  event.preventDefault();
  event.clipboardData.setData('text/plain', copied);
});
