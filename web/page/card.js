// The reading card, as the desktop draws it: 1080 by 1440 pixels, the four
// entries with their weights, the Gregorian birth and its notes where the
// lists hold what it filled in, the bone weight, the verse one phrase a line.
(function (root) {
  'use strict';

  const WIDTH = 1080;
  const HEIGHT = 1440;
  const MARGIN = 96;        // from the card's edge to its texts
  const FRAME_INSET = 44;   // from the card's edge to its frame
  const COLUMNS = 4;
  const SMALLEST = 18;      // a long text is set smaller down to this, then cut
  const TITLE_SPACING = 16;

  const PAPER = '#f5efe3';
  const INK = '#2a2521';
  const CINNABAR = '#9b3a2a';
  const MUTED = '#857a6c';
  const RULE = '#cdbb9e';

  const SANS = 'system-ui, "Noto Sans CJK SC", "PingFang SC", "Microsoft YaHei", sans-serif';
  const SERIF = '"Noto Serif CJK SC", "Songti SC", SimSun, serif';

  function font(size, bold, family) {
    return `${bold ? '700 ' : ''}${size}px ${family || SANS}`;
  }

  // The height of a line set in the context's font.
  function lineHeight(context) {
    const metrics = context.measureText('骨');
    return Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
  }

  // Smaller rather than cut, down to a floor; past it, cut with an ellipsis.
  function fit(context, text, size, bold, width, family) {
    context.font = font(size, bold, family);
    while (context.measureText(text).width > width && size > SMALLEST) {
      size -= 2;
      context.font = font(size, bold, family);
    }
    let shown = text;
    while (shown.length > 0 && context.measureText(shown + '…').width > width && context.measureText(shown).width > width) {
      shown = Array.from(shown).slice(0, -1).join('');
    }
    return { text: shown === text ? text : shown + '…', font: context.font };
  }

  // The verse one phrase a line, each keeping the comma after it.
  function verseLines(verse) {
    const parts = verse.split('，');
    return parts.map((part, i) => (i + 1 < parts.length ? part + '，' : part));
  }

  // card: { entries[4], weightWords[4], scoreWords, verse, gregorian?, notes[] }
  function draw(canvas, card) {
    canvas.width = WIDTH;
    canvas.height = HEIGHT;
    const context = canvas.getContext('2d');
    context.fillStyle = PAPER;
    context.fillRect(0, 0, WIDTH, HEIGHT);

    const left = MARGIN;
    const width = WIDTH - 2 * MARGIN;
    const texts = [];
    const rules = [];
    let y = 0;
    const add = (text, fontText, x, boxWidth, height, align, color) => {
      texts.push({ text, font: fontText, x, y, width: boxWidth, height, align, color });
      y += height;
    };
    const line = (text, size, bold, color, family) => {
      const fitted = fit(context, text, size, bold, width, family);
      add(fitted.text, fitted.font, left, width, lineHeight(context), 'center', color);
    };

    // Spaced out, each character followed by the space: the box moves by
    // half of it so the characters stand in the middle.
    line('称骨', 40, true, CINNABAR);
    Object.assign(texts[texts.length - 1], { spacing: TITLE_SPACING, x: left + TITLE_SPACING / 2 });
    y += 44;

    const names = ['年', '月', '日', '时'];
    const column = Math.floor(width / COLUMNS);
    const gridTop = y;
    let gridBottom = y;
    for (let i = 0; i < COLUMNS; ++i) {
      const x = left + i * column;
      y = gridTop;
      const cell = (text, size, color) => {
        const fitted = fit(context, text, size, false, column - 16);
        add(fitted.text, fitted.font, x, column, lineHeight(context), 'center', color);
      };
      cell(names[i], 28, MUTED);
      y += 4;
      cell(card.entries[i], 46, INK);
      cell(card.weightWords[i], 26, MUTED);
      gridBottom = Math.max(gridBottom, y);
    }
    y = gridBottom;

    if (card.gregorian) {
      y += 28;
      line('公历 ' + card.gregorian, 30, false, INK);
      for (const note of card.notes) {
        y += 4;
        line(note, 26, false, MUTED);
      }
    }

    y += 44;
    rules.push(y);
    y += 44;
    line('骨重 ' + card.scoreWords, 52, true, CINNABAR);
    y += 44;

    // The lines' first characters in one column: a phrase's comma hangs in
    // the margin to its right.
    context.font = font(80, false, SERIF);
    const phrases = verseLines(card.verse);
    let body = 0;
    for (const phrase of phrases) {
      const hangs = phrase.endsWith('，');
      body = Math.max(body, context.measureText(hangs ? phrase.slice(0, -1) : phrase).width);
    }
    const verseLeft = Math.max(left, Math.floor((WIDTH - body) / 2));
    const pitch = lineHeight(context) + 12;
    for (const phrase of phrases) {
      add(phrase, context.font, verseLeft, left + width - verseLeft, pitch, 'left', INK);
    }

    // The block stands in the middle of the card, above the signature.
    context.font = font(24);
    const signatureHeight = lineHeight(context);
    const room = HEIGHT - 2 * MARGIN - signatureHeight - 40;
    const shift = MARGIN + Math.max(0, Math.floor((room - y) / 2));

    context.strokeStyle = RULE;
    context.lineWidth = 3;
    context.strokeRect(FRAME_INSET, FRAME_INSET, WIDTH - 2 * FRAME_INSET, HEIGHT - 2 * FRAME_INSET);
    context.lineWidth = 1;
    context.strokeRect(FRAME_INSET + 10, FRAME_INSET + 10, WIDTH - 2 * FRAME_INSET - 20, HEIGHT - 2 * FRAME_INSET - 20);
    context.lineWidth = 2;
    for (const ruleY of rules) {
      context.beginPath();
      context.moveTo(WIDTH / 2 - 80, ruleY + shift);
      context.lineTo(WIDTH / 2 + 80, ruleY + shift);
      context.stroke();
    }

    texts.push({ text: 'Orvanel', font: font(24), x: left, y: HEIGHT - MARGIN - signatureHeight - shift,
                 width, height: signatureHeight, align: 'center', color: MUTED });
    context.textBaseline = 'middle';
    for (const text of texts) {
      context.font = text.font;
      context.fillStyle = text.color;
      context.textAlign = text.align;
      context.letterSpacing = `${text.spacing || 0}px`;
      const x = text.align === 'center' ? text.x + text.width / 2 : text.x;
      context.fillText(text.text, x, text.y + shift + text.height / 2);
    }
  }

  // 称骨-1987-六月-初一-已时.png: nothing a common file system refuses.
  function fileName(entries) {
    const safe = entries.map((entry) => entry.replace(/[\u0000-\u001f\s\/\\:*?"<>|]/g, '_'));
    return ['称骨', ...safe].join('-') + '.png';
  }

  root.OrvanelCard = { draw, fileName, verseLines, WIDTH, HEIGHT };
})(typeof self !== 'undefined' ? self : globalThis);
