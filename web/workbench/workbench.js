// The workbench page: the jig, the crystals' grid, the matching and the
// filter. It only presents: every number, message, group, design, plot and
// saved file comes from the engine (engine.js), computed after each edit.
'use strict';
(function () {
  const scriptStart = performance.now();
  const byId = (id) => document.getElementById(id);

  // ---- Languages -------------------------------------------------------
  const TEXTS = {
    en: {
      title: 'Crystal workbench', toolbar: 'File', open: 'Open…', save: 'Save…', newSet: 'New set', newMotionalSet: 'New set of motional parameters',
      language: 'Language', crystalsSection: 'The jig and the crystals', jigPicture: 'The test oscillator with the crystal ZQ; the four capacitances are typed on it',
      jigInGrid: 'in the grid', deleteRow: 'Delete row', crystals: 'Crystals',
      gridHelp: 'Enter moves down, Tab along the row; F2 or a double click edits; Delete clears; Ctrl+Z undoes, Ctrl+Y redoes.',
      matchingSection: 'Matching', groupSize: 'Group size', ldTolerance: 'Ld tolerance (%)', maxSpread: 'Max spread (Hz)',
      setPlot: 'Set plot', saveSetPlot: 'Save set plot', groups: 'Groups', showSetPlot: 'Draw the set plot (a large set: it takes a few seconds)',
      filterSection: 'The filter', group: 'Group', type: 'Type', bandwidth: 'Bandwidth (Hz)', ripple: 'Ripple (dB)',
      termination: 'Termination (Ω)', c0: 'C0 (pF)', fit: 'Fit', responsePlot: 'Response plot',
      saveJson: 'Save design (JSON)', saveNetlist: 'Save netlist', saveResponsePlot: 'Save response plot',
      discard: 'Discard', keep: 'Keep', dropHint: 'Drop the table here',
      columns: { id: 'id', F1: 'F1 (kHz)', F2: 'F2 (kHz)', Fs: 'Fs (kHz)', Lm: 'Lm (mH)', Rm: 'Rm (Ω)', C0: 'C0 (pF)', Ld: 'Ld (mH)', Cd: 'Cd (fF)', Fo: 'Fo (kHz)', offset: 'Offset (Hz)', group: 'Group', note: 'Note' },
      rowNumber: 'Row', allCrystals: 'all sound crystals',
      units: { kHz: 'kHz', Hz: 'Hz', dB: 'dB', pF: 'pF', mH: 'mH', ohm: 'Ω' },
      meshes: 'Meshes', couplings: 'Couplings', mesh: 'mesh', crystal: 'crystal', between: 'between', none: 'none',
      meshFrequency: 'mesh frequency fd', designBandwidth: 'design bandwidth', endResistance: 'end resistance R',
      shunt: 'shunt capacitor Cp', sourceLoad: 'source, load', simulated: 'Simulated', asked: 'asked',
      simBandwidth: 'bandwidth', simCentre: 'centre', simRipple: 'ripple', simLoss: 'least insertion loss',
      noFilter: 'Type a bandwidth to design the ladder.',
      typedSet: (rows) => `A typed set, ${rows} crystal${rows === 1 ? '' : 's'}.`,
      fileSet: (name, rows) => `${name}, ${rows} crystal${rows === 1 ? '' : 's'}.`,
      confirmNew: (rows) => `Discard the ${rows} row${rows === 1 ? '' : 's'} of this set? Save it first to keep it.`,
      unreadable: (name, message) => `${name} was not opened: ${message}. The set is as it was.`,
      noStorage: 'This browser keeps nothing for this page (storage is off or full): the set is lost when the page closes. Save it with “Save…”.',
      engineFailed: (message) => `The calculation could not start: ${message}. Reload the page.`,
      engineStarting: 'The calculation is starting…',
      pasteReadOnly: 'A paste lands on the typed columns: select a cell of one of them (id, F1, F2, C0 …) first.',
      pasteTooWide: (width, fit) => `The block is ${width} columns wide, but only ${fit} fit from the selected cell. Select a cell further left.`,
      pasteTooLarge: 'The pasted text is too large for the grid (at most 100000 rows).',
      notOpened: 'The file could not be read by the browser. Try again or choose another file.',
      lossy: (count) => `${count} cell${count === 1 ? ' holds' : 's hold'} characters that the file's code page (1251) cannot keep: “Save…” writes them as “?”.`,
      notSaved: (message) => `Nothing to save until the matching options are right: ${message}`,
    },
    ru: {
      title: 'Кварцевый верстак', toolbar: 'Файл', open: 'Открыть…', save: 'Сохранить…', newSet: 'Новый набор', newMotionalSet: 'Новый набор параметров кварцев',
      language: 'Язык', crystalsSection: 'Генератор и кварцы', jigPicture: 'Схема испытательного генератора с кварцем ZQ; четыре ёмкости вводятся на ней',
      jigInGrid: 'в таблице', deleteRow: 'Удалить строку', crystals: 'Кварцы',
      gridHelp: 'Enter — вниз, Tab — по строке; F2 или двойной щелчок — правка; Delete очищает; Ctrl+Z отменяет, Ctrl+Y возвращает.',
      matchingSection: 'Подбор', groupSize: 'Размер группы', ldTolerance: 'Допуск Ld (%)', maxSpread: 'Наибольший разброс (Гц)',
      setPlot: 'График набора', saveSetPlot: 'Сохранить график набора', groups: 'Группы', showSetPlot: 'Нарисовать график набора (набор велик: это займёт несколько секунд)',
      filterSection: 'Фильтр', group: 'Группа', type: 'Тип', bandwidth: 'Полоса (Гц)', ripple: 'Неравномерность (дБ)',
      termination: 'Нагрузка (Ом)', c0: 'C0 (пФ)', fit: 'Подогнать полосу', responsePlot: 'График АЧХ',
      saveJson: 'Сохранить расчёт (JSON)', saveNetlist: 'Сохранить схему (SPICE)', saveResponsePlot: 'Сохранить график АЧХ',
      discard: 'Удалить', keep: 'Оставить', dropHint: 'Отпустите таблицу здесь',
      columns: { id: 'id', F1: 'F1 (кГц)', F2: 'F2 (кГц)', Fs: 'Fs (кГц)', Lm: 'Lm (мГн)', Rm: 'Rm (Ом)', C0: 'C0 (пФ)', Ld: 'Ld (мГн)', Cd: 'Cd (фФ)', Fo: 'Fo (кГц)', offset: 'Сдвиг (Гц)', group: 'Группа', note: 'Примечание' },
      rowNumber: 'Строка', allCrystals: 'все годные кварцы',
      units: { kHz: 'кГц', Hz: 'Гц', dB: 'дБ', pF: 'пФ', mH: 'мГн', ohm: 'Ом' },
      meshes: 'Контуры', couplings: 'Связи', mesh: 'контур', crystal: 'кварц', between: 'между', none: 'нет',
      meshFrequency: 'частота контуров fd', designBandwidth: 'расчётная полоса', endResistance: 'концевое сопротивление R',
      shunt: 'параллельный конденсатор Cp', sourceLoad: 'источник, нагрузка', simulated: 'Моделирование', asked: 'задано',
      simBandwidth: 'полоса', simCentre: 'середина', simRipple: 'неравномерность', simLoss: 'наименьшее затухание',
      noFilter: 'Введите полосу, чтобы рассчитать фильтр.',
      typedSet: (rows) => `Набор, введённый вручную: кварцев ${rows}.`,
      fileSet: (name, rows) => `${name}: кварцев ${rows}.`,
      confirmNew: (rows) => `Удалить набор (строк: ${rows})? Чтобы сохранить его, сначала нажмите «Сохранить…».`,
      unreadable: (name, message) => `Файл ${name} не открыт: ${message}. Набор остался прежним.`,
      noStorage: 'Браузер ничего не сохраняет для этой страницы (хранилище отключено или заполнено): набор пропадёт при закрытии страницы. Сохраните его кнопкой «Сохранить…».',
      engineFailed: (message) => `Расчёт не запустился: ${message}. Перезагрузите страницу.`,
      engineStarting: 'Расчёт запускается…',
      pasteReadOnly: 'Вставка ложится на вводимые столбцы: сначала выберите ячейку одного из них (id, F1, F2, C0 …).',
      pasteTooWide: (width, fit) => `В блоке столбцов: ${width}, а от выбранной ячейки помещается ${fit}. Выберите ячейку левее.`,
      pasteTooLarge: 'Вставляемый текст слишком велик для таблицы (не больше 100000 строк).',
      notOpened: 'Браузер не смог прочитать файл. Попробуйте снова или выберите другой файл.',
      lossy: (count) => `Ячеек с символами, которых нет в кодировке файла (1251): ${count}. «Сохранить…» запишет их как «?».`,
      notSaved: (message) => `Сохранить нельзя, пока параметры подбора неверны: ${message}`,
    },
  };

  // The browser's language gives the decimal mark, as on the seed page; the
  // page's own language may be switched apart from it.
  const browserLanguage = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  const browserRussian = /^ru\b/i.test(browserLanguage);
  function browserDecimal() {
    const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }
  const decimal = browserDecimal();
  const number = (digits) => new Intl.NumberFormat(navigator.languages, Object.assign({ useGrouping: false, signDisplay: 'negative' }, digits));
  const FORMATS = {
    ld: number({ minimumSignificantDigits: 4, maximumSignificantDigits: 4 }),
    kHz: number({ minimumFractionDigits: 4, maximumFractionDigits: 4 }),
    hz: number({ minimumFractionDigits: 1, maximumFractionDigits: 1 }),
  };
  // An exact number of the design's JSON, in the browser's decimal mark.
  const exact = (value) => (value === null || value === undefined ? '' : String(value).replace('.', decimal));

  // ---- The model -------------------------------------------------------
  // A typed set holds oscillator readings, or the motional parameters a
  // network analyser or a crystal tester shows; C0 is the last column of both.
  const TYPED = {
    oscillator: { header: ['id', 'F1 (kHz)', 'F2 (kHz)', 'C0 (pF)'], keys: ['id', 'F1', 'F2', 'C0'] },
    motional: { header: ['id', 'Fs (kHz)', 'Lm (mH)', 'Rm (Ω)', 'C0 (pF)'], keys: ['id', 'Fs', 'Lm', 'Rm', 'C0'] },
  };
  const RESULT_KEYS = ['Ld', 'Cd', 'Fo', 'offset', 'group', 'note'];
  const STORAGE_KEY = 'ldfo-workbench';

  function typedFormat() {
    return browserRussian || decimal === ','
      ? { delimiter: ';', encoding: 'utf-8', byteOrderMark: true, crlf: false }
      : { delimiter: ',', encoding: 'utf-8', byteOrderMark: false, crlf: false };
  }
  const withMark = (text) => text.replace('.', decimal);

  function newSet(typed = 'oscillator') {
    const header = TYPED[typed].header.slice();
    return { kind: 'typed', typed, fileName: '', format: typedFormat(), header, resultColumns: [], rows: [blankRow(header.length)] };
  }
  function blankRow(width) { return new Array(width).fill(''); }

  const state = {
    language: browserRussian ? 'ru' : 'en',
    jig: { C1: '22', C2: '820', C3: '330', Cs: withMark('6.3') },
    match: { size: '', ldTolerance: '', maxSpread: '' },
    filter: { group: '1', type: 'chebyshev', bandwidth: '', ripple: withMark('0.1'), qu: '', termination: '', fit: false, c0: '' },
    set: newSet(),
  };
  let editable = [];   // header indices of the columns the grid lets the user type
  let results = [];    // per model row: the engine's row result or null
  let lastResult = null;

  function setEditableColumns() {
    const skip = new Set(state.set.resultColumns || []);
    editable = state.set.header.map((_, index) => index).filter((index) => !skip.has(index));
  }
  const cell = (row, index) => (state.set.rows[row][index] === undefined ? '' : state.set.rows[row][index]);
  const rowIsEmpty = (row) => editable.every((index) => cell(row, index) === '');
  const t = () => TEXTS[state.language];

  // ---- Persistence -----------------------------------------------------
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
    for (const part of ['jig', 'match', 'filter'])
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

  // ---- The engine ------------------------------------------------------
  let engine = null;
  let engineFailure = null;
  let version = 0;         // bumped by every change of what the engine computes from
  let computing = null;    // the promise of the newest request
  let computeQueued = false;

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
    const matching = state.match.size.trim() !== '';
    const question = table();
    return Object.assign(question, {
      setPlot: question.rows.length <= LARGE_SET || largePlotWanted,
      jig: Object.assign({}, state.jig),
      match: Object.assign({}, state.match),
      filter: f.bandwidth.trim() === '' ? null : {
        group: matching ? f.group : '', type: f.type, bandwidth: f.bandwidth,
        ripple: f.type === 'chebyshev' ? f.ripple : '', qu: f.qu, termination: f.termination, fit: f.fit, c0: f.c0,
      },
    });
  }

  // Each change asks anew; only the answer to the newest question is shown,
  // so what is on the screen always belongs to the model as it is.
  function changed() {
    version += 1;
    if (!engine || computeQueued)
      return;
    computeQueued = true;
    queueMicrotask(() => {
      computeQueued = false;
      compute();
    });
  }
  function compute() {
    const asked = version;
    const question = request();
    const start = performance.now();
    const answer = engine.compute(question).then((result) => {
      const answered = performance.now();
      if (result && !result.stale && asked === version) {
        show(result, question);
        // For the measurements: the engine's time and the page's own.
        performance.measure('workbench-engine', { start, end: answered });
        performance.measure('workbench-show', { start: answered });
      }
      return result;
    }, (failure) => {
      if (asked === version)
        announce(String((failure && failure.message) || failure));
    });
    computing = answer;
    return answer;
  }
  // The newest answer, once it is there (for the downloads).
  async function current() {
    while (computing) {
      const waited = computing;
      await waited;
      if (waited === computing)
        break;
    }
    return lastResult;
  }

  // ---- Showing a result ------------------------------------------------
  let shownVersion = -1;
  function show(result, question) {
    lastResult = result;
    results = new Array(state.set.rows.length).fill(null);
    result.rows.forEach((row, index) => {
      results[question.rowNumbers[index] - 1] = row;
    });
    plotRows = question.rowNumbers;
    const trouble = result.tableProblem || result.failure || '';
    if (trouble)
      announce(trouble);
    else if (byId('alert').dataset.fromResult)
      clearAnnouncement();
    byId('alert').dataset.fromResult = trouble ? '1' : '';
    const lossy = result.lossyCells && result.lossyCells.length ? t().lossy(result.lossyCells.length) : '';
    setText(byId('lossy'), lossy);
    renderGrid(true);
    sayRowNote();
    showProblems(result.optionProblems || {});
    showGroups(result);
    showFilter(result.filter);
    showSetName();
    // The plot of a very large set takes seconds to draw: it waits for the
    // user's word, so that the page stays responsive.
    byId('show-set-plot').hidden = !(question.rows.length > LARGE_SET && !largePlotWanted);
    showSvg(byId('set-plot'), result.setPlotSvg);
    shownVersion = version;
    document.dispatchEvent(new CustomEvent('workbench-shown', { detail: { version } }));
  }
  const LARGE_SET = 1500;   // crystals; their plot is some 400 kB
  let largePlotWanted = false;
  let plotRows = [];

  // Brings the shown nodes to the wanted ones in place, touching only what
  // differs: the browser then styles, lays out and paints only that, where
  // nodes built anew would cost it all of them.
  function morph(shown, wanted) {
    if (shown.nodeType !== wanted.nodeType || shown.nodeName !== wanted.nodeName) {
      shown.replaceWith(wanted);
      return;
    }
    if (shown.nodeType !== Node.ELEMENT_NODE) {
      if (shown.nodeValue !== wanted.nodeValue)
        shown.nodeValue = wanted.nodeValue;
      return;
    }
    morphAttributes(shown, wanted);
    morphChildren(shown, [...wanted.childNodes]);
  }
  function morphAttributes(shown, wanted) {
    for (const name of shown.getAttributeNames())
      if (!wanted.hasAttribute(name))
        shown.removeAttribute(name);
    for (const name of wanted.getAttributeNames()) {
      const value = wanted.getAttribute(name);
      if (shown.getAttribute(name) !== value)
        shown.setAttribute(name, value);
    }
  }
  function morphChildren(parent, wanted) {
    const have = parent.childNodes;
    wanted.forEach((node, index) => {
      if (index < have.length)
        morph(have[index], node);
      else
        parent.append(node);
    });
    while (have.length > wanted.length)
      parent.lastChild.remove();
  }

  const SVG_NS = 'http://www.w3.org/2000/svg';
  const opensElement = (line) => line.startsWith('<') && !line.startsWith('</') && !line.startsWith('<?');
  // The plots are written one element to a line. A plot whose lines stayed
  // as many is patched in the elements of the lines that changed, parsed
  // together: parsing and building the whole of it again costs the browser
  // many times more.
  function patchSvgLines(box, before, after) {
    const old = before.split('\n'), lines = after.split('\n');
    if (old.length !== lines.length)
      return false;
    const elements = box.querySelectorAll('*');
    const changes = [];
    let element = -1;
    for (let i = 0; i < lines.length; i++) {
      if (opensElement(old[i]))
        element++;
      if (old[i] === lines[i])
        continue;
      const name = /^<([a-zA-Z]+)/.exec(lines[i]);
      if (!opensElement(old[i]) || !name || element >= elements.length || elements[element].nodeName !== name[1])
        return false;
      // An element whose children follow on lines of their own: its
      // attributes alone.
      const whole = /(\/>|<\/[a-zA-Z]+>)$/.test(lines[i]);
      changes.push({ target: elements[element], source: whole ? lines[i] : `${lines[i]}</${name[1]}>`, whole });
    }
    if (element + 1 !== elements.length)
      return false;
    const parsed = new DOMParser().parseFromString(
      `<svg xmlns="${SVG_NS}">${changes.map((change) => change.source).join('')}</svg>`, 'image/svg+xml').documentElement;
    if (parsed.nodeName !== 'svg' || parsed.childElementCount !== changes.length)
      return false;
    [...parsed.children].forEach((wanted, index) => {
      const { target, whole } = changes[index];
      if (whole)
        morph(target, wanted);
      else
        morphAttributes(target, wanted);
    });
    return true;
  }
  // A plot is parsed again only when its text changed.
  function showSvg(box, svg) {
    svg = svg || '';
    if (box.svgText === svg)
      return;
    const before = box.svgText || '';
    box.svgText = svg;
    if (!before || !svg || !patchSvgLines(box, before, svg))
      box.innerHTML = svg;
  }

  function showProblems(problems) {
    for (const key of ['C1', 'C2', 'C3', 'Cs']) {
      const message = (problems.jig && problems.jig[key]) || '';
      setText(byId(key + '-problem'), message);
      byId(key).setAttribute('aria-invalid', message ? 'true' : 'false');
    }
    setText(byId('match-problem'), problems.match || '');
    byId('match-size').setAttribute('aria-invalid', problems.match ? 'true' : 'false');
    setText(byId('filter-problem'), problems.filter || '');
  }
  function setText(element, text) {
    if (element.textContent !== text)
      element.textContent = text;
  }

  function hue(group) { return (group * 137.508 + 200) % 360; }
  function groupColour(group) { return group ? `hsl(${hue(group)} 70% 90%)` : ''; }

  // A part of the page is built anew only when what it shows changed:
  // building costs the browser far more than comparing.
  function unchanged(element, shown) {
    const key = JSON.stringify(shown);
    if (element.shownKey === key)
      return true;
    element.shownKey = key;
    return false;
  }

  function showGroups(result) {
    const box = byId('groups-box');
    refreshGroupChoice(result.groups);
    if (unchanged(box, [state.language, result.groups, result.groupTableHeader]))
      return;
    if (!result.groups || result.groups.length === 0) {
      box.textContent = '';
      return;
    }
    const header = result.groupTableHeader || [];
    const wrap = document.createElement('div');
    wrap.className = 'table-scroll';
    const tableElement = plainTable(t().groups, header, result.groups.map((group) => [
      { text: String(group.group), colour: groupColour(group.group) },
      { text: FORMATS.hz.format(group.spreadHz), title: group.texts.spread },
      { text: FORMATS.kHz.format(group.foMeanKHz), title: group.texts.foMean },
      { text: FORMATS.ld.format(group.ldMinMH), title: group.texts.ldMin },
      { text: FORMATS.ld.format(group.ldMaxMH), title: group.texts.ldMax },
      { text: group.members.join(' ') },
    ]));
    tableElement.id = 'groups';
    wrap.append(tableElement);
    morphChildren(box, [wrap]);
  }

  function plainTable(caption, header, rows) {
    const tableElement = document.createElement('table');
    tableElement.className = 'plain';
    const captionElement = tableElement.createCaption();
    captionElement.textContent = caption;
    const head = tableElement.createTHead().insertRow();
    for (const name of header) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = name;
      head.append(th);
    }
    const body = tableElement.createTBody();
    for (const row of rows) {
      const tr = body.insertRow();
      for (const value of row) {
        const td = tr.insertCell();
        const item = typeof value === 'object' && value !== null ? value : { text: String(value) };
        td.textContent = item.text;
        if (item.title)
          td.title = item.title;
        if (item.colour)
          td.style.background = item.colour;
      }
    }
    return tableElement;
  }

  function refreshGroupChoice(groups) {
    const select = byId('filter-group');
    const matching = state.match.size.trim() !== '';
    const wanted = matching && groups ? groups.map((group) => ({ value: String(group.group), label: `${group.group}: ${group.members.join(' ')}` }))
      : [{ value: '', label: t().allCrystals }];
    // A chosen group that the matching no longer has stays chosen (the
    // design then says it is missing) rather than being swapped silently.
    if (matching && !wanted.some((option) => option.value === state.filter.group))
      wanted.push({ value: state.filter.group, label: state.filter.group });
    const same = select.options.length === wanted.length
      && wanted.every((option, index) => select.options[index].value === option.value && select.options[index].text === option.label);
    if (!same) {
      select.textContent = '';
      for (const option of wanted)
        select.add(new Option(option.label, option.value));
    }
    select.value = matching ? state.filter.group : '';
    if (select.selectedIndex < 0)
      select.selectedIndex = 0;
    select.disabled = !matching;
  }

  function showFilter(filter) {
    const design = byId('design');
    const body = byId('design-body');
    const warnings = byId('design-warnings');
    const f = state.filter;
    if (unchanged(design, [state.language, filter && [filter.ok, filter.message, filter.warnings, filter.title, filter.json, filter.responseSvg],
      f.bandwidth, f.ripple, f.type])) {
      if (filter && !filter.ok)
        setText(byId('filter-problem'), filter.message);
      return;
    }
    body.textContent = '';
    warnings.textContent = '';
    const hasDesign = !!(filter && filter.ok);
    for (const id of ['save-json', 'save-netlist', 'save-response-plot'])
      byId(id).disabled = !hasDesign;
    if (!hasDesign)
      showSvg(byId('response-plot'), '');
    if (!filter) {
      setText(byId('design-title'), t().noFilter);
      return;
    }
    for (const warning of filter.warnings || []) {
      const item = document.createElement('li');
      item.textContent = warning;
      warnings.append(item);
    }
    if (!filter.ok) {
      setText(byId('design-title'), '');
      setText(byId('filter-problem'), filter.message);
      return;
    }
    setText(byId('design-title'), filter.title);
    const d = filter.design;
    const texts = t();
    const u = texts.units;
    const meshes = plainTable(texts.meshes, [texts.mesh, texts.crystal, `Ld (${u.mH})`, `Fo (${u.kHz})`, `C0 (${u.pF})`, `Ct (${u.pF})`],
      d.crystals.map((crystal, index) => [String(index + 1), crystal.id, exact(crystal.Ld_mH), exact(crystal.Fo_kHz),
        exact(crystal.C0_pF), d.tuning_pF[index] === null ? texts.none : exact(d.tuning_pF[index])]));
    meshes.id = 'meshes';
    const couplings = plainTable(texts.couplings, [texts.between, `CK (${u.pF})`],
      d.coupling_pF.map((value, index) => [`${index + 1}–${index + 2}`, exact(value)]));
    couplings.id = 'couplings';
    for (const part of [meshes, couplings]) {
      const wrap = document.createElement('div');
      wrap.className = 'table-scroll';
      wrap.append(part);
      body.append(wrap);
    }
    const last = d.crystals.length;
    const shunts = (d.shunt_pF || []).map((value) => (value === null ? texts.none : `${exact(value)} ${u.pF}`)).join(', ');
    const figures = [
      [texts.meshFrequency, `${exact(d.mesh_kHz)} ${u.kHz}`],
      [texts.designBandwidth, `${exact(d.design_bandwidth_Hz)} ${u.Hz}`],
      [texts.endResistance, `${exact(d.end_ohm[0])} ${u.ohm} (${texts.mesh} 1), ${exact(d.end_ohm[1])} ${u.ohm} (${texts.mesh} ${last})`],
      [texts.sourceLoad, `${exact(d.source_ohm)} ${u.ohm}, ${exact(d.load_ohm)} ${u.ohm}`],
    ];
    if (shunts)
      figures.push([texts.shunt, shunts]);
    figures.push(
      [`${texts.simulated}: ${texts.simBandwidth}`, `${exact(d.simulated.bandwidth_Hz)} ${u.Hz} (${texts.asked} ${f.bandwidth} ${u.Hz})`],
      [`${texts.simulated}: ${texts.simCentre}`, `${exact(d.simulated.centre_kHz)} ${u.kHz} (fd ${exact(d.mesh_kHz)} ${u.kHz})`],
      [`${texts.simulated}: ${texts.simRipple}`, `${exact(d.simulated.ripple_dB)} ${u.dB}` + (f.type === 'chebyshev' ? ` (${texts.asked} ${f.ripple} ${u.dB})` : '')],
      [`${texts.simulated}: ${texts.simLoss}`, `${exact(d.simulated.loss_dB)} ${u.dB}`]);
    const list = document.createElement('dl');
    list.className = 'figures';
    for (const [name, value] of figures) {
      const dt = document.createElement('dt');
      dt.textContent = name;
      const dd = document.createElement('dd');
      dd.textContent = value;
      list.append(dt, dd);
    }
    body.prepend(list);
    showSvg(byId('response-plot'), filter.responseSvg);
    design.hidden = false;
  }

  function showSetName() {
    const count = state.set.rows.filter((_, index) => !rowIsEmpty(index)).length;
    setText(byId('set-name'), state.set.kind === 'file' ? t().fileSet(state.set.fileName, count) : t().typedSet(count));
  }

  // The note of the row being typed is said once when it comes or changes,
  // so that a crystal that fails is heard without looking.
  let saidNote = '';
  function sayRowNote() {
    const result = results[ui.row];
    const note = result && result.note ? `${t().rowNumber} ${ui.row + 1}: ${result.note}` : '';
    if (note !== saidNote) {
      saidNote = note;
      setText(byId('row-status'), note);
    }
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

  // ---- The grid --------------------------------------------------------
  // Only the rows in view (and a margin) are built; a fixed row height
  // places them. Row elements are reused in place, so that a box being
  // edited never loses its focus to a redraw.
  const grid = byId('grid');
  const gridScroll = byId('grid-scroll');
  const gridBody = byId('grid-body');
  const gridHead = byId('grid-head');
  const ROW_MARGIN = 15;
  let rowHeight = 27;
  let built = new Map();   // model row index -> tr
  const topSpacer = spacer();
  const bottomSpacer = spacer();
  gridBody.append(topSpacer, bottomSpacer);
  function spacer() {
    const tr = document.createElement('tr');
    tr.className = 'spacer';
    tr.setAttribute('aria-hidden', 'true');
    tr.append(document.createElement('td'));
    return tr;
  }

  // The grid's columns: the editable ones, then the results.
  const columnCount = () => editable.length + RESULT_KEYS.length;
  function columnName(column) {
    const names = t().columns;
    if (column >= editable.length)
      return names[RESULT_KEYS[column - editable.length]];
    const index = editable[column];
    return state.set.kind === 'typed' ? names[TYPED[state.set.typed].keys[index]] : state.set.header[index];
  }

  const ui = { row: 0, column: 0, anchorRow: 0, anchorColumn: 0, editing: false, before: null, beforeRaw: undefined, lengthBefore: 0, tabColumn: null };

  // Fixed widths: the rows built as the grid scrolls never move a column.
  const RESULT_WIDTHS = { Ld: 5.5, Cd: 5.5, Fo: 7.5, offset: 7, group: 5, note: 20 };
  function columnWidth(column) {
    if (column >= editable.length)
      return RESULT_WIDTHS[RESULT_KEYS[column - editable.length]];
    return state.set.kind === 'typed' && editable[column] === 0 ? 5 : 6.5;
  }

  function buildHead() {
    let total = 3.2;
    gridHead.textContent = '';
    const corner = document.createElement('th');
    corner.className = 'rownum';
    corner.setAttribute('role', 'columnheader');
    corner.textContent = '#';
    corner.title = t().rowNumber;
    gridHead.append(corner);
    for (let column = 0; column < columnCount(); column++) {
      const th = document.createElement('th');
      th.setAttribute('role', 'columnheader');
      th.textContent = columnName(column);
      th.title = th.textContent;
      const width = columnWidth(column);
      th.style.width = `${width}em`;
      total += width;
      gridHead.append(th);
    }
    grid.style.width = `${total}em`;
    grid.setAttribute('aria-colcount', String(columnCount() + 1));
    for (const tr of built.values())
      tr.remove();
    built = new Map();
  }

  function buildRow(index) {
    const tr = document.createElement('tr');
    tr.setAttribute('role', 'row');
    const th = document.createElement('th');
    th.className = 'rownum';
    th.setAttribute('role', 'rowheader');
    tr.append(th);
    for (let column = 0; column < columnCount(); column++) {
      const td = document.createElement('td');
      td.setAttribute('role', 'gridcell');
      td.dataset.column = String(column);
      if (column < editable.length) {
        td.className = 'edit';
        const input = document.createElement('input');
        input.type = 'text';
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.tabIndex = -1;
        input.setAttribute('autocapitalize', 'off');
        td.append(input);
      } else {
        const key = RESULT_KEYS[column - editable.length];
        td.className = key === 'note' ? 'note' : key === 'group' ? 'group' : 'result';
        td.tabIndex = -1;
        td.setAttribute('aria-readonly', 'true');
      }
      tr.append(td);
    }
    fillRow(tr, index);
    return tr;
  }

  function resultTexts(result) {
    if (!result)
      return ['', '', '', '', '', ''];
    const number = (value, format) => (value === null || value === undefined ? '' : format.format(value));
    return [number(result.Ld, FORMATS.ld), number(result.Cd, FORMATS.ld), number(result.Fo, FORMATS.kHz),
      number(result.offsetHz, FORMATS.hz), result.group === null || result.group === undefined ? '' : String(result.group), result.note || ''];
  }

  function fillRow(tr, index) {
    tr.dataset.row = String(index);
    tr.setAttribute('aria-rowindex', String(index + 2));
    const rowNumber = String(index + 1);
    setText(tr.firstChild, rowNumber);
    const result = results[index];
    tr.className = result ? result.kind : '';
    const colour = result && result.group ? groupColour(result.group) : '';
    if (tr.style.background !== colour)
      tr.style.background = colour;
    const shown = resultTexts(result);
    const exactTexts = result ? [result.texts.Ld, result.texts.Cd, result.texts.Fo, result.texts.offset, '', result.note || ''] : ['', '', '', '', '', ''];
    const cells = tr.children;
    for (let column = 0; column < columnCount(); column++) {
      const td = cells[column + 1];
      td.setAttribute('aria-colindex', String(column + 2));
      const selected = inSelection(index, column);
      td.classList.toggle('selected', selected && !singleCell());
      const active = index === ui.row && column === ui.column;
      td.classList.toggle('active', active);
      td.classList.toggle('editing', active && ui.editing);
      if (column < editable.length) {
        const input = td.firstChild;
        const label = `${columnName(column)} ${rowNumber}`;
        if (input.getAttribute('aria-label') !== label)
          input.setAttribute('aria-label', label);
        const value = cell(index, editable[column]);
        if (input.value !== value && !(active && ui.editing))
          input.value = value;
        input.tabIndex = active ? 0 : -1;
      } else {
        const r = column - editable.length;
        setText(td, shown[r]);
        const title = exactTexts[r] || '';
        if (td.title !== title)
          td.title = title;
        td.tabIndex = active ? 0 : -1;
      }
    }
    tr.style.backgroundColor = colour;
  }

  function singleCell() { return ui.row === ui.anchorRow && ui.column === ui.anchorColumn; }
  function inSelection(row, column) {
    return row >= Math.min(ui.row, ui.anchorRow) && row <= Math.max(ui.row, ui.anchorRow)
      && column >= Math.min(ui.column, ui.anchorColumn) && column <= Math.max(ui.column, ui.anchorColumn);
  }

  let renderQueued = false;
  function renderSoon() {
    if (!renderQueued) {
      renderQueued = true;
      requestAnimationFrame(() => {
        renderQueued = false;
        renderGrid(false);
      });
    }
  }

  // Builds the rows in view and refreshes every built row (all = true) or
  // only the new ones. The row holding the focus stays built wherever it
  // is, and spacers keep every built row at its place.
  let gaps = [];
  function renderGrid(all) {
    const count = state.set.rows.length;
    grid.setAttribute('aria-rowcount', String(count + 1));
    const headHeight = gridHead.offsetHeight || rowHeight;
    const top = Math.max(0, gridScroll.scrollTop - headHeight);
    const view = gridScroll.clientHeight || 600;
    const first = Math.max(0, Math.floor(top / rowHeight) - ROW_MARGIN);
    const end = Math.min(count, Math.ceil((top + view) / rowHeight) + ROW_MARGIN);
    const focused = document.activeElement && document.activeElement.closest ? document.activeElement.closest('#grid-body tr') : null;
    for (const [index, tr] of built)
      if (index >= count || ((index < first || index >= end) && tr !== focused)) {
        tr.remove();
        built.delete(index);
      } else if (all) {
        fillRow(tr, index);
      }
    for (const gap of gaps)
      gap.remove();
    gaps = [];
    let sorted = [...built.keys()].sort((a, b) => a - b);
    let next = 0;
    let builtAny = false;
    for (let index = first; index < end; index++) {
      while (next < sorted.length && sorted[next] < index)
        next++;
      if (built.has(index))
        continue;
      builtAny = true;
      const tr = buildRow(index);
      gridBody.insertBefore(tr, next < sorted.length ? built.get(sorted[next]) : bottomSpacer);
      built.set(index, tr);
    }
    sorted = [...built.keys()].sort((a, b) => a - b);
    for (let i = 1; i < sorted.length; i++)
      if (sorted[i] > sorted[i - 1] + 1) {
        const gap = spacer();
        sizeSpacer(gap, (sorted[i] - sorted[i - 1] - 1) * rowHeight);
        gridBody.insertBefore(gap, built.get(sorted[i]));
        gaps.push(gap);
      }
    sizeSpacer(topSpacer, sorted.length ? sorted[0] * rowHeight : 0);
    sizeSpacer(bottomSpacer, sorted.length ? (count - sorted[sorted.length - 1] - 1) * rowHeight : 0);
    // Measuring makes the browser lay the page out at once: only for rows
    // just built, whose height may be new.
    if (builtAny)
      measureRowHeight();
  }
  function sizeSpacer(tr, height) {
    tr.hidden = height === 0;
    tr.firstChild.style.height = `${height}px`;
  }
  function measureRowHeight() {
    const any = built.values().next().value;
    if (any && any.offsetHeight && any.offsetHeight !== rowHeight) {
      rowHeight = any.offsetHeight;
    }
  }
  gridScroll.addEventListener('scroll', renderSoon, { passive: true });
  window.addEventListener('resize', renderSoon);

  function refreshRows() {
    for (const [index, tr] of built)
      if (index < state.set.rows.length)
        fillRow(tr, index);
  }

  function activeElementFor(row, column) {
    const tr = built.get(row);
    if (!tr)
      return null;
    const td = tr.children[column + 1];
    return column < editable.length ? td.firstChild : td;
  }

  function scrollIntoView(row) {
    const headHeight = gridHead.offsetHeight || rowHeight;
    const top = row * rowHeight;
    const view = gridScroll.clientHeight - headHeight;
    if (top < gridScroll.scrollTop)
      gridScroll.scrollTop = top;
    else if (top + rowHeight > gridScroll.scrollTop + view)
      gridScroll.scrollTop = top + rowHeight - view;
  }

  // Moves the active cell (and with extend, keeps the anchor) and focuses it.
  function moveTo(row, column, extend) {
    row = Math.max(0, Math.min(row, state.set.rows.length - 1));
    column = Math.max(0, Math.min(column, columnCount() - 1));
    ui.row = row;
    ui.column = column;
    if (!extend) {
      ui.anchorRow = row;
      ui.anchorColumn = column;
    }
    ui.editing = false;
    ui.before = null;
    scrollIntoView(row);
    renderGrid(false);
    refreshRows();
    focusActive();
  }
  function focusActive() {
    const element = activeElementFor(ui.row, ui.column);
    if (!element)
      return;
    if (document.activeElement !== element)
      element.focus({ preventScroll: true });
    if (element instanceof HTMLInputElement && !ui.editing)
      element.select();
    if (element instanceof HTMLInputElement)
      takeBefore();
    else
      ui.before = null;
  }

  function setEditing(on) {
    ui.editing = on;
    const element = activeElementFor(ui.row, ui.column);
    if (element)
      element.parentElement.classList.toggle('editing', on);
  }

  // ---- Edits and their undo --------------------------------------------
  const undoStack = [];
  const redoStack = [];
  const HISTORY = 500;

  function record(edit) {
    undoStack.push(edit);
    if (undoStack.length > HISTORY)
      undoStack.shift();
    redoStack.length = 0;
  }

  function setCell(row, index, value, changes) {
    const cells = state.set.rows[row];
    const before = cells[index];
    if ((before === undefined ? '' : before) === value)
      return;
    changes.push({ row, index, before, length: cells.length, after: value });
    while (cells.length < index)
      cells.push('');
    cells[index] = value;
  }

  function applyCells(edit, forward) {
    const rows = state.set.rows;
    if (forward) {
      while (rows.length < edit.rowsAfter)
        rows.push(blankRow(state.set.header.length));
      for (const change of edit.changes) {
        while (rows[change.row].length < change.index)
          rows[change.row].push('');
        rows[change.row][change.index] = change.after;
      }
    } else {
      for (let i = edit.changes.length - 1; i >= 0; i--) {
        const change = edit.changes[i];
        rows[change.row][change.index] = change.before;
        rows[change.row].length = change.length;
      }
      rows.length = edit.rowsBefore;
    }
  }
  function applyRemoval(edit, forward) {
    const rows = state.set.rows;
    // The shown results move with their rows until the new answer comes.
    if (forward) {
      for (let i = edit.removed.length - 1; i >= 0; i--) {
        rows.splice(edit.removed[i].index, 1);
        results.splice(edit.removed[i].index, 1);
      }
      if (rows.length === 0)
        rows.push(blankRow(state.set.header.length));
    } else {
      if (edit.leftBlank)
        rows.length = 0;
      for (const removed of edit.removed) {
        rows.splice(removed.index, 0, removed.row);
        results.splice(removed.index, 0, null);
      }
    }
  }
  function apply(edit, forward) {
    if (edit.kind === 'cells')
      applyCells(edit, forward);
    else
      applyRemoval(edit, forward);
  }

  function afterEdit(focusRow, focusColumn) {
    results.length = state.set.rows.length;
    renderGrid(true);
    refreshRows();
    persistNow();
    changed();
    showSetName();
    if (focusRow !== undefined)
      moveTo(focusRow, focusColumn);
  }

  function undo(forward) {
    commit();
    const from = forward ? redoStack : undoStack;
    const to = forward ? undoStack : redoStack;
    const edit = from.pop();
    if (!edit)
      return;
    apply(edit, forward);
    to.push(edit);
    const where = edit.kind === 'cells' && edit.changes.length ? edit.changes[0]
      : { row: edit.removed[0].index, index: editable[0] };
    afterEdit(Math.min(where.row, state.set.rows.length - 1), Math.max(0, editable.indexOf(where.index)));
  }

  // The text typed into the active box becomes an edit of its own. The
  // model already follows each keystroke; the edit records the cell as it
  // was when the box was entered (a ragged row of a file grows only when a
  // cell past its end is typed).
  function commit() {
    const element = activeElementFor(ui.row, ui.column);
    if (!(element instanceof HTMLInputElement) || ui.before === null) {
      ui.editing = false;
      return;
    }
    const value = element.value;
    ui.editing = false;
    element.parentElement.classList.remove('editing');
    if (value === ui.before)
      return;
    const rows = state.set.rows.length;
    record({ kind: 'cells', rowsBefore: rows, rowsAfter: rows,
      changes: [{ row: ui.row, index: editable[ui.column], before: ui.beforeRaw, length: ui.lengthBefore, after: value }] });
    takeBefore();
    persistNow();
  }
  function takeBefore() {
    const cells = state.set.rows[ui.row];
    const index = editable[ui.column];
    ui.before = cell(ui.row, index);
    ui.beforeRaw = cells[index];
    ui.lengthBefore = cells.length;
  }

  function onInput(event) {
    const input = event.target;
    if (!(input instanceof HTMLInputElement) || !gridBody.contains(input))
      return;
    const td = input.parentElement;
    const row = Number(td.parentElement.dataset.row);
    const column = Number(td.dataset.column);
    if (row !== ui.row || column !== ui.column)
      return;
    if (!ui.editing)
      setEditing(true);
    const cells = state.set.rows[row];
    const index = editable[column];
    while (cells.length < index)
      cells.push('');
    cells[index] = input.value;
    persistSoon();
    changed();
  }

  function clearSelection() {
    const changes = [];
    const rowsBefore = state.set.rows.length;
    for (let row = Math.min(ui.row, ui.anchorRow); row <= Math.max(ui.row, ui.anchorRow); row++)
      for (let column = Math.min(ui.column, ui.anchorColumn); column <= Math.max(ui.column, ui.anchorColumn); column++)
        if (column < editable.length && cell(row, editable[column]) !== '')
          setCell(row, editable[column], '', changes);
    if (changes.length === 0)
      return;
    record({ kind: 'cells', rowsBefore, rowsAfter: rowsBefore, changes });
    afterEdit();
    focusActive();
  }

  function deleteRows() {
    commit();
    const low = Math.min(ui.row, ui.anchorRow);
    const high = Math.max(ui.row, ui.anchorRow);
    const removed = [];
    for (let row = low; row <= high && row < state.set.rows.length; row++)
      removed.push({ index: row, row: state.set.rows[row] });
    const edit = { kind: 'rows', removed, leftBlank: removed.length === state.set.rows.length };
    apply(edit, true);
    record(edit);
    afterEdit(Math.min(low, state.set.rows.length - 1), ui.column);
  }

  // A spreadsheet's block: lines of tab-separated cells.
  function pasteBlock(text) {
    const lines = text.replace(/\r\n?/g, '\n').split('\n');
    if (lines.length > 1 && lines[lines.length - 1] === '')
      lines.pop();
    if (lines.length > 100000) {
      announce(t().pasteTooLarge);
      return;
    }
    const block = lines.map((line) => line.split('\t'));
    const width = Math.max(...block.map((line) => line.length));
    if (ui.column >= editable.length) {
      announce(t().pasteReadOnly);
      return;
    }
    const fit = editable.length - ui.column;
    if (width > fit) {
      announce(t().pasteTooWide(width, fit));
      return;
    }
    const rows = state.set.rows;
    const rowsBefore = rows.length;
    const changes = [];
    while (rows.length < ui.row + block.length)
      rows.push(blankRow(state.set.header.length));
    block.forEach((line, r) => line.forEach((value, c) => setCell(ui.row + r, editable[ui.column + c], value, changes)));
    const edit = { kind: 'cells', rowsBefore, rowsAfter: rows.length, changes };
    if (changes.length === 0 && rows.length === rowsBefore)
      return;
    record(edit);
    clearAnnouncement();
    const row = ui.row;
    const column = ui.column;
    afterEdit();
    ui.anchorRow = row;
    ui.anchorColumn = column;
    ui.row = row + block.length - 1;
    ui.column = column + width - 1;
    moveTo(ui.row, ui.column, true);
  }

  function copyBlock() {
    const lines = [];
    for (let row = Math.min(ui.row, ui.anchorRow); row <= Math.max(ui.row, ui.anchorRow); row++) {
      const line = [];
      for (let column = Math.min(ui.column, ui.anchorColumn); column <= Math.max(ui.column, ui.anchorColumn); column++)
        line.push(column < editable.length ? cell(row, editable[column]) : (columnExact(row, column)));
      lines.push(line.join('\t'));
    }
    return lines.join('\n');
  }
  function columnExact(row, column) {
    const result = results[row];
    if (!result)
      return '';
    const key = RESULT_KEYS[column - editable.length];
    if (key === 'group')
      return result.group === null || result.group === undefined ? '' : String(result.group);
    if (key === 'note')
      return result.note || '';
    return result.texts[key] || '';
  }

  function cellOf(element) {
    const td = element && element.closest && element.closest('#grid-body td');
    if (!td || !td.dataset.column)
      return null;
    return { row: Number(td.parentElement.dataset.row), column: Number(td.dataset.column) };
  }

  function addRowAtEnd() {
    state.set.rows.push(blankRow(state.set.header.length));
    results.push(null);
    persistSoon();
  }

  function onGridKeyDown(event) {
    const at = cellOf(event.target);
    if (!at)
      return;
    const key = event.key;
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && !event.altKey) {
      const lower = key.toLowerCase();
      if (lower === 'z' || lower === 'y' || lower === 'я' || lower === 'н') {
        event.preventDefault();
        undo(lower === 'y' || lower === 'н' || (lower === 'z' && event.shiftKey) || (lower === 'я' && event.shiftKey));
      } else if (lower === 'a' && !ui.editing) {
        event.preventDefault();
        ui.anchorRow = 0;
        ui.anchorColumn = 0;
        moveTo(state.set.rows.length - 1, columnCount() - 1, true);
      }
      if (key !== 'Home' && key !== 'End')
        return;
    }
    if (key === 'Enter') {
      event.preventDefault();
      commit();
      const column = ui.tabColumn === null ? ui.column : ui.tabColumn;
      ui.tabColumn = null;
      if (event.shiftKey) {
        moveTo(ui.row - 1, column);
        return;
      }
      if (ui.row === state.set.rows.length - 1)
        addRowAtEnd();
      moveTo(ui.row + 1, column);
    } else if (key === 'Tab') {
      // Tab walks the typed cells, and from a row's last into the next row;
      // it leaves the grid before the first cell and after an empty last row.
      let row = ui.row;
      let column = ui.column + (event.shiftKey ? -1 : 1);
      const leaving = event.shiftKey ? row === 0 && column < 0
        : column > editable.length - 1 && row === state.set.rows.length - 1 && rowIsEmpty(row);
      commit();
      if (leaving)
        return;
      event.preventDefault();
      let tabColumn = ui.tabColumn === null ? ui.column : ui.tabColumn;
      if (column > editable.length - 1 || column < 0) {
        row += event.shiftKey ? -1 : 1;
        column = event.shiftKey ? editable.length - 1 : 0;
        tabColumn = null;
        if (row === state.set.rows.length)
          addRowAtEnd();
      }
      moveTo(row, column);
      ui.tabColumn = tabColumn;
    } else if (key === 'Escape') {
      if (ui.editing) {
        event.preventDefault();
        const element = activeElementFor(ui.row, ui.column);
        const index = editable[ui.column];
        element.value = ui.before;
        state.set.rows[ui.row][index] = ui.beforeRaw;
        state.set.rows[ui.row].length = ui.lengthBefore;
        setEditing(false);
        element.select();
        persistSoon();
        changed();
      }
    } else if (key === 'F2') {
      event.preventDefault();
      const element = activeElementFor(ui.row, ui.column);
      if (element instanceof HTMLInputElement) {
        setEditing(true);
        element.setSelectionRange(element.value.length, element.value.length);
      }
    } else if (!ui.editing && ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown'].includes(key)) {
      event.preventDefault();
      ui.tabColumn = null;
      const page = Math.max(1, Math.floor(gridScroll.clientHeight / rowHeight) - 1);
      const moves = {
        ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
        PageUp: [-page, 0], PageDown: [page, 0],
      };
      if (key === 'Home')
        moveTo(ctrl ? 0 : ui.row, 0, event.shiftKey);
      else if (key === 'End')
        moveTo(ctrl ? state.set.rows.length - 1 : ui.row, columnCount() - 1, event.shiftKey);
      else
        moveTo(ui.row + moves[key][0], ui.column + moves[key][1], event.shiftKey);
    } else if (!ui.editing && key === 'Delete') {
      event.preventDefault();
      clearSelection();
    } else if (!ui.editing && key === 'Backspace' && ui.column < editable.length) {
      setEditing(true);
    } else if (!ui.editing && key.length === 1 && ui.column < editable.length && !event.altKey) {
      // Typing replaces the cell: the whole text is selected.
      if (!singleCell()) {
        ui.anchorRow = ui.row;
        ui.anchorColumn = ui.column;
        refreshRows();
      }
      setEditing(true);
    } else if (key.length === 1 && ui.column >= editable.length) {
      event.preventDefault();
    }
  }

  function onGridMouseDown(event) {
    const at = cellOf(event.target);
    if (!at)
      return;
    if (at.row === ui.row && at.column === ui.column && ui.editing)
      return;
    event.preventDefault();
    commit();
    ui.tabColumn = null;
    moveTo(at.row, at.column, event.shiftKey);
  }
  function onGridDoubleClick(event) {
    const at = cellOf(event.target);
    if (!at || at.column >= editable.length)
      return;
    const element = activeElementFor(at.row, at.column);
    setEditing(true);
    element.setSelectionRange(element.value.length, element.value.length);
  }
  function onGridFocusIn(event) {
    const at = cellOf(event.target);
    if (at && (at.row !== ui.row || at.column !== ui.column)) {
      commit();
      moveTo(at.row, at.column);
    } else if (at && !ui.editing && event.target instanceof HTMLInputElement) {
      event.target.select();
    }
  }
  // Undo and redo reach the grid's edits from anywhere but another text box.
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || grid.contains(event.target))
      return;
    if (event.target.closest && event.target.closest('input, textarea, select'))
      return;
    const lower = event.key.toLowerCase();
    if (lower === 'z' || lower === 'y' || lower === 'я' || lower === 'н') {
      event.preventDefault();
      undo(lower === 'y' || lower === 'н' || event.shiftKey);
    }
  });
  function onGridFocusOut(event) {
    if (!byId('grid').contains(event.relatedTarget))
      commit();
  }
  function onPaste(event) {
    if (!cellOf(event.target))
      return;
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (ui.editing && !/[\t\n\r]/.test(text))
      return;
    event.preventDefault();
    commit();
    pasteBlock(text);
  }
  function onCopy(event) {
    if (!cellOf(event.target) || (ui.editing))
      return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', copyBlock());
  }

  grid.addEventListener('keydown', onGridKeyDown);
  grid.addEventListener('mousedown', onGridMouseDown);
  grid.addEventListener('dblclick', onGridDoubleClick);
  grid.addEventListener('input', onInput);
  grid.addEventListener('focusin', onGridFocusIn);
  grid.addEventListener('focusout', onGridFocusOut);
  grid.addEventListener('paste', onPaste);
  grid.addEventListener('copy', onCopy);
  byId('delete-row').addEventListener('click', deleteRows);

  byId('show-set-plot').addEventListener('click', () => {
    largePlotWanted = true;
    byId('show-set-plot').hidden = true;
    changed();
  });

  // A click on a mark of the set plot selects its crystal's row.
  byId('set-plot').addEventListener('click', (event) => {
    const mark = event.target.closest && event.target.closest('[data-row]');
    if (!mark)
      return;
    const dataRow = Number(mark.getAttribute('data-row'));
    const gridRow = plotRows[dataRow - 1];
    if (gridRow) {
      commit();
      moveTo(gridRow - 1, 0);
      byId('grid-scroll').scrollIntoView({ block: 'nearest' });
    }
  });

  // ---- Opening, saving, a new set --------------------------------------
  async function openFile(file) {
    if (!file)
      return;
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (failure) {
      announce(t().notOpened);
      return;
    }
    if (!engine) {
      announce(engineFailure ? t().engineFailed(engineFailure) : t().engineStarting);
      return;
    }
    const opened = await engine.open(bytes);
    if (!opened.ok) {
      announce(t().unreadable(file.name, opened.message));
      return;
    }
    clearAnnouncement();
    commit();
    state.set = {
      kind: 'file', fileName: file.name, format: opened.format, header: opened.header,
      resultColumns: opened.resultColumns || [], rows: opened.rows.length ? opened.rows : [blankRow(opened.header.length)],
    };
    startSet();
  }

  function startSet() {
    largePlotWanted = false;
    setEditableColumns();
    undoStack.length = 0;
    redoStack.length = 0;
    results = new Array(state.set.rows.length).fill(null);
    ui.row = 0;
    ui.column = 0;
    ui.anchorRow = 0;
    ui.anchorColumn = 0;
    ui.editing = false;
    ui.before = null;
    gridScroll.scrollTop = 0;
    buildHead();
    renderGrid(true);
    showSetName();
    persistNow();
    changed();
  }

  function download(data, name, type) {
    const blob = new Blob([data], { type });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }
  // A download, once the cell being typed is committed and the engine runs.
  async function withEngine(action) {
    commit();
    if (!engine) {
      announce(engineFailure ? t().engineFailed(engineFailure) : t().engineStarting);
      return;
    }
    try {
      await action();
    } catch (failure) {
      announce(String((failure && failure.message) || failure));
    }
  }
  // From the newest answer.
  function saveWith(pick) {
    return withEngine(async () => {
      const result = await current();
      if (result)
        await pick(result);
    });
  }
  // The table is written only when it is asked for, for the set as it is.
  byId('save').addEventListener('click', () => withEngine(async () => {
    const saved = await engine.save(request());
    if (saved.bytes)
      download(saved.bytes, saved.fileName, 'text/csv');
    else
      announce(saved.matchProblem ? t().notSaved(saved.matchProblem) : (saved.problem || saved.failure || ''));
  }));
  byId('save-set-plot').addEventListener('click', () => saveWith(async (result) => {
    // A large set's plot is drawn for the file when it is not on the page.
    const drawn = result.setPlotSvg || !result.rows.length ? result : await engine.setPlot(request());
    if (drawn.failure)
      announce(drawn.failure);
    else if (drawn.setPlotSvg)
      download(drawn.setPlotSvg, 'set-plot.svg', 'image/svg+xml');
  }));
  const withDesign = (use) => (result) => {
    if (result.filter && result.filter.ok)
      use(result.filter);
  };
  byId('save-json').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.json, 'design.json', 'application/json'))));
  byId('save-netlist').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.spice, 'filter.cir', 'text/plain'))));
  byId('save-response-plot').addEventListener('click', () => saveWith(withDesign((filter) => download(filter.responseSvg, 'response-plot.svg', 'image/svg+xml'))));

  byId('open').addEventListener('click', () => byId('file').click());
  byId('file').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    openFile(file);
  });
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer && [...event.dataTransfer.types].includes('Files')) {
      event.preventDefault();
      document.body.classList.add('dropping');
    }
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget)
      document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    document.body.classList.remove('dropping');
    if (event.dataTransfer && event.dataTransfer.files.length) {
      event.preventDefault();
      openFile(event.dataTransfer.files[0]);
    }
  });

  const confirmBox = byId('confirm-new');
  let newKind = 'oscillator';
  const askNewSet = (kind) => {
    newKind = kind;
    commit();
    const count = state.set.rows.filter((_, index) => !rowIsEmpty(index)).length;
    if (count === 0) {
      discardSet();
      return;
    }
    byId('confirm-new-text').textContent = t().confirmNew(count);
    confirmBox.showModal();
    byId('confirm-keep').focus();
  };
  byId('new-set').addEventListener('click', () => askNewSet('oscillator'));
  byId('new-motional-set').addEventListener('click', () => askNewSet('motional'));
  byId('confirm-keep').addEventListener('click', () => confirmBox.close());
  byId('confirm-discard').addEventListener('click', () => {
    confirmBox.close();
    discardSet();
  });
  function discardSet() {
    state.set = newSet(newKind);
    startSet();
    moveTo(0, 0);
  }

  // ---- The option fields -----------------------------------------------
  const OPTIONS = [
    ['C1', 'jig', 'C1'], ['C2', 'jig', 'C2'], ['C3', 'jig', 'C3'], ['Cs', 'jig', 'Cs'],
    ['match-size', 'match', 'size'], ['match-ld', 'match', 'ldTolerance'], ['match-spread', 'match', 'maxSpread'],
    ['filter-type', 'filter', 'type'], ['filter-bandwidth', 'filter', 'bandwidth'], ['filter-ripple', 'filter', 'ripple'],
    ['filter-qu', 'filter', 'qu'], ['filter-termination', 'filter', 'termination'], ['filter-c0', 'filter', 'c0'],
    ['filter-group', 'filter', 'group'],
  ];
  function showOptions() {
    for (const [id, part, key] of OPTIONS) {
      if (id === 'filter-group')
        continue;
      if (byId(id).value !== state[part][key])
        byId(id).value = state[part][key];
    }
    byId('filter-fit').checked = state.filter.fit;
    byId('filter-ripple').disabled = state.filter.type !== 'chebyshev';
    refreshGroupChoice(lastResult ? lastResult.groups : null);
  }
  for (const [id, part, key] of OPTIONS) {
    const element = byId(id);
    element.addEventListener(element.tagName === 'SELECT' ? 'change' : 'input', () => {
      if (id === 'filter-group' && element.disabled)
        return;
      state[part][key] = element.value;
      if (id === 'filter-type')
        byId('filter-ripple').disabled = element.value !== 'chebyshev';
      if (id === 'match-size')
        refreshGroupChoice(lastResult ? lastResult.groups : null);
      persistSoon();
      changed();
    });
    element.addEventListener('change', persistNow);
  }
  byId('filter-fit').addEventListener('change', (event) => {
    state.filter.fit = event.target.checked;
    persistNow();
    changed();
  });

  function applyLanguage() {
    const texts = t();
    document.documentElement.lang = state.language;
    document.title = state.language === 'ru' ? 'ldfo: кварцевый верстак' : 'ldfo workbench';
    for (const element of document.querySelectorAll('[data-t]'))
      element.textContent = texts[element.dataset.t];
    for (const element of document.querySelectorAll('[data-t-label]'))
      element.setAttribute('aria-label', texts[element.dataset.tLabel]);
    for (const element of document.querySelectorAll('[data-t-alt]'))
      element.alt = texts[element.dataset.tAlt];
    const units = state.language === 'ru' ? 'пФ' : 'pF';
    for (const key of ['C1', 'C2', 'C3', 'Cs'])
      byId(key).setAttribute('aria-label', `${key} (${units})`);
    byId('language').value = state.language;
    if (!storageWorks)
      showStorageProblem();
    buildHead();
    renderGrid(true);
    showSetName();
    if (lastResult) {
      showGroups(lastResult);
      showFilter(lastResult.filter);
      showProblems(lastResult.optionProblems || {});
    } else {
      showFilter(null);
    }
    refreshGroupChoice(lastResult ? lastResult.groups : null);
  }
  byId('language').addEventListener('change', (event) => {
    state.language = event.target.value === 'ru' ? 'ru' : 'en';
    applyLanguage();
    persistNow();
  });

  // ---- Start -----------------------------------------------------------
  restore();
  setEditableColumns();
  showOptions();
  applyLanguage();
  persistNow();   // also finds out at once whether the browser keeps anything
  // The focus (which lays the page out) waits for the first frame.
  requestAnimationFrame(() => {
    if (!grid.contains(document.activeElement))
      moveTo(0, 0);
  });

  async function startEngine() {
    if (typeof WorkbenchEngine === 'undefined') {
      engineFailure = 'the module is missing from this page';
      announce(t().engineFailed(engineFailure));
      return;
    }
    setText(byId('engine-state'), t().engineStarting);
    try {
      const started = await WorkbenchEngine.start();
      await started.setDecimalSymbol(decimal);
      engine = started;
      setText(byId('engine-state'), '');
      changed();
    } catch (failure) {
      setText(byId('engine-state'), '');
      engineFailure = String((failure && failure.message) || failure);
      announce(t().engineFailed(engineFailure));
    }
  }
  performance.measure('workbench-start', { start: scriptStart });
  // The module is decoded after the first paint, so that the page shows at once.
  const afterFirstPaint = () => requestAnimationFrame(() => setTimeout(startEngine, 0));
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', afterFirstPaint);
  else
    afterFirstPaint();

  // For the tests and the measurements: the engine's newest answer.
  window.workbench = { current: () => current(), settled: () => engine !== null && shownVersion === version, where: () => engine && engine.where };
})();
