// The reading: the four pickers, 计  算, and the verse or the refusal under
// them, drawn from the page's state.
(function (root) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const pickers = () => [$('year'), $('month'), $('day'), $('hour')];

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

  function put(element, text) {
    if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  const drawn = { reading: null, script: null };

  // state.answer: the core's {reading} or {refusal} for the entries the
  // pickers hold, or null; state.invalid: the pickers a refusal marked.
  function draw(state, say) {
    const { answer } = state;
    const refusal = answer && answer.refusal;
    const reading = answer && answer.reading;
    pickers().forEach((select, i) => {
      if (state.invalid[i]) {
        select.setAttribute('aria-invalid', 'true');
      } else {
        select.removeAttribute('aria-invalid');
      }
      describedBy(select, 'warning', Boolean(refusal) && refusal.list === i);
    });
    OrvanelScript.show($('hour-span'), say(state.hourHint));
    $('result').hidden = !answer;
    $('warning').hidden = !refusal;
    put($('warning'), refusal ? say(refusal.text) : '');
    $('answer').hidden = !reading;
    // Drawn again only for another reading or the other characters.
    if (!reading || (drawn.reading === reading && drawn.script === state.script)) {
      return;
    }
    Object.assign(drawn, { reading, script: state.script });
    $('verse').replaceChildren(...reading.phrases.map((phrase) => {
      const line = document.createElement('span');
      line.textContent = say(phrase);
      return line;
    }));
    put($('explanation'), say(reading.explanation));
    put($('bone-weight'), say(reading.boneWeight));
    $('weights').replaceChildren(...reading.weightWords.map((words, i) => {
      const item = document.createElement('div');
      const name = document.createElement('dt');
      name.textContent = say(state.lists.weightHeads[i]);
      const value = document.createElement('dd');
      value.textContent = say(words);
      item.append(name, value);
      return item;
    }));
    put($('year-words'), say(reading.yearWords));
  }

  root.OrvanelReading = { pickers, draw };
})(typeof self !== 'undefined' ? self : globalThis);
