// The numbers of the bench's views (parts, tolerance, measured), each
// through benchCell: rounded for reading by the page's readable numbers
// (readable.js), the exact value in the title and on copy; none (null, a
// curve without a band) says so.

function benchCell(value, kind) {
  if (value === null || value === undefined)
    return { text: t().noBand };
  return Readable.cell(value, kind);
}

// A cell's text with its unit.
function withUnit(cell, unit) {
  return Object.assign({}, cell, { text: `${cell.text} ${unit}` });
}

// The kind of rounding for a unit of the figures the engine sets side by
// side (FiguresBeside.h): a frequency, or its difference, an offset.
const BESIDE_KINDS = { Hz: 'Hz', kHz: 'kHz', dB: 'dB', 'µs': 'us' };
const DIFFERENCE_KINDS = { Hz: 'offsetHz', kHz: 'kHz', dB: 'dB', 'µs': 'us' };
const UNIT_KEYS = { Hz: 'Hz', kHz: 'kHz', dB: 'dB', 'µs': 'us' };

// The rows of figures side by side (the engine's filter.beside.*): a name,
// the two figures and their difference, in the page's language.
function besideRows(rows) {
  const texts = t();
  return rows.map((row) => {
    const unit = texts.units[UNIT_KEYS[row.unit]];
    const differenceUnit = texts.units[UNIT_KEYS[row.differenceUnit]];
    const figure = (value) => (value === null ? benchCell(null) : withUnit(benchCell(value, BESIDE_KINDS[row.unit]), unit));
    const difference = row.difference === null ? benchCell(null)
      : withUnit(benchCell(row.difference, DIFFERENCE_KINDS[row.differenceUnit]), differenceUnit);
    return [texts.figureNames[row.figure], figure(row.first), figure(row.second), difference];
  });
}

// A plain table in a box that scrolls on a narrow screen, and that the
// keyboard reaches, so that it scrolls without a mouse.
function scrollingTable(id, caption, header, rows) {
  const table = plainTable(caption, header, rows);
  table.id = id;
  const wrap = document.createElement('div');
  wrap.className = 'table-scroll';
  wrap.tabIndex = 0;
  wrap.setAttribute('role', 'region');
  wrap.setAttribute('aria-label', caption);
  wrap.append(table);
  return wrap;
}
