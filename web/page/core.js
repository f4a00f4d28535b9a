// The core, compiled to WebAssembly, behind a few calls. Texts go in and
// come out as UTF-8 in the module's memory; answers are the core's own JSON.
// Used by the page and, unchanged, by the tests under Node.
(function (root) {
  'use strict';

  const encoder = new TextEncoder();
  const decoder = new TextDecoder('utf-8', { fatal: true });

  function bytesOfBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) {
      bytes[i] = binary.charCodeAt(i);
    }
    return bytes;
  }

  function Core(instance) {
    const exports = instance.exports;
    exports._initialize();

    // The birth's choices as the module takes them, in its order.
    function numbers(choices = {}) {
      return [choices.nextDay ? 1 : 0, choices.standardTime ? 1 : 0, choices.place | 0, choices.localSummer ? 1 : 0,
              choices.leapSplit ? 1 : 0, choices.springYear ? 1 : 0];
    }

    // Lays the texts end to end in the input buffer; gives their lengths.
    // A UTF-16 unit takes at most three bytes of UTF-8.
    function put(texts) {
      const room = texts.reduce((sum, text) => sum + 3 * text.length, 0);
      const at = exports.orvanel_input(room);
      const memory = new Uint8Array(exports.memory.buffer, at, room);
      let offset = 0;
      return texts.map((text) => {
        const { written } = encoder.encodeInto(text, memory.subarray(offset));
        offset += written;
        return written;
      });
    }

    function answer(length) {
      return decoder.decode(new Uint8Array(exports.memory.buffer, exports.orvanel_output(), length));
    }

    // The answers as the module wrote them, for tests that compare bytes.
    const text = {
      lists: () => answer(exports.orvanel_lists()),
      reader: (tag) => answer(exports.orvanel_reader(...put([tag]))),
      hourHint: (name) => answer(exports.orvanel_hour_hint(...put([name]))),
      traditional: (text) => answer(exports.orvanel_traditional(...put([text]))),
      // With `card`, a reading comes with its card; `birth`, the {date, time,
      // ...choices} that last filled the pickers, is told on it while the
      // texts are the entries it gave.
      read: (texts, { card = false, birth = null } = {}) => {
        const from = birth || { date: '', time: '' };
        const lengths = put([...texts, from.date, from.time]);
        return answer(exports.orvanel_read(...lengths.slice(0, 4), card ? 1 : 0, ...lengths.slice(4),
                                           ...numbers(from)));
      },
      // choices: {nextDay, standardTime, place (0 the mainland … 4 elsewhere),
      // localSummer, leapSplit, springYear}; any left out is the default.
      birth: (date, time, choices) => answer(exports.orvanel_birth(...put([date, time]), ...numbers(choices))),
    };

    return {
      text,
      lists: () => JSON.parse(text.lists()),
      reader: (tag) => JSON.parse(text.reader(tag)),
      hourHint: (name) => JSON.parse(text.hourHint(name)),
      traditional: (words) => JSON.parse(text.traditional(words)),
      read: (texts, asked) => JSON.parse(text.read(texts, asked)),
      birth: (date, time, choices) => JSON.parse(text.birth(date, time, choices)),
    };
  }

  // Compiled once; the one instance answers every question after.
  async function load(bytes) {
    const { instance } = await WebAssembly.instantiate(bytes, {});
    return Core(instance);
  }

  // Where the page is served: compiled off the main thread while it arrives.
  async function fetchAndLoad(url) {
    if (WebAssembly.instantiateStreaming) {
      try {
        const { instance } = await WebAssembly.instantiateStreaming(fetch(url), {});
        return Core(instance);
      } catch (error) {
        // A host that serves .wasm under another type: compiled whole instead.
      }
    }
    const response = await fetch(url);
    return load(await response.arrayBuffer());
  }

  root.OrvanelCore = { load, fetchAndLoad, bytesOfBase64 };
})(typeof self !== 'undefined' ? self : globalThis);
