// The page over the core: four pickers, 计  算, the Gregorian birth, the
// card. Every line a person reads about a reading or a birth is the core's.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const pickers = [$('year'), $('month'), $('day'), $('hour')];
  let core = null;
  let lists = null;  // the core's lists, and the lines the page shows around them
  let card = null;  // the core's card of the verse shown
  let filled = null;  // the Gregorian birth that last filled the pickers, as it was given

  // A live region speaks a change of its text; the same text again is
  // emptied first so that it is spoken again.
  function announce(text) {
    const region = $('announce');
    region.textContent = '';
    setTimeout(() => { region.textContent = text; }, 50);
  }

  function option(text) {
    const element = document.createElement('option');
    element.value = text;
    element.textContent = text;
    return element;
  }

  function group(label, names) {
    const element = document.createElement('optgroup');
    element.label = label;
    element.append(...names.map(option));
    return element;
  }

  // The year picker: the list's sixty years as the design has them, and the
  // other years the core takes, before and after them, so that the picker
  // runs in the order of the calendar.
  function fillPickers(lists) {
    const list = lists.year;
    const before = lists.otherYears.filter((year) => Number(year) < Number(list[0]));
    const after = lists.otherYears.filter((year) => Number(year) > Number(list[list.length - 1]));
    const span = (names) => `${names[0]}—${names[names.length - 1]}`;
    if (before.length > 0) {
      $('year').append(group(span(before), before));
    }
    if (lists.otherYears.length > 0) {
      $('year').append(group(span(list), list));
    } else {
      $('year').append(...list.map(option));
    }
    if (after.length > 0) {
      $('year').append(group(span(after), after));
    }
    $('month').append(...lists.month.map(option));
    $('day').append(...lists.day.map(option));
    $('hour').append(...lists.hour.map(option));
    for (const element of [...pickers, $('calculate')]) {
      element.disabled = false;
    }
  }

  function showHourSpan() {
    const hint = $('hour').value ? core.hourHint($('hour').value) : null;
    $('hour-span').textContent = hint || '';
    if (hint) {
      announce(hint);
    }
  }

  function pick(select, text) {
    select.value = text;
    return select.value === text;
  }

  function calculate(event) {
    event.preventDefault();
    const answer = core.read(pickers.map((select) => select.value));
    $('result').hidden = false;
    if (answer.refusal) {
      $('answer').hidden = true;
      $('card').hidden = true;
      card = null;
      $('warning').hidden = false;
      $('warning').textContent = answer.refusal.text;
      announce(answer.refusal.text);
      // Back to the entry to mend, as the desktop does.
      pickers[answer.refusal.list].focus();
      return;
    }
    const reading = answer.reading;
    // The pickers show what was counted, in the lists' own spelling.
    reading.names.forEach((name, i) => pick(pickers[i], name));
    $('warning').hidden = true;
    $('answer').hidden = false;
    const verse = $('verse');
    verse.replaceChildren(...reading.phrases.map((phrase) => {
      const line = document.createElement('span');
      line.textContent = phrase;
      return line;
    }));
    $('explanation').textContent = reading.explanation;
    $('bone-weight').textContent = reading.boneWeight;
    $('weights').replaceChildren(...reading.weightWords.map((words, i) => {
      const item = document.createElement('div');
      const name = document.createElement('dt');
      name.textContent = lists.weightHeads[i];
      const value = document.createElement('dd');
      value.textContent = words;
      item.append(name, value);
      return item;
    }));
    announce(reading.spoken);

    // The core puts the birth on the card while the entries are the four it gave.
    card = core.card(reading.names, filled);
    OrvanelCard.draw($('card-canvas'), card);
    $('card').hidden = false;
  }

  function cardBlob() {
    return new Promise((resolve) => $('card-canvas').toBlob(resolve, 'image/png'));
  }

  async function shareCard() {
    const blob = await cardBlob();
    const file = new File([blob], card.fileName, { type: 'image/png' });
    try {
      await navigator.share({ files: [file] });
    } catch (error) {
      if (error.name !== 'AbortError') {
        saveCard();
      }
    }
  }

  async function saveCard() {
    const blob = await cardBlob();
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = card.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    announce(card.said.saved);
  }

  async function copyCard() {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': cardBlob() })]);
      announce(card.said.copied);
    } catch (error) {
      announce(card.said.copyRefused);
    }
  }

  function birthGiven() {
    return { date: $('birth-date').value, time: $('birth-time').value,
             nextDay: $('next-day').checked, standardTime: $('standard-time').checked };
  }

  function birthAnswer(given = birthGiven()) {
    return core.birth(given.date, given.time, given.nextDay, given.standardTime);
  }

  let spokenBirth = '';
  function convertBirth() {
    const answer = birthAnswer();
    $('conversion').textContent = answer.text;
    $('standard-time-choice').hidden = !answer.standardTimeMatters && !$('standard-time').checked;
    $('fill').disabled = answer.entries === null;
    // An entry still being typed is not spoken; an answer or a refusal is.
    if (answer.settled && answer.text !== spokenBirth) {
      spokenBirth = answer.text;
      announce(answer.text);
    }
  }

  function fillFromBirth(event) {
    event.preventDefault();
    const given = birthGiven();
    const answer = birthAnswer(given);
    if (answer.entries === null) {
      return;
    }
    if (!answer.entries.every((entry, i) => pick(pickers[i], entry))) {
      return;
    }
    filled = given;
    showHourSpan();
    $('calculate').focus();
  }

  function offerCardActions() {
    const probe = new File([new Uint8Array(1)], 'probe.png', { type: 'image/png' });
    $('share-card').hidden = !(navigator.canShare && navigator.canShare({ files: [probe] }));
    $('copy-card').hidden = !(window.ClipboardItem && navigator.clipboard && navigator.clipboard.write);
  }

  async function start() {
    $('reading').addEventListener('submit', calculate);
    $('hour').addEventListener('change', showHourSpan);
    $('share-card').addEventListener('click', shareCard);
    $('save-card').addEventListener('click', saveCard);
    $('copy-card').addEventListener('click', copyCard);
    for (const id of ['birth-date', 'birth-time', 'next-day', 'standard-time']) {
      $(id).addEventListener('input', convertBirth);
      $(id).addEventListener('change', convertBirth);
    }
    $('birth-form').addEventListener('submit', fillFromBirth);
    offerCardActions();

    core = await OrvanelCore.load(OrvanelCore.bytesOfBase64(self.OrvanelWasm));
    lists = core.lists();
    fillPickers(lists);
    $('next-day-line').textContent = lists.birthForm.nextDay;
    $('standard-time-line').textContent = lists.birthForm.standardTime;
    $('birth-rules').textContent = lists.birthForm.rules;
    $('explanation-head').textContent = lists.explanationHead;
    $('conversion').textContent = birthAnswer().text;
    document.documentElement.dataset.ready = 'true';
    performance.mark('orvanel-ready');

    // Installable and offline where served; nothing of this from a file.
    if (location.protocol === 'https:' || location.hostname === 'localhost' || location.hostname === '127.0.0.1') {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'manifest.webmanifest';
      document.head.append(manifest);
      if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js');
      }
    }
  }

  start();
})();
