// The reader's characters: which the page is read in, the language the
// document says it is in, and any text of the core's or the page's in them.
(function (root) {
  'use strict';

  // The address says (#hant, #hans: a shared link keeps it, and nothing is
  // kept on the device), else the browser's first Chinese language; the
  // design's simplified characters for every other. Decided before the
  // module arrives, so that a reader of traditional characters never sees
  // the page in the other ones.
  function chosen() {
    if (location.hash === '#hant' || location.hash === '#hans') {
      return location.hash.slice(1);
    }
    return /^zh-(hant|tw|hk|mo)\b/i.test(language()) ? 'hant' : 'hans';
  }

  // The browser's first Chinese language, as the core reads a language tag.
  function language() {
    return (navigator.languages || [navigator.language]).find((tag) => /^zh\b/i.test(tag)) || '';
  }

  // So that the browser sets the text in the faces of its characters: the
  // reader's own region where the browser names one of the traditional ones.
  function documentLanguage(script) {
    if (script === 'hans') {
      return 'zh-CN';
    }
    const chinese = (navigator.languages || []).find((tag) => /^zh-(hant-)?(tw|hk|mo)\b/i.test(tag));
    return chinese ? `zh-Hant-${chinese.slice(-2).toUpperCase()}` : 'zh-Hant';
  }

  // A text of the core's in the reader's characters: those the site was
  // built with come converted with it (traditional.js), any other from the
  // core once it is here.
  const converted = new Map();
  function say(text, script, core) {
    if (script === 'hans' || !text) {
      return text;
    }
    if (root.OrvanelTraditional && Object.hasOwn(root.OrvanelTraditional, text)) {
      return root.OrvanelTraditional[text];
    }
    if (!converted.has(text) && core) {
      converted.set(text, core.traditional(text));
    }
    return converted.get(text) || text;
  }

  // The page's own words, which the site's build wrote into the elements the
  // HTML marks with their names (data-word), and the pickers' entries, in the
  // reader's characters. The switch's two links stay each in its own
  // characters. The HTML is in simplified characters: for a reader of them
  // the first frame costs nothing.
  let written = 'hans';
  // Each element's word and label as the HTML has them, read once.
  const texts = new Map();
  const labels = new Map();
  function simplifiedOf(kept, element, read) {
    if (!kept.has(element)) {
      kept.set(element, read());
    }
    return kept.get(element);
  }

  function writePage(script, pickers) {
    for (const link of [document.getElementById('to-hans'), document.getElementById('to-hant')]) {
      link.toggleAttribute('aria-current', link.id === `to-${script}`);
    }
    if (script === written) {
      return;
    }
    written = script;
    document.documentElement.lang = documentLanguage(script);
    const own = (element) => element.closest('[lang]') === document.documentElement;
    for (const element of document.querySelectorAll('[data-word]')) {
      if (own(element)) {
        element.textContent = say(simplifiedOf(texts, element, () => element.textContent), script, null);
      }
    }
    for (const element of document.querySelectorAll('[data-word-aria-label]')) {
      if (own(element)) {
        const label = simplifiedOf(labels, element, () => element.getAttribute('aria-label'));
        element.setAttribute('aria-label', say(label, script, null));
      }
    }
    for (const select of pickers) {
      for (const option of select.options) {
        if (option.value !== '') {
          option.textContent = say(option.value, script, null);
        }
      }
    }
  }

  // A line of the core's, already in the reader's characters, with each of
  // a period's clock spans (9：00--11：00) kept on one line: a browser may
  // break after a full-width colon. Left alone when it is shown already.
  function show(element, text) {
    const line = text || '';
    if (element.textContent === line) {
      return;
    }
    element.replaceChildren(...line.split(/(\d+：\d+(?:--\d+：\d+)?)/).map((part, i) => {
      if (i % 2 === 0) {
        return part;
      }
      const span = document.createElement('span');
      span.className = 'time';
      span.textContent = part;
      return span;
    }));
  }

  root.OrvanelScript = { chosen, language, say, writePage, show };
})(typeof self !== 'undefined' ? self : globalThis);
