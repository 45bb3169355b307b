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
    predistortion: 'Predistortion', dissipation: 'dissipation', limit: 'limit', flatLoss: 'flat loss', ordinaryDesign: 'the Q is too low for any, the ordinary design is given',
    system: 'System (Ω)', matchingPort: (port) => `matched to the system, port ${port}`,
    acrossFilter: 'across the filter', acrossSystem: 'across the system', microHenry: 'µH', atFd: 'at fd',
    notMatched: 'no network, within 1 %',
    saveJson: 'Save design (JSON)', saveNetlist: 'Save netlist', saveResponsePlot: 'Save response plot',
    discard: 'Discard', keep: 'Keep', dropHint: 'Drop the table or the sweeps here',
    columns: { id: 'id', F1: 'F1 (kHz)', F2: 'F2 (kHz)', Fs: 'Fs (kHz)', Lm: 'Lm (mH)', Rm: 'Rm (Ω)', C0: 'C0 (pF)', Ld: 'Ld (mH)', Cd: 'Cd (fF)', Fo: 'Fo (kHz)', offset: 'Offset (Hz)', group: 'Group', note: 'Note' },
    rowNumber: 'Row', allCrystals: 'all sound crystals',
    units: { kHz: 'kHz', Hz: 'Hz', dB: 'dB', pF: 'pF', mH: 'mH', ohm: 'Ω', us: 'µs' },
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
    sheetTitle: 'Build sheet', sheetNoDesign: 'No filter is designed yet: type a bandwidth on the workbench, then print.',
    sheetOffset: 'from fd', sheetCapacitors: 'Capacitors', sheetPairs: 'pairs in parallel', sheetCapacitor: 'capacitor',
    sheetIdeal: 'ideal', sheetParts: 'parts', sheetError: 'error', sheetShort: 'short (a wire)',
    sheetNoSeries: 'no series chosen, the exact values', sheetExact: 'exact', sheetEnds: 'Terminations',
    sheetSource: 'source', sheetLoad: 'load', sheetFigures: 'Figures', sheetDesigned: 'as designed', sheetBuilt: 'as built',
    sheetMeasured: 'measured', sheetDelayCentre: 'group delay, centre', sheetDelayMax: 'group delay, max',
    sheetDelayVariation: 'group delay, variation', sheetYield: 'Yield',
    sheetYieldOf: (trials, tolerance, fo, c0, bandwidth, ripple) => `of ${trials} trials: capacitors ±${tolerance} %, Fo ±${fo} Hz, C0 ±${c0} pF; accepted: bandwidth within ±${bandwidth} %, ripple at most ${ripple} dB`,
    sweeps: 'Sweeps', openSweeps: 'Open sweeps…', fixtureR0: 'Fixture R0 (Ω)', throughLoss: 'Through loss (dB)',
    stray: 'Stray (pF)', ppm: 'Frequency error (ppm)', sweepFit: 'Fit of the crystal', saveSweepFit: 'Save fit plot',
    sweepsFitted: (count, failed) => `${count} sweep${count === 1 ? '' : 's'} fitted` +
      (failed ? `; ${failed} failed: ${failed === 1 ? 'its row says' : 'their rows say'} why.` : '.') +
      ' A click on a crystal\'s row shows its fit.',
    sweepsNotKept: 'The sweeps\' files are too large to keep in this browser: open the sweeps again to refit them with other fixture values or to see a fit.',
    sweepsEdited: 'The set was edited: “Save…” writes it as any set, with its results.',
    sweepFitOf: (id, file) => `Fit of ${id} (${file})`,
    sweepFitFailed: (id, note) => `${id}: no fit: ${note}`,
    notSavedFixture: (message) => `Nothing to save until the fixture fields are right: ${message}`,
    sweepsRefused: (message) => `The sweeps were not fitted: ${message}. The set is as it was.`,
    // An option the page's field gave, refused: what the field takes.
    optionProblems: {
      '--match': '“Group size” takes a whole number of crystals, 2 or more.',
      '--poles': '“Group size” takes the number of crystals the filter can take: 2 to 16; 2 to 12 with the types gaussian, bessel and legendre; 4 to 14 with the type qer, whose end meshes take two crystals each.',
      '--ld-tolerance': '“Ld tolerance (%)” takes a percentage, 0 or more.',
      '--max-spread': '“Max spread (Hz)” takes a frequency in Hz, 0 or more.',
      '--bandwidth': '“Bandwidth (Hz)” takes a frequency in Hz above 0.',
      '--type': '“Type” takes chebyshev, butterworth, cohn, qer, gaussian, bessel or legendre.',
      '--predistort': '“Predistort” applies to the types chebyshev and butterworth only.',
      '--system': '“System (Ω)” takes a resistance in ohms above 0, or is left empty.',
      '--ripple': '“Ripple (dB)” takes a ripple in dB above 0 and at most 3.',
      '--qu': '“Qu” takes an unloaded Q above 0, or is left empty.',
      '--termination': '“Termination (Ω)” takes a resistance in ohms above 0, or is left empty.',
      '--c0': '“C0 (pF)” takes a capacitance in pF, 0 or more, or is left empty.',
      '--group': '“Group” takes one of the groups.',
    },
    // The filter's warnings, each kind in the page's terms (its field names),
    // its numbers written by dB() and ohm().
    warnings: {
      noC0: () => 'The table has no C0 column and the field “C0 (pF)” is empty, so C0 is taken as 0: the real filter will come out narrower.',
      crystalWithoutC0: () => 'A crystal has no C0 and the field “C0 (pF)” is empty, so its C0 is taken as 0: the real filter will come out narrower.',
      rowsNotSound: (w) => `${w.rows} row${w.rows === 1 ? ' is not a sound crystal and stays' : 's are not sound crystals and stay'} out of the ladder.`,
      lowQ: (w, dB) => `The crystals' Q is too low for this shape: in the middle of the band the response lies up to ${dB(w.roundingDb)} dB below the lossless one, at a least loss of ${dB(w.lossDb)} dB. A wider band, fewer poles or crystals of higher Q would help.`,
      measuredReference: (w, dB, ohm) => `${w.fileName} was measured against ${ohm(w.referenceOhm)} Ω, but the field “Termination (Ω)” gives the design ${w.sourceOhm === w.loadOhm ? `${ohm(w.sourceOhm)} Ω` : `${ohm(w.sourceOhm)} Ω (source) and ${ohm(w.loadOhm)} Ω (load)`}: the mismatch distorts the measured shape.`,
      predistortionTooLowQ: (w, dB, ohm, ratio) => `The crystals' Q is too low for any predistortion: their dissipation ${ratio(w.dissipation)} reaches the limit ${ratio(w.limit)} of this order and band, so the ordinary design is given. Clear “Predistort”, or choose a wider band, fewer poles or crystals of higher Q.`,
      predistortionDeparture: (w, dB, ohm, ratio, percent) => `Predistorted for a dissipation of ${ratio(w.dissipation)} (the limit ${ratio(w.limit)}), the lossy response departs from the asked shape: the ripple by ${dB(w.rippleDb)} dB, the 3 dB band by ${percent(w.bandPercent)} %. The crystals' C0 makes the loss rise across the band, which no predistortion removes.`,
    },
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
    predistortion: 'Предыскажения', dissipation: 'потери', limit: 'предел', flatLoss: 'постоянное затухание', ordinaryDesign: 'добротность мала для любых, дан обычный расчёт',
    system: 'Сопротивление тракта (Ом)', matchingPort: (port) => `согласование с трактом, порт ${port}`,
    acrossFilter: 'параллельно фильтру', acrossSystem: 'параллельно тракту', microHenry: 'мкГн', atFd: 'на fd',
    notMatched: 'без цепи, в пределах 1 %',
    saveJson: 'Сохранить расчёт (JSON)', saveNetlist: 'Сохранить схему (SPICE)', saveResponsePlot: 'Сохранить график АЧХ',
    discard: 'Удалить', keep: 'Оставить', dropHint: 'Отпустите таблицу или развёртки здесь',
    columns: { id: 'id', F1: 'F1 (кГц)', F2: 'F2 (кГц)', Fs: 'Fs (кГц)', Lm: 'Lm (мГн)', Rm: 'Rm (Ом)', C0: 'C0 (пФ)', Ld: 'Ld (мГн)', Cd: 'Cd (фФ)', Fo: 'Fo (кГц)', offset: 'Сдвиг (Гц)', group: 'Группа', note: 'Примечание' },
    rowNumber: 'Строка', allCrystals: 'все годные кварцы',
    units: { kHz: 'кГц', Hz: 'Гц', dB: 'дБ', pF: 'пФ', mH: 'мГн', ohm: 'Ом', us: 'мкс' },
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
    sheetTitle: 'Лист сборки', sheetNoDesign: 'Фильтр ещё не рассчитан: введите полосу на верстаке, затем печатайте.',
    sheetOffset: 'от fd', sheetCapacitors: 'Конденсаторы', sheetPairs: 'пары параллельно', sheetCapacitor: 'конденсатор',
    sheetIdeal: 'расчёт', sheetParts: 'детали', sheetError: 'ошибка', sheetShort: 'перемычка',
    sheetNoSeries: 'ряд не выбран, точные значения', sheetExact: 'точно', sheetEnds: 'Нагрузки',
    sheetSource: 'источник', sheetLoad: 'нагрузка', sheetFigures: 'Характеристики', sheetDesigned: 'по расчёту', sheetBuilt: 'как собран',
    sheetMeasured: 'измерено', sheetDelayCentre: 'групповая задержка, середина', sheetDelayMax: 'групповая задержка, наибольшая',
    sheetDelayVariation: 'групповая задержка, размах', sheetYield: 'Выход годных',
    sheetYieldOf: (trials, tolerance, fo, c0, bandwidth, ripple) => `из ${trials} испытаний: конденсаторы ±${tolerance} %, Fo ±${fo} Гц, C0 ±${c0} пФ; годен: полоса в пределах ±${bandwidth} %, неравномерность не больше ${ripple} дБ`,
    sweeps: 'Развёртки', openSweeps: 'Открыть развёртки…', fixtureR0: 'R0 оснастки (Ом)', throughLoss: 'Затухание перемычки (дБ)',
    stray: 'Паразитная ёмкость (пФ)', ppm: 'Погрешность частоты (ppm)', sweepFit: 'Подгонка кварца', saveSweepFit: 'Сохранить график подгонки',
    sweepsFitted: (count, failed) => `Развёрток подогнано: ${count}` +
      (failed ? `; не удалось: ${failed}, причина — в ${failed === 1 ? 'её строке' : 'их строках'}.` : '.') +
      ' Щелчок по строке кварца показывает его подгонку.',
    sweepsNotKept: 'Файлы развёрток слишком велики, чтобы браузер их хранил: откройте развёртки снова, чтобы подогнать их с другой оснасткой или увидеть подгонку.',
    sweepsEdited: 'Набор изменён: «Сохранить…» запишет его как любой набор, с результатами.',
    sweepFitOf: (id, file) => `Подгонка ${id} (${file})`,
    sweepFitFailed: (id, note) => `${id}: подгонки нет: ${note}`,
    notSavedFixture: (message) => `Сохранить нельзя, пока поля оснастки неверны: ${message}`,
    sweepsRefused: (message) => `Развёртки не подогнаны: ${message}. Набор остался прежним.`,
    optionProblems: {
      '--match': '«Размер группы» — целое число кварцев, не меньше 2.',
      '--poles': '«Размер группы» для фильтра — от 2 до 16 кварцев; для типов gaussian, bessel и legendre — от 2 до 12; для типа qer — от 4 до 14, по два кварца в крайних звеньях.',
      '--ld-tolerance': '«Допуск Ld (%)» — процент, 0 или больше.',
      '--max-spread': '«Наибольший разброс (Гц)» — частота в герцах, 0 или больше.',
      '--bandwidth': '«Полоса (Гц)» — частота в герцах больше 0.',
      '--type': '«Тип» — chebyshev, butterworth, cohn, qer, gaussian, bessel или legendre.',
      '--predistort': '«Предыскажения под потери» — только для типов chebyshev и butterworth.',
      '--system': '«Сопротивление тракта (Ом)» — сопротивление в омах больше 0, или поле пусто.',
      '--ripple': '«Неравномерность (дБ)» — больше 0 и не больше 3 дБ.',
      '--qu': '«Qu» — собственная добротность больше 0, или поле пусто.',
      '--termination': '«Нагрузка (Ом)» — сопротивление в омах больше 0, или поле пусто.',
      '--c0': '«C0 (пФ)» — ёмкость в пикофарадах, 0 или больше, или поле пусто.',
      '--group': '«Группа» — одна из групп.',
    },
    warnings: {
      noC0: () => 'В таблице нет столбца C0, а поле «C0 (пФ)» пусто, поэтому C0 принята равной 0: настоящий фильтр получится уже.',
      crystalWithoutC0: () => 'У кварца нет C0, а поле «C0 (пФ)» пусто, поэтому его C0 принята равной 0: настоящий фильтр получится уже.',
      rowsNotSound: (w) => `Строк, где нет годного кварца: ${w.rows}; в фильтр они не входят.`,
      lowQ: (w, dB) => `Добротность кварцев мала для такой формы АЧХ: в середине полосы АЧХ лежит до ${dB(w.roundingDb)} дБ ниже, чем без потерь, при наименьшем затухании ${dB(w.lossDb)} дБ. Помогут более широкая полоса, меньше звеньев или кварцы с большей добротностью.`,
      measuredReference: (w, dB, ohm) => `Файл ${w.fileName} измерен при ${ohm(w.referenceOhm)} Ом, а поле «Нагрузка (Ом)» даёт расчёту ${w.sourceOhm === w.loadOhm ? `${ohm(w.sourceOhm)} Ом` : `${ohm(w.sourceOhm)} Ом (источник) и ${ohm(w.loadOhm)} Ом (нагрузка)`}: рассогласование искажает измеренную АЧХ.`,
      predistortionTooLowQ: (w, dB, ohm, ratio) => `Добротность кварцев мала для любых предыскажений: их потери ${ratio(w.dissipation)} достигают предела ${ratio(w.limit)} для такого порядка и полосы, поэтому дан обычный расчёт. Снимите «Предыскажения под потери» или возьмите полосу шире, меньше звеньев или кварцы с большей добротностью.`,
      predistortionDeparture: (w, dB, ohm, ratio, percent) => `Предыскажения рассчитаны на потери ${ratio(w.dissipation)} (предел ${ratio(w.limit)}), но АЧХ с потерями отходит от заданной: неравномерность на ${dB(w.rippleDb)} дБ, полоса по уровню 3 дБ на ${percent(w.bandPercent)} %. C0 кварцев поднимает затухание поперёк полосы, и никакие предыскажения этого не убирают.`,
    },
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

// An option problem in the page's terms: what the refused field takes, or
// the command's own message where no field of the page gives the option.
const optionProblem = (message, option) => (message && t().optionProblems[option]) || message || '';

// The texts of the page's language.
const t = () => TEXTS[state.language];
