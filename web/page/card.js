// The reading card as the core lays it out (orvanel_card): the page only
// fits each text to its box in the browser's faces and draws.
(function (root) {
  'use strict';

  // Each script's glyphs have their own standard shapes: its own faces.
  const FACES = {
    hans: {
      sans: 'system-ui, "Noto Sans CJK SC", "PingFang SC", "Microsoft YaHei", sans-serif',
      serif: '"Noto Serif CJK SC", "Songti SC", SimSun, serif',
    },
    hant: {
      sans: 'system-ui, "Noto Sans CJK TC", "PingFang TC", "Microsoft JhengHei", sans-serif',
      serif: '"Noto Serif CJK TC", "Songti TC", PMingLiU, serif',
    },
  };
  let faces = FACES.hans;

  function font(text, size) {
    return `${text.bold ? '700 ' : ''}${size}px ${faces[text.face]}`;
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

  // script: "hans" or "hant", the characters the card's texts are in.
  function draw(canvas, card, script = 'hans') {
    faces = FACES[script];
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
