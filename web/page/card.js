// The reading card as the core lays it out (orvanel_card): the page only
// fits each text to its box in the browser's faces and draws.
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

  root.OrvanelCard = { draw };
})(typeof self !== 'undefined' ? self : globalThis);
