// The window on the page: focus and keyboard as in the window, Calculate
// through the WebAssembly road, the error box, Exit.
'use strict';
(function () {
  const byId = (id) => document.getElementById(id);
  const Form1 = byId('Form1');
  const Edit1 = byId('Edit1');
  const fields = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6'].map(byId);
  const Memo1 = byId('Memo1');
  const Button1 = byId('Button1');
  const Button2 = byId('Button2');
  const ErrorBox = byId('ErrorBox');
  const ErrorText = byId('ErrorText');
  const ErrorOk = byId('ErrorOk');
  // The window's TabOrder: Button1 0, Button2 1, Edit1 2 ... Memo1 8.
  const tabOrder = [Button1, Button2, ...fields, Memo1];

  let road = null;
  let roadFailure = null;
  const roadReady = LdfoModule().then((module) => {
    road = module;
    readDecimalSeparator();
  }, (failure) => {
    roadFailure = failure;
  });

  // The browser's language gives the decimal symbol, as the locale does for
  // the window; a change of language is the settings-change notice.
  function readDecimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    road.setDecimalSymbol(decimal ? decimal.value : '.');
  }
  window.addEventListener('languagechange', () => {
    if (road)
      readDecimalSeparator();
  });

  // Arriving from the keyboard selects a field's whole text.
  function focusFromKeyboard(control) {
    control.focus();
    if (control instanceof HTMLInputElement)
      control.select();
  }

  function focusNext(forward) {
    const at = tabOrder.indexOf(document.activeElement);
    const count = tabOrder.length;
    const next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    focusFromKeyboard(tabOrder[next]);
  }

  function onKeyDown(event) {
    if (event.altKey || event.ctrlKey || event.metaKey)
      return;
    if (ErrorBox.open) {
      // The box's one button keeps the focus.
      if (event.key === 'Tab') {
        event.preventDefault();
        ErrorOk.focus();
      }
      return;
    }
    const target = event.target;
    if (event.key === 'Tab') {
      event.preventDefault();
      focusNext(!event.shiftKey);
    } else if ((target === Memo1 || fields.includes(target)) && (event.key === 'Enter' || event.key === 'Escape')) {
      // No default or cancel button: Enter and Esc do nothing here.
      event.preventDefault();
    } else if ((target === Button1 || target === Button2) && !event.shiftKey) {
      const step = { ArrowRight: true, ArrowDown: true, ArrowLeft: false, ArrowUp: false }[event.key];
      if (step !== undefined) {
        event.preventDefault();
        focusNext(step);
      }
    }
  }
  document.addEventListener('keydown', onKeyDown, true);

  // A click on the picture, the face or the error box's backdrop keeps the
  // focus where it was, as the window's image and a disabled window never
  // take it; a click on a button gives it the focus.
  function onMouseDown(event) {
    if (!event.target.closest('input, textarea, button'))
      event.preventDefault();
    else if (event.target instanceof HTMLButtonElement)
      event.target.focus();
  }
  document.addEventListener('mousedown', onMouseDown, true);

  function showErrorBox(text) {
    const focusBefore = document.activeElement;
    ErrorText.textContent = text;
    ErrorBox.addEventListener('close', () => {
      if (focusBefore && focusBefore.isConnected)
        focusBefore.focus();
    }, { once: true });
    ErrorBox.showModal();
    ErrorOk.focus();
  }
  ErrorOk.addEventListener('click', () => ErrorBox.close());

  function Button2Click() {
    if (roadFailure) {
      showErrorBox(String(roadFailure.message || roadFailure));
      return;
    }
    const answer = road.calculate(fields.map((field) => field.value));
    if (answer.kind === road.ResultLine) {
      if (Memo1.value !== answer.text)
        Memo1.value = answer.text;
    } else if (answer.kind === road.Failure) {
      showErrorBox(answer.text);
    }
  }

  // A page cannot end its process: it closes where the browser lets a
  // script close it, and otherwise the calculator ends on the page.
  function Button1Click() {
    window.close();
    if (window.closed)
      return;
    document.removeEventListener('keydown', onKeyDown, true);
    document.removeEventListener('mousedown', onMouseDown, true);
    Form1.remove();
    ErrorBox.remove();
    const notice = document.createElement('p');
    notice.id = 'Ended';
    notice.setAttribute('role', 'status');
    notice.textContent = 'Программа завершена. Страницу можно закрыть.';
    document.body.append(notice);
  }

  Button2.addEventListener('click', () => {
    if (road || roadFailure)
      Button2Click();
    else
      roadReady.then(Button2Click);
  });
  Button1.addEventListener('click', Button1Click);

  // At start the focus is in Edit1 with its text selected.
  Edit1.focus();
  Edit1.select();
})();
