// Linked into the module (--post-js): the road as the page and the tests
// call it, with strings in and out.

// The answer kinds of ldfo_calculate.
Module['Silent'] = 0;
Module['ResultLine'] = 1;
Module['Failure'] = 2;

// Sets the decimal separator from the browser's decimal symbol; returns the
// separator now in force, as its code page 1251 byte.
Module['setDecimalSymbol'] = function (symbol) {
  var bytes = new TextEncoder().encode(symbol);
  var at = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, at);
  HEAPU8[at + bytes.length] = 0;
  var separator = _ldfo_set_decimal_symbol(at);
  _free(at);
  return separator;
};

// The Calculate road on the six field texts (C1 C2 C3 Cs F1 F2):
// { kind, text } with the result line or the error box's text.
Module['calculate'] = function (texts) {
  var encoder = new TextEncoder();
  var encoded = texts.map(function (text) { return encoder.encode(text); });
  var total = encoded.reduce(function (sum, bytes) { return sum + bytes.length; }, 0);
  var textsAt = _malloc(total + 1);
  var lengthsAt = _malloc(4 * encoded.length);
  var at = textsAt;
  encoded.forEach(function (bytes, i) {
    HEAPU8.set(bytes, at);
    at += bytes.length;
    HEAP32[(lengthsAt >> 2) + i] = bytes.length;
  });
  var kind = _ldfo_calculate(textsAt, lengthsAt);
  _free(textsAt);
  _free(lengthsAt);
  return { kind: kind, text: UTF8ToString(_ldfo_answer()) };
};

// The twelve quantities by name, as ldfo-calc --quantities names them.
Module['quantities'] = function () {
  var names = ['Fo', 'F1', 'F2', 'Ld', 'Cd', 'C1', 'C2', 'C3', 'CL1', 'CL2', 'Ce1', 'Cs'];
  var values = {};
  names.forEach(function (name, i) { values[name] = _ldfo_quantity(i); });
  return values;
};
