// The Gregorian birth: the form, the core's conversion drawn from the page's
// state, and when the conversion is spoken.
(function (root) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const fields = () => ({ date: $('birth-date'), time: $('birth-time') });

  // What the form holds, as the core takes it.
  function given() {
    return { date: $('birth-date').value, time: $('birth-time').value,
             nextDay: $('next-day').checked, standardTime: $('standard-time').checked,
             place: Number($('birth-place').value), localSummer: $('local-summer').checked,
             leapSplit: $('leap-split').checked, springYear: $('spring-year').checked };
  }

  // state.birth: {given, answer, pressed}, the core's answer for what the form
  // holds, and whether 填入四项 was pressed on it; state.fillStatus: what the
  // button said last.
  function draw(state, say) {
    const { birth } = state;
    OrvanelScript.show($('fill-status'), say(state.fillStatus));
    if (!birth) {
      return;
    }
    const { answer } = birth;
    $('conversion').textContent = say(answer.text);
    $('birth-rules').textContent = say(answer.rules);
    $('standard-time-choice').hidden = answer.elsewhere ||
      (!answer.standardTimeMatters && !birth.given.standardTime);
    $('local-summer-choice').hidden = !answer.elsewhere;
    // The line describes both fields; the one it refuses is marked once it
    // is settled, or pressed: an empty or unfinished field is refused then.
    for (const [name, field] of Object.entries(fields())) {
      if ((answer.settled || birth.pressed) && answer.field === name) {
        field.setAttribute('aria-invalid', 'true');
      } else {
        field.removeAttribute('aria-invalid');
      }
    }
  }

  // The conversion is spoken once the typing pauses, and never while a year
  // is still being typed: a date field gives 0198-07-26 on the way to 1987.
  // The same line is not spoken twice in a row.
  function Speaker(announce) {
    let timer = null;
    let spoken = '';

    function cancel() {
      clearTimeout(timer);
      timer = null;
    }

    function now(text) {
      cancel();
      if (text !== spoken) {
        spoken = text;
        announce(text);
      }
    }

    function yearBeingTyped() {
      return document.activeElement === $('birth-date') && $('birth-date').value.startsWith('0');
    }

    return {
      cancel,
      now,
      // Said at once by someone else: not to be said again.
      said(text) {
        cancel();
        spoken = text;
      },
      later(text, pause) {
        cancel();
        // Run out while a year is being typed, it leaves the line to be
        // spoken when the field is left.
        timer = setTimeout(() => {
          if (!yearBeingTyped()) {
            now(text());
          }
        }, pause);
      },
      // Leaving the field ends the typing: what it says is spoken now.
      left(text) {
        if (timer !== null) {
          now(text);
        }
      },
    };
  }

  root.OrvanelBirth = { fields, given, draw, Speaker };
})(typeof self !== 'undefined' ? self : globalThis);
