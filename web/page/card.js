// The reading card as the core lays it out, which comes with the reading:
// the page only fits each text to its box in the browser's faces and draws
// it, shows it as a picture and keeps it as the person asks.
(function (root) {
  'use strict';

  // The core's faces for the card's characters (each script's glyphs have
  // their own standard shapes), after the system's own sans face and before
  // the browser's generic ones.
  let families = null;

  function fontFamilies(faces) {
    const named = (names) => names.map((name) => `"${name}"`).join(', ');
    return { sans: `system-ui, ${named(faces.sans)}, sans-serif`, serif: `${named(faces.serif)}, serif` };
  }

  function font(text, size) {
    return `${text.bold ? '700 ' : ''}${size}px ${families[text.face]}`;
  }

  // Smaller rather than cut, down to the card's floor; past it, cut with an
  // ellipsis.
  function fit(context, text, smallest) {
    let size = text.size;
    context.font = font(text, size);
    const wide = (shown) => context.measureText(shown).width > text.width;
    while (wide(text.text) && size > smallest) {
      size -= 2;
      context.font = font(text, size);
    }
    let shown = text.text;
    if (wide(shown)) {
      const characters = Array.from(shown);
      while (characters.length > 0 && wide(characters.join('') + '…')) {
        characters.pop();
      }
      shown = characters.join('') + '…';
    }
    return shown;
  }

  // faces: the core's {sans, serif} for the characters the card's texts are in.
  function draw(canvas, card, faces) {
    families = fontFamilies(faces);
    canvas.width = card.width;
    canvas.height = card.height;
    const context = canvas.getContext('2d');
    context.fillStyle = card.paper;
    context.fillRect(0, 0, card.width, card.height);

    context.strokeStyle = card.lines;
    for (const frame of card.frames) {
      context.lineWidth = frame.stroke;
      context.strokeRect(frame.x, frame.y, frame.width, frame.height);
    }
    for (const rule of card.rules) {
      context.lineWidth = rule.stroke;
      context.beginPath();
      context.moveTo(rule.x1, rule.y);
      context.lineTo(rule.x2, rule.y);
      context.stroke();
    }

    context.textBaseline = 'middle';
    for (const text of card.texts) {
      context.letterSpacing = `${text.spacing}px`;
      const shown = fit(context, text, card.smallest);
      context.fillStyle = text.colour;
      context.textAlign = text.align;
      const x = text.align === 'center' ? text.x + text.width / 2 : text.x;
      context.fillText(shown, x, text.y + text.height / 2);
    }
    context.letterSpacing = '0px';
  }

  // The card in the reader's characters, as its texts are on the page.
  function inScript(laid, say) {
    const texts = laid.texts.map((text) => ({ ...text, text: say(text.text) }));
    return { ...laid, fileName: say(laid.fileName), texts };
  }

  // A picture, not a canvas: a phone's browser, and the in-app browsers of
  // messaging apps, offer to save or forward an image that is long-pressed.
  function picture(laid, faces) {
    const canvas = document.createElement('canvas');
    draw(canvas, laid, faces);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'))
      .then((blob) => ({ blob, url: URL.createObjectURL(blob) }));
  }

  // state.card: {laid, picture} of the verse shown, or null; state.cardStatus:
  // what keeping it said last.
  function drawPart(state, say) {
    const image = document.getElementById('card-image');
    document.getElementById('card').hidden = !state.card;
    OrvanelScript.show(document.getElementById('card-status'), say(state.cardStatus));
    if (!state.card) {
      image.removeAttribute('src');
      return;
    }
    const { laid, picture: shown } = state.card;
    if (image.getAttribute('src') !== shown.url) {
      image.src = shown.url;
    }
    image.alt = laid.texts.map((text) => text.text).join(' ');
  }

  // The ways to keep it: each gives the core's line for what was done, or
  // nothing where the person changed their mind.
  async function share(card) {
    const file = new File([card.picture.blob], card.laid.fileName, { type: 'image/png' });
    try {
      await navigator.share({ files: [file] });
      return card.laid.said.shared;
    } catch (error) {
      return error.name === 'AbortError' ? null : save(card);
    }
  }

  function save(card) {
    const link = document.createElement('a');
    link.href = card.picture.url;
    link.download = card.laid.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    return card.laid.said.saved;
  }

  async function copy(card) {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': card.picture.blob })]);
      return card.laid.said.copied;
    } catch (error) {
      return card.laid.said.copyRefused;
    }
  }

  // Offered only where the browser can.
  function ways() {
    const probe = new File([new Uint8Array(1)], 'probe.png', { type: 'image/png' });
    return { share: Boolean(navigator.canShare && navigator.canShare({ files: [probe] })),
             copy: Boolean(root.ClipboardItem && navigator.clipboard && navigator.clipboard.write) };
  }

  root.OrvanelCard = { inScript, picture, drawPart, share, save, copy, ways };
})(typeof self !== 'undefined' ? self : globalThis);
