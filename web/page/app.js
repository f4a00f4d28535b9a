// The page over the core: its state in one place, one function that draws
// it, and the person's actions, each of which asks the core, changes the
// state, draws it and says what a screen reader should hear. The parts are
// drawn by their own files: the reader's characters (script.js), the
// reading (reading.js), the card (card.js) and the Gregorian birth
// (birth.js). Every line a person reads is the core's; the pickers' entries
// are in the HTML already, so a person can pick while the module is still
// on its way.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const pickers = OrvanelReading.pickers();

  const state = {
    script: OrvanelScript.chosen(),  // 'hans' or 'hant'
    core: null,                       // the module, once it has come
    reader: null,                     // its {script, place} for the browser's language
    lists: null,                      // its lists, words, faces and pause, once first needed
    answer: null,                     // its {reading, card} or {refusal} for the entries shown, or null
    invalid: [false, false, false, false],  // the pickers a refusal marked, until each holds an entry
    hourHint: null,                   // the span of the period picked
    card: null,                       // {laid, picture} of the verse shown
    cardStatus: null,                 // what keeping the card said last
    birth: null,                      // {given, answer, pressed}: the conversion of what the form holds
    fillStatus: null,                 // what 填入四项 said last
    filled: null,                     // the birth that last filled the pickers, as it was given
    // Counts the answers shown and withdrawn, so that a card still being
    // drawn when the entries change is dropped, not shown beside them.
    answerNumber: 0,
    updated: false,                   // a new build has taken over the page shown
  };

  const say = (text) => OrvanelScript.say(text, state.script, state.core);

  function render() {
    OrvanelScript.writePage(state.script, pickers);
    OrvanelReading.draw(state, say);
    OrvanelCard.drawPart(state, say);
    OrvanelBirth.draw(state, say);
    $('updated').hidden = !state.updated;
  }

  // A live region speaks a change of its text; the same text again is
  // emptied first so that it is spoken again.
  function announce(text) {
    const region = $('announce');
    region.textContent = '';
    setTimeout(() => { region.textContent = text; }, 50);
  }

  const speaker = OrvanelBirth.Speaker(announce);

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

  const core = loadCore().then((loaded) => {
    state.core = loaded;
    state.reader = loaded.reader(OrvanelScript.language());
    return loaded;
  });

  // Asked of the module once, at the first reading, card or spoken birth:
  // nothing of them is needed to draw the page.
  function lists() {
    state.lists = state.lists || state.core.lists();
    return state.lists;
  }

  // An answer stands only beside the entries it answers.
  function withdraw() {
    state.answerNumber += 1;
    state.answer = null;
    state.cardStatus = null;
    if (state.card) {
      URL.revokeObjectURL(state.card.picture.url);
      state.card = null;
    }
  }

  function pickerChanged(event) {
    withdraw();
    if (event.target.value !== '') {
      state.invalid[pickers.indexOf(event.target)] = false;
    }
    render();
  }

  async function showHourSpan(speak) {
    const loaded = await core;
    state.hourHint = $('hour').value ? loaded.hourHint($('hour').value) : null;
    render();
    if (state.hourHint && speak) {
      announce(say(state.hourHint));
    }
  }

  function bringIntoView(element) {
    // Asked only here: a media query at start would force a layout before the first frame.
    const still = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    element.scrollIntoView({ behavior: still ? 'auto' : 'smooth', block: 'start' });
  }

  async function calculate(event) {
    event.preventDefault();
    const loaded = await core;
    withdraw();
    const number = state.answerNumber;
    // The card comes with the reading; it tells the birth that filled the
    // pickers while they hold the entries it gave.
    const answer = loaded.read(pickers.map((select) => select.value), { card: true, birth: state.filled });
    state.answer = answer;
    lists();
    if (answer.refusal) {
      state.invalid[answer.refusal.list] = true;
      render();
      announce(say(answer.refusal.text));
      // Back to the entry to mend, as the desktop does.
      pickers[answer.refusal.list].focus();
      return;
    }
    // The pickers show what was counted, in the lists' own spelling.
    answer.reading.names.forEach((name, i) => { pickers[i].value = name; });
    render();
    announce(say(answer.reading.spoken));
    bringIntoView($('result'));
    await showCard(number);
  }

  async function showCard(number) {
    const laid = OrvanelCard.inScript(state.answer.card, say);
    const picture = await OrvanelCard.picture(laid, lists().faces[state.script === 'hant' ? 'traditional'
                                                                                             : 'simplified']);
    if (number !== state.answerNumber) {
      URL.revokeObjectURL(picture.url);
      return;
    }
    if (state.card) {
      URL.revokeObjectURL(state.card.picture.url);
    }
    state.card = { laid, picture };
    render();
  }

  async function keepCard(way) {
    const said = await way(state.card);
    if (said) {
      state.cardStatus = said;
      render();
      announce(say(said));
    }
  }

  // The conversion's line for what the form holds, spoken only as it changes;
  // gives the birth as drawn.
  async function showBirth({ speak }) {
    const loaded = await core;
    const given = OrvanelBirth.given();
    const answer = loaded.birth(given.date, given.time, given);
    const birth = { given, answer, pressed: false };
    state.birth = birth;
    if (speak) {
      state.fillStatus = null;
    }
    render();
    if (speak) {
      if (answer.settled) {
        speaker.later(() => say(answer.text), lists().speakingPause);
      } else {
        speaker.cancel();
      }
    }
    return birth;
  }

  async function fillFromBirth(event) {
    event.preventDefault();
    const birth = await showBirth({ speak: true });
    const { answer } = birth;
    speaker.cancel();
    if (answer.entries === null) {
      const fields = OrvanelBirth.fields();
      // Pressed, an empty or unfinished field is refused as much as a wrong one.
      birth.pressed = true;
      state.fillStatus = answer.text;
      render();
      speaker.said(say(answer.text));
      announce(say(answer.text));
      (fields[answer.field] || fields.date).focus();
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
      state.invalid[i] = false;
    });
    state.filled = birth.given;
    state.fillStatus = answer.filled;
    render();
    showHourSpan(false);
    speaker.said(say(answer.filled));
    announce(say(answer.filled));
    $('calculate').focus();
  }

  // The characters the address asks for, else the core's for the browser's
  // language; the page's first guess, made before the core came, stands
  // until then.
  function readerScript() {
    const asked = location.hash.slice(1);
    if (asked === 'hans' || asked === 'hant' || !state.core) {
      return OrvanelScript.chosen();
    }
    return state.reader.script === 'traditional' ? 'hant' : 'hans';
  }

  // The other characters: the page's own words, then what the core said,
  // again; what was only told is done.
  function switchScript() {
    const chosen = readerScript();
    if (chosen === state.script) {
      return;
    }
    state.script = chosen;
    state.cardStatus = null;
    state.fillStatus = null;
    render();
    if (state.answer && state.answer.reading) {
      showCard(state.answerNumber);
    }
    if (state.core) {
      showHourSpan(false);
      showBirth({ speak: false });
    }
  }

  // The worker keeps the page for use without a network. Asked at every visit
  // whether a new build is out, so that it arrives by the next visit at the
  // latest; a page it takes over from the build before says so, quietly. The
  // first worker, taking over a page the host served, is no news.
  function keepWorker(workers) {
    let served = workers.controller !== null;
    workers.addEventListener('controllerchange', () => {
      if (served) {
        state.updated = true;
        render();
        announce($('updated').textContent);
      }
      served = true;
    });
    // Offline the question fails, and the build kept goes on answering.
    workers.register('sw.js', { updateViaCache: 'none' })
      .then((registration) => served && registration.update())
      .catch(() => {});
  }

  async function start() {
    // Before anything is drawn from the core: the page's own words in the
    // reader's characters.
    render();
    window.addEventListener('hashchange', switchScript);
    $('reading').addEventListener('submit', calculate);
    for (const select of pickers) {
      select.addEventListener('change', pickerChanged);
    }
    $('hour').addEventListener('change', () => showHourSpan(true));
    $('share-card').addEventListener('click', () => keepCard(OrvanelCard.share));
    $('save-card').addEventListener('click', () => keepCard(OrvanelCard.save));
    $('copy-card').addEventListener('click', () => keepCard(OrvanelCard.copy));
    const ways = OrvanelCard.ways();
    $('share-card').hidden = !ways.share;
    $('copy-card').hidden = !ways.copy;
    for (const id of ['birth-date', 'birth-time', 'next-day', 'standard-time', 'birth-place', 'local-summer',
                      'leap-split', 'spring-year']) {
      $(id).addEventListener('input', () => showBirth({ speak: true }));
      $(id).addEventListener('change', () => showBirth({ speak: true }));
    }
    for (const field of Object.values(OrvanelBirth.fields())) {
      field.addEventListener('blur', () => speaker.left($('conversion').textContent));
    }
    $('birth-form').addEventListener('submit', fillFromBirth);

    await core;
    // The birthplace a reader of the browser's language most likely means.
    $('birth-place').value = String(state.reader.place);
    switchScript();
    await showBirth({ speak: false });
    document.documentElement.dataset.ready = 'true';
    performance.mark('orvanel-ready');

    // Installable and offline where served; nothing of this from a file.
    if (location.protocol === 'https:' || location.hostname === 'localhost' || location.hostname === '127.0.0.1') {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'manifest.webmanifest';
      document.head.append(manifest);
      if ('serviceWorker' in navigator) {
        keepWorker(navigator.serviceWorker);
      }
    }
  }

  start();
})();
