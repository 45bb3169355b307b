// The workbench's texts in both its languages, English and Russian, in one
// place (a view's texts go here too); the browser's decimal mark and the
// rounded number formats a person reads. t() is the page's language's texts.

const TEXTS = {
  en: {
    pageTitle: 'ldfo workbench', title: 'Crystal workbench', toolbar: 'File', open: 'Open…', save: 'Save…', newSet: 'New set', newMotionalSet: 'New set of motional parameters',
    language: 'Language', crystalsSection: 'The jig and the crystals', jigPicture: 'The test oscillator with the crystal ZQ; the four capacitances are typed on it',
    jigInGrid: 'in the grid', deleteRow: 'Delete row', crystals: 'Crystals',
    gridHelp: 'Enter moves down, Tab along the row; F2 or a double click edits; Delete clears; Ctrl+Z undoes, Ctrl+Y redoes.',
    matchingSection: 'Matching', groupSize: 'Group size', ldTolerance: 'Ld tolerance (%)', maxSpread: 'Max spread (Hz)',
    setPlot: 'Set plot', saveSetPlot: 'Save set plot', groups: 'Groups', showSetPlot: 'Draw the set plot (a large set: it takes a few seconds)',
    filterSection: 'The filter', group: 'Group', type: 'Type', bandwidth: 'Bandwidth (Hz)', ripple: 'Ripple (dB)',
    termination: 'Termination (Ω)', c0: 'C0 (pF)', fit: 'Fit', predistort: 'Predistort', responsePlot: 'Response plot',
    system: 'System (Ω)', matchingPort: (port) => `matched to the system, port ${port}`,
    acrossFilter: 'across the filter', acrossSystem: 'across the system', microHenry: 'µH', atFd: 'at fd',
    notMatched: 'no network, within 1 %',
    saveJson: 'Save design (JSON)', saveNetlist: 'Save netlist', saveResponsePlot: 'Save response plot',
    discard: 'Discard', keep: 'Keep', dropHint: 'Drop the table here',
    columns: { id: 'id', F1: 'F1 (kHz)', F2: 'F2 (kHz)', Fs: 'Fs (kHz)', Lm: 'Lm (mH)', Rm: 'Rm (Ω)', C0: 'C0 (pF)', Ld: 'Ld (mH)', Cd: 'Cd (fF)', Fo: 'Fo (kHz)', offset: 'Offset (Hz)', group: 'Group', note: 'Note' },
    rowNumber: 'Row', allCrystals: 'all sound crystals',
    units: { kHz: 'kHz', Hz: 'Hz', dB: 'dB', pF: 'pF', mH: 'mH', ohm: 'Ω' },
    meshes: 'Meshes', couplings: 'Couplings', mesh: 'mesh', crystal: 'crystal', between: 'between', none: 'none',
    meshFrequency: 'mesh frequency fd', designBandwidth: 'design bandwidth', endResistance: 'end resistance R',
    shunt: 'shunt capacitor Cp', sourceLoad: 'source, load', simulated: 'Simulated', asked: 'asked',
    inParallel: 'in parallel', qerPrototype: 'QER prototype', leastRipple: 'least ripple',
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
    pageTitle: 'ldfo: кварцевый верстак', title: 'Кварцевый верстак', toolbar: 'Файл', open: 'Открыть…', save: 'Сохранить…', newSet: 'Новый набор', newMotionalSet: 'Новый набор параметров кварцев',
    language: 'Язык', crystalsSection: 'Генератор и кварцы', jigPicture: 'Схема испытательного генератора с кварцем ZQ; четыре ёмкости вводятся на ней',
    jigInGrid: 'в таблице', deleteRow: 'Удалить строку', crystals: 'Кварцы',
    gridHelp: 'Enter — вниз, Tab — по строке; F2 или двойной щелчок — правка; Delete очищает; Ctrl+Z отменяет, Ctrl+Y возвращает.',
    matchingSection: 'Подбор', groupSize: 'Размер группы', ldTolerance: 'Допуск Ld (%)', maxSpread: 'Наибольший разброс (Гц)',
    setPlot: 'График набора', saveSetPlot: 'Сохранить график набора', groups: 'Группы', showSetPlot: 'Нарисовать график набора (набор велик: это займёт несколько секунд)',
    filterSection: 'Фильтр', group: 'Группа', type: 'Тип', bandwidth: 'Полоса (Гц)', ripple: 'Неравномерность (дБ)',
    termination: 'Нагрузка (Ом)', c0: 'C0 (пФ)', fit: 'Подогнать полосу', predistort: 'Предыскажения под потери', responsePlot: 'График АЧХ',
    system: 'Сопротивление тракта (Ом)', matchingPort: (port) => `согласование с трактом, порт ${port}`,
    acrossFilter: 'параллельно фильтру', acrossSystem: 'параллельно тракту', microHenry: 'мкГн', atFd: 'на fd',
    notMatched: 'без цепи, в пределах 1 %',
    saveJson: 'Сохранить расчёт (JSON)', saveNetlist: 'Сохранить схему (SPICE)', saveResponsePlot: 'Сохранить график АЧХ',
    discard: 'Удалить', keep: 'Оставить', dropHint: 'Отпустите таблицу здесь',
    columns: { id: 'id', F1: 'F1 (кГц)', F2: 'F2 (кГц)', Fs: 'Fs (кГц)', Lm: 'Lm (мГн)', Rm: 'Rm (Ом)', C0: 'C0 (пФ)', Ld: 'Ld (мГн)', Cd: 'Cd (фФ)', Fo: 'Fo (кГц)', offset: 'Сдвиг (Гц)', group: 'Группа', note: 'Примечание' },
    rowNumber: 'Строка', allCrystals: 'все годные кварцы',
    units: { kHz: 'кГц', Hz: 'Гц', dB: 'дБ', pF: 'пФ', mH: 'мГн', ohm: 'Ом' },
    meshes: 'Контуры', couplings: 'Связи', mesh: 'контур', crystal: 'кварц', between: 'между', none: 'нет',
    meshFrequency: 'частота контуров fd', designBandwidth: 'расчётная полоса', endResistance: 'концевое сопротивление R',
    shunt: 'параллельный конденсатор Cp', sourceLoad: 'источник, нагрузка', simulated: 'Моделирование', asked: 'задано',
    inParallel: 'параллельно', qerPrototype: 'прототип QER', leastRipple: 'наименьшая неравномерность',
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

// The texts of the filter on the bench: the parts, the tolerance run and
// the measured response (views/parts.js, tolerance.js, measured.js).
Object.assign(TEXTS.en, {
  parts: 'Parts', partsNone: 'none', parallel: 'Pairs in parallel',
  partsTable: 'Parts', capacitor: 'capacitor', ideal: 'ideal', partsColumn: 'parts', partsError: 'error', short: 'short (a wire)',
  asBuiltTable: 'As built beside ideal', asBuilt: 'as built', difference: 'difference', noBand: 'no band', figureColumn: 'figure',
  figureNames: { bandwidth: 'bandwidth', centre: 'centre', ripple: 'ripple', loss: 'least insertion loss', delayCentre: 'group delay, centre', delayMax: 'group delay, max', delayVariation: 'group delay, variation' },
  simDelayCentre: 'group delay, centre', simDelayMax: 'group delay, max', simDelayVariation: 'group delay, variation', inBand: 'in the band', maxMinusMin: 'max − min',
  toleranceSection: 'Tolerance', tolerancePct: 'Tolerance (%)', foError: 'Fo error (Hz)', c0Error: 'C0 error (pF)', trials: 'Trials', seed: 'Seed',
  acceptBandwidth: 'Accept bandwidth (%)', acceptRipple: 'Accept ripple (dB)', runTolerance: 'Run tolerance', cancelTolerance: 'Cancel',
  toleranceProgress: 'Tolerance run', toleranceTable: 'Tolerance', sensitivityTable: 'Effects of a capacitor 1 % larger, largest first',
  bandwidthEffect: 'bandwidth (Hz)', centreEffect: 'centre (Hz)', yieldName: 'yield',
  toleranceRunning: (done, total) => `${done} of ${total} trials`,
  toleranceAround: (trials, seed, parts) => `${trials} trials, seed ${seed}, around the ${parts ? 'ladder as built' : 'ideal ladder'}`,
  yieldText: (value, accepted, trials, within, wanted, ripple) => `${value} (${accepted} of ${trials} trials): bandwidth within ±${within} % of ${wanted} Hz and ripple at most ${ripple} dB`,
  withoutBand: (count) => `${count} trial${count === 1 ? ' shows' : 's show'} no band and fail${count === 1 ? 's' : ''}`,
  toleranceNeedsDesign: 'Design a ladder first: the trials vary its parts.',
  toleranceNeedsValue: 'Type a tolerance (%) to run the trials.',
  toleranceCleared: 'The design changed, so the tolerance results were cleared: run the tolerance again.',
  measuredSection: 'Measured response', openMeasured: 'Open measured response…', removeMeasured: 'Remove measured response',
  measuredHelp: 'A Touchstone .s2p or a CSV of Hz and dB; or drop the file on the response plot.',
  measuredTable: 'Measured', measuredColumn: 'measured', simulatedColumn: 'simulated', dropMeasured: 'Drop the measured response here',
  measuredFile: (name, points, reference) => `${name}: ${points} points` + (reference === null ? '' : `, measured against ${reference} Ω`),
  measuredWaits: (name) => `${name} is shown beside a design.`,
});
Object.assign(TEXTS.ru, {
  parts: 'Детали', partsNone: 'нет', parallel: 'Пары в параллель',
  partsTable: 'Детали', capacitor: 'конденсатор', ideal: 'расчёт', partsColumn: 'детали', partsError: 'ошибка', short: 'перемычка',
  asBuiltTable: 'Собранный фильтр рядом с расчётным', asBuilt: 'собранный', difference: 'разница', noBand: 'нет полосы', figureColumn: 'величина',
  figureNames: { bandwidth: 'полоса', centre: 'середина', ripple: 'неравномерность', loss: 'наименьшее затухание', delayCentre: 'групповая задержка в середине', delayMax: 'наибольшая групповая задержка', delayVariation: 'размах групповой задержки' },
  simDelayCentre: 'групповая задержка в середине', simDelayMax: 'наибольшая групповая задержка', simDelayVariation: 'размах групповой задержки', inBand: 'в полосе', maxMinusMin: 'наибольшая − наименьшая',
  toleranceSection: 'Разброс', tolerancePct: 'Допуск (%)', foError: 'Ошибка Fo (Гц)', c0Error: 'Ошибка C0 (пФ)', trials: 'Испытаний', seed: 'Затравка',
  acceptBandwidth: 'Годная полоса (%)', acceptRipple: 'Годная неравномерность (дБ)', runTolerance: 'Рассчитать разброс', cancelTolerance: 'Отменить',
  toleranceProgress: 'Расчёт разброса', toleranceTable: 'Разброс', sensitivityTable: 'Влияние конденсатора, большего на 1 %, по убыванию',
  bandwidthEffect: 'полоса (Гц)', centreEffect: 'середина (Гц)', yieldName: 'выход годных',
  toleranceRunning: (done, total) => `испытаний ${done} из ${total}`,
  toleranceAround: (trials, seed, parts) => `испытаний ${trials}, затравка ${seed}, вокруг ${parts ? 'собранного' : 'расчётного'} фильтра`,
  yieldText: (value, accepted, trials, within, wanted, ripple) => `${value} (${accepted} из ${trials}): полоса в пределах ±${within} % от ${wanted} Гц, неравномерность не больше ${ripple} дБ`,
  withoutBand: (count) => `испытаний без полосы (негодных): ${count}`,
  toleranceNeedsDesign: 'Сначала рассчитайте фильтр: испытания меняют его детали.',
  toleranceNeedsValue: 'Введите допуск (%), чтобы провести испытания.',
  toleranceCleared: 'Расчёт изменился, и результаты разброса убраны: рассчитайте разброс снова.',
  measuredSection: 'Измеренная АЧХ', openMeasured: 'Открыть измеренную АЧХ…', removeMeasured: 'Убрать измеренную АЧХ',
  measuredHelp: 'Файл Touchstone .s2p или CSV из Гц и дБ; его можно и перетащить на график АЧХ.',
  measuredTable: 'Измерено', measuredColumn: 'измерено', simulatedColumn: 'моделирование', dropMeasured: 'Отпустите измеренную АЧХ здесь',
  measuredFile: (name, points, reference) => `${name}: точек ${points}` + (reference === null ? '' : `, измерено при ${reference} Ом`),
  measuredWaits: (name) => `${name} будет показан рядом с расчётом.`,
});
TEXTS.en.units.us = 'µs';
TEXTS.ru.units.us = 'мкс';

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
// A text, and an exact number of the design's JSON (readable.js), in the
// browser's decimal mark.
const withMark = (text) => text.replace('.', decimal);
const exact = (value) => Readable.exact(value);

// The texts of the page's language.
const t = () => TEXTS[state.language];
