// The page over the core: four pickers, 计  算, the Gregorian birth, the
// card. Every line a person reads about a reading or a birth is the core's;
// the pickers' entries are in the HTML already, so a person can pick while
// the module is still on its way.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const pickers = [$('year'), $('month'), $('day'), $('hour')];
  let reader = null;  // the core, once it has come
  let lists = null;  // the core's lists, and the lines, faces and pause the page takes from it
  const core = loadCore().then((loaded) => {
    reader = loaded;
    lists = loaded.lists();
    return loaded;
  });
  let script = readerScript();
  // What is on screen of the core's, to be said again in the other characters.
  let shownReading = null;
  let shownRefusal = null;
  // Counts the answers shown and withdrawn, so that an answer still being
  // drawn when the entries change is dropped, not shown beside them.
  let answerNumber = 0;
  let card = null;  // the core's card of the verse shown
  let picture = null;  // that card as a PNG: { blob, url }
  let filled = null;  // the Gregorian birth that last filled the pickers, as it was given

  function loadCore() {
    if (location.protocol === 'file:') {
      // A page opened from a file may load a script but not fetch a .wasm.
      return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'orvanel-wasm.js';
        script.onload = () => resolve(OrvanelCore.load(OrvanelCore.bytesOfBase64(self.OrvanelWasm)));
        script.onerror = reject;
        document.head.append(script);
      });
    }
    return OrvanelCore.fetchAndLoad('orvanel.wasm');
  }

  // The reader's characters: the address says (#hant, #hans: a shared link
  // keeps it, and nothing is kept on the device), else the browser's first
  // Chinese language; the design's simplified ones for every other.
  function readerScript() {
    if (location.hash === '#hant' || location.hash === '#hans') {
      return location.hash.slice(1);
    }
    const chinese = (navigator.languages || [navigator.language]).find((tag) => /^zh\b/i.test(tag));
    return chinese && /^zh-(hant|tw|hk|mo)\b/i.test(chinese) ? 'hant' : 'hans';
  }

  // The language the document is in, so that the browser sets it in the
  // faces of its characters: the reader's own region where the browser names
  // one of the traditional ones.
  function documentLanguage() {
    if (script === 'hans') {
      return 'zh-CN';
    }
    const chinese = (navigator.languages || []).find((tag) => /^zh-(hant-)?(tw|hk|mo)\b/i.test(tag));
    return chinese ? `zh-Hant-${chinese.slice(-2).toUpperCase()}` : 'zh-Hant';
  }

  // A text of the core's in the reader's characters: the HTML's own come
  // converted with the site, any other from the core once it is here.
  const converted = new Map();
  function say(text) {
    if (script === 'hans' || !text) {
      return text;
    }
    if (self.OrvanelTraditional && Object.hasOwn(self.OrvanelTraditional, text)) {
      return self.OrvanelTraditional[text];
    }
    if (!converted.has(text) && reader) {
      converted.set(text, reader.traditional(text));
    }
    return converted.get(text) || text;
  }

  // The page's own words, by the names the HTML marks them with (words.js
  // has them), in the reader's characters; the pickers' entries too. The
  // switch's two links stay each in its own characters.
  let rewritten = false;
  function writePage() {
    for (const link of [$('to-hans'), $('to-hant')]) {
      link.toggleAttribute('aria-current', link.id === `to-${script}`);
    }
    // The HTML is in simplified characters: a reader of them costs the first
    // frame nothing.
    if (script === 'hans' && !rewritten) {
      return;
    }
    rewritten = true;
    document.documentElement.lang = documentLanguage();
    const own = (element) => element.closest('[lang]') === document.documentElement;
    for (const element of document.querySelectorAll('[data-word]')) {
      if (own(element)) {
        element.textContent = say(self.OrvanelWords[element.dataset.word]);
      }
    }
    for (const element of document.querySelectorAll('[data-word-aria-label]')) {
      if (own(element)) {
        element.setAttribute('aria-label', say(self.OrvanelWords[element.dataset.wordAriaLabel]));
      }
    }
    for (const select of pickers) {
      for (const option of select.options) {
        if (option.value !== '') {
          option.textContent = say(option.value);
        }
      }
    }
  }

  // A live region speaks a change of its text; the same text again is
  // emptied first so that it is spoken again.
  function announce(text) {
    const region = $('announce');
    region.textContent = '';
    setTimeout(() => { region.textContent = text; }, 50);
  }

  // Shown where it happened, and spoken, in the reader's characters.
  function tell(line, text) {
    const said = say(text);
    line.textContent = said;
    announce(said);
  }

  function describedBy(element, id, on) {
    const ids = (element.getAttribute('aria-describedby') || '').split(' ').filter((x) => x && x !== id);
    if (on) {
      ids.push(id);
    }
    if (ids.length > 0) {
      element.setAttribute('aria-describedby', ids.join(' '));
    } else {
      element.removeAttribute('aria-describedby');
    }
  }

  function markInvalid(element, message) {
    element.setAttribute('aria-invalid', 'true');
    describedBy(element, message, true);
  }

  function markValid(element, message) {
    element.removeAttribute('aria-invalid');
    describedBy(element, message, false);
  }

  // An answer stands only beside the entries it answers.
  function withdraw() {
    answerNumber += 1;
    $('result').hidden = true;
    $('warning').hidden = true;
    $('warning').textContent = '';
    $('answer').hidden = true;
    $('card').hidden = true;
    $('card-status').textContent = '';
    card = null;
    if (picture) {
      URL.revokeObjectURL(picture.url);
      picture = null;
    }
    $('card-image').removeAttribute('src');
    shownReading = null;
    shownRefusal = null;
    for (const select of pickers) {
      describedBy(select, 'warning', false);
    }
  }

  function pickerChanged(event) {
    withdraw();
    if (event.target.value !== '') {
      markValid(event.target, 'warning');
    }
  }

  async function showHourSpan(speak) {
    const answer = await core;
    const hint = $('hour').value ? say(answer.hourHint($('hour').value)) : null;
    $('hour-span').textContent = hint || '';
    if (hint && speak) {
      announce(hint);
    }
  }

  function bringIntoView(element) {
    // Asked only here: a media query at start would force a layout before the first frame.
    const still = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    element.scrollIntoView({ behavior: still ? 'auto' : 'smooth', block: 'start' });
  }

  function showRefusal(refusal) {
    shownRefusal = refusal;
    $('answer').hidden = true;
    $('warning').hidden = false;
    $('warning').textContent = say(refusal.text);
    $('result').hidden = false;
    const select = pickers[refusal.list];
    markInvalid(select, 'warning');
    announce(say(refusal.text));
    // Back to the entry to mend, as the desktop does.
    select.focus();
  }

  function showReading(reading, lists, { speak } = { speak: true }) {
    shownReading = reading;
    // The pickers show what was counted, in the lists' own spelling.
    reading.names.forEach((name, i) => { pickers[i].value = name; });
    $('warning').hidden = true;
    $('verse').replaceChildren(...reading.phrases.map((phrase) => {
      const line = document.createElement('span');
      line.textContent = say(phrase);
      return line;
    }));
    $('explanation').textContent = say(reading.explanation);
    $('bone-weight').textContent = say(reading.boneWeight);
    $('weights').replaceChildren(...reading.weightWords.map((words, i) => {
      const item = document.createElement('div');
      const name = document.createElement('dt');
      name.textContent = say(lists.weightHeads[i]);
      const value = document.createElement('dd');
      value.textContent = say(words);
      item.append(name, value);
      return item;
    }));
    $('year-words').textContent = say(reading.yearWords);
    $('answer').hidden = false;
    $('result').hidden = false;
    if (speak) {
      announce(say(reading.spoken));
    }
  }

  async function calculate(event) {
    event.preventDefault();
    const loaded = await core;
    withdraw();
    const number = answerNumber;
    const answer = loaded.read(pickers.map((select) => select.value));
    if (answer.refusal) {
      showRefusal(answer.refusal);
      return;
    }
    showReading(answer.reading, lists);
    bringIntoView($('result'));
    await showCard(answer.reading, number);
  }

  // The card in the reader's characters, as its texts are on the page.
  function cardInScript(laid) {
    const texts = laid.texts.map((text) => ({ ...text, text: say(text.text) }));
    return { ...laid, fileName: say(laid.fileName), texts };
  }

  async function showCard(reading, number) {
    // The core puts the birth on the card while the entries are the four it gave.
    const shown = cardInScript(reader.card(reading.names, filled));
    const blob = await drawCard(shown);
    if (number !== answerNumber) {
      return;
    }
    if (picture) {
      URL.revokeObjectURL(picture.url);
    }
    card = shown;
    picture = { blob, url: URL.createObjectURL(blob) };
    const image = $('card-image');
    image.src = picture.url;
    image.alt = shown.texts.map((text) => text.text).join(' ');
    $('card').hidden = false;
  }

  // A picture, not a canvas: a phone's browser, and the in-app browsers of
  // messaging apps, offer to save or forward an image that is long-pressed.
  function drawCard(shown) {
    const canvas = document.createElement('canvas');
    OrvanelCard.draw(canvas, shown, lists.faces[script === 'hant' ? 'traditional' : 'simplified']);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  }

  async function shareCard() {
    const file = new File([picture.blob], card.fileName, { type: 'image/png' });
    try {
      await navigator.share({ files: [file] });
      tell($('card-status'), card.said.shared);
    } catch (error) {
      if (error.name !== 'AbortError') {
        saveCard();
      }
    }
  }

  function saveCard() {
    const link = document.createElement('a');
    link.href = picture.url;
    link.download = card.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    tell($('card-status'), card.said.saved);
  }

  async function copyCard() {
    const said = card.said;
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': picture.blob })]);
      tell($('card-status'), said.copied);
    } catch (error) {
      tell($('card-status'), said.copyRefused);
    }
  }

  function birthGiven() {
    return { date: $('birth-date').value, time: $('birth-time').value,
             nextDay: $('next-day').checked, standardTime: $('standard-time').checked,
             place: Number($('birth-place').value), localSummer: $('local-summer').checked,
             leapSplit: $('leap-split').checked, springYear: $('spring-year').checked };
  }

  // The birthplace a reader of the browser's first Chinese language most
  // likely means, in the module's order: Taiwan, Hong Kong or Macau for
  // Chinese of those places, the mainland for every other.
  function readerPlace() {
    const chinese = (navigator.languages || [navigator.language]).find((tag) => /^zh\b/i.test(tag)) || '';
    const region = (chinese.match(/-(tw|hk|mo)\b/i) || [])[1];
    return { hk: 1, mo: 2, tw: 3 }[(region || '').toLowerCase()] || 0;
  }

  const birthFields = { date: $('birth-date'), time: $('birth-time') };

  // The conversion's line describes both fields; the one it refuses is marked.
  function markBirth(answer, settled) {
    for (const [name, field] of Object.entries(birthFields)) {
      if (settled && answer.field === name) {
        field.setAttribute('aria-invalid', 'true');
      } else {
        field.removeAttribute('aria-invalid');
      }
    }
  }

  // The answer is spoken once the typing pauses (the core's pause), and never
  // while a year is still being typed: a date field gives 0198-07-26 on the
  // way to 1987.
  let speech = null;
  let spokenBirth = '';

  function yearBeingTyped() {
    return document.activeElement === $('birth-date') && $('birth-date').value.startsWith('0');
  }

  function speakBirth(text) {
    clearTimeout(speech);
    speech = null;
    if (text !== spokenBirth) {
      spokenBirth = text;
      announce(text);
    }
  }

  function speakBirthLater(answer) {
    clearTimeout(speech);
    speech = null;
    if (answer.settled) {
      speech = setTimeout(() => {
        if (!yearBeingTyped()) {
          speakBirth(say(answer.text));
        }
      }, lists.speakingPause);
    }
  }

  // The conversion's line for what the form holds; spoken only as it changes.
  async function showBirth({ speak }) {
    const loaded = await core;
    const given = birthGiven();
    const answer = loaded.birth(given.date, given.time, given);
    $('conversion').textContent = say(answer.text);
    $('birth-rules').textContent = say(answer.rules);
    $('standard-time-choice').hidden = answer.elsewhere || (!answer.standardTimeMatters && !given.standardTime);
    $('local-summer-choice').hidden = !answer.elsewhere;
    markBirth(answer, answer.settled);
    if (speak) {
      $('fill-status').textContent = '';
      speakBirthLater(answer);
    }
    return answer;
  }

  function convertBirth() {
    return showBirth({ speak: true });
  }

  async function fillFromBirth(event) {
    event.preventDefault();
    const given = birthGiven();
    const answer = await convertBirth();
    clearTimeout(speech);
    speech = null;
    if (answer.entries === null) {
      const field = birthFields[answer.field] || birthFields.date;
      // Pressed, an empty or unfinished field is refused as much as a wrong one.
      markBirth(answer, true);
      spokenBirth = say(answer.text);
      tell($('fill-status'), answer.text);
      field.focus();
      return;
    }
    // The pickers hold every entry the core gives (they are its lists), so
    // this fails only on a fault of the page's; nothing is half filled.
    if (!answer.entries.every((entry, i) => [...pickers[i].options].some((option) => option.value === entry))) {
      throw new Error(`the pickers lack one of ${answer.entries.join(' ')}`);
    }
    withdraw();
    answer.entries.forEach((entry, i) => {
      pickers[i].value = entry;
      markValid(pickers[i], 'warning');
    });
    filled = given;
    showHourSpan(false);
    spokenBirth = say(answer.filled);
    tell($('fill-status'), answer.filled);
    $('calculate').focus();
  }

  // The other characters, chosen by the switch or the address: the page's
  // own texts, then what the core said, again; what was only told is done.
  function switchScript() {
    const chosen = readerScript();
    if (chosen === script) {
      return;
    }
    script = chosen;
    writePage();
    $('card-status').textContent = '';
    $('fill-status').textContent = '';
    if (shownRefusal) {
      $('warning').textContent = say(shownRefusal.text);
    }
    if (shownReading) {
      showReading(shownReading, lists, { speak: false });
      showCard(shownReading, answerNumber);
    }
    if (reader) {
      showHourSpan(false);
      showBirth({ speak: false });
    }
  }

  function offerCardActions() {
    const probe = new File([new Uint8Array(1)], 'probe.png', { type: 'image/png' });
    $('share-card').hidden = !(navigator.canShare && navigator.canShare({ files: [probe] }));
    $('copy-card').hidden = !(window.ClipboardItem && navigator.clipboard && navigator.clipboard.write);
  }

  async function start() {
    // Before anything is drawn from the core: the page's own words in the
    // reader's characters.
    writePage();
    window.addEventListener('hashchange', switchScript);
    $('reading').addEventListener('submit', calculate);
    for (const select of pickers) {
      select.addEventListener('change', pickerChanged);
    }
    $('hour').addEventListener('change', () => showHourSpan(true));
    $('share-card').addEventListener('click', shareCard);
    $('save-card').addEventListener('click', saveCard);
    $('copy-card').addEventListener('click', copyCard);
    $('birth-place').value = String(readerPlace());
    for (const id of ['birth-date', 'birth-time', 'next-day', 'standard-time', 'birth-place', 'local-summer',
                      'leap-split', 'spring-year']) {
      $(id).addEventListener('input', convertBirth);
      $(id).addEventListener('change', convertBirth);
    }
    for (const field of Object.values(birthFields)) {
      // Leaving the field ends the typing: what it says is spoken now.
      field.addEventListener('blur', () => {
        if (speech !== null) {
          speakBirth($('conversion').textContent);
        }
      });
    }
    $('birth-form').addEventListener('submit', fillFromBirth);
    offerCardActions();

    await core;
    showBirth({ speak: false });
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
