// The page as a person on a phone uses it: served from a static host, and
// opened from a file with no network. Every test also holds that the page
// asks for nothing but its own files and logs no error (a refused script or
// style under the Content-Security-Policy among them).
import { test as base, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { PNG } from 'pngjs';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from './serve.mjs';
import { emptyWarning, filled1988, outsideCalendar, phrases49, plain49, spoken49, summerBirth } from './expected.mjs';
import { layout, leftSimplified as simplifiedLeft, simplifiedOnly } from './checks.mjs';

const site = path.resolve(process.env.ORVANEL_SITE || '../../build/web/web/site');
const screens = path.join(process.env.ORVANEL_TEST_OUTPUT || 'test-output', 'screens');
mkdirSync(screens, { recursive: true });


const test = base.extend({
  host: [async ({}, use) => {
    const host = await serve(site);
    await use(host);
    await host.close();
  }, { scope: 'worker' }],
  // Where the page is opened from: the static host unless a test says otherwise.
  base: async ({ host }, use) => use(host.url),
  page: async ({ page, base }, use) => {
    const outside = [];
    const errors = [];
    page.on('request', (request) => {
      const url = request.url();
      if (!url.startsWith(base) && !url.startsWith('blob:') && !url.startsWith('data:')) {
        outside.push(url);
      }
    });
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.on('pageerror', (error) => errors.push(String(error)));
    await use(page);
    expect(outside, 'requests outside the page\'s own files').toEqual([]);
    expect(errors, 'errors logged by the page').toEqual([]);
  },
});

async function open(page, url) {
  await page.goto(url);
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
}

async function pickAll(page, [year, month, day, hour]) {
  await page.getByLabel('年份').selectOption(year);
  await page.getByLabel('月份').selectOption(month);
  await page.getByLabel('出生日').selectOption(day);
  await page.getByLabel('时辰').selectOption(hour);
}

async function noViolations(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  expect(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)).toEqual([]);
}

test('pick and calculate: the verse one phrase a line, in plain words, the bone weight and the four weights', async ({ page, base }) => {
  await open(page, base);
  await noViolations(page);
  await pickAll(page, ['1987', '六月', '初二', '已时']);
  await expect(page.locator('#hour-span')).toHaveText('时间为9：00--11：00');
  await page.getByRole('button', { name: '计 算' }).tap();

  await expect(page.locator('#verse > span')).toHaveText(phrases49);
  // Under the verse, headed 白话, the verse in plain words.
  await expect(page.getByRole('heading', { name: '白话' })).toBeVisible();
  await expect(page.locator('#explanation')).toHaveText(plain49);
  await expect(page.locator('#bone-weight')).toHaveText('骨重 四两九钱');
  await expect(page.locator('#weights dd')).toHaveText(['七钱', '一两六钱', '一两', '一两六钱']);
  await expect(page.getByRole('status')).toHaveText(spoken49);
  await noViolations(page);
  await page.screenshot({ path: path.join(screens, 'reading.png'), fullPage: true });
});

test('by keyboard alone: Tab through the pickers, choose with the keys, Enter on 计  算', async ({ page, base }) => {
  await open(page, base);
  // First the switch of characters at the top, then the pickers.
  for (const name of ['简体字', '繁體字']) {
    await page.keyboard.press('Tab');
    await expect(page.getByRole('link', { name })).toBeFocused();
  }
  await page.keyboard.press('Tab');
  await expect(page.getByLabel('年份')).toBeFocused();
  await page.keyboard.type('1987');
  for (const [label, steps] of [['月份', 6], ['出生日', 2], ['时辰', 6]]) {
    await page.keyboard.press('Tab');
    await expect(page.getByLabel(label)).toBeFocused();
    for (let i = 0; i < steps; ++i) {
      await page.keyboard.press('ArrowDown');
    }
  }
  await page.keyboard.press('Tab');
  await expect(page.getByRole('button', { name: '计 算' })).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.getByRole('status')).toHaveText(spoken49);
});

test('an entry left empty is refused with the desktop\'s warning, and the focus goes to it', async ({ page, base }) => {
  await open(page, base);
  await page.getByLabel('年份').selectOption('1987');
  await page.getByLabel('月份').selectOption('六月');
  await page.getByLabel('时辰').selectOption('已时');
  await page.getByRole('button', { name: '计 算' }).tap();

  await expect(page.locator('#warning')).toHaveText(emptyWarning);
  await expect(page.getByRole('status')).toHaveText(emptyWarning);
  await expect(page.getByLabel('出生日')).toBeFocused();
  await expect(page.locator('#answer')).toBeHidden();
  await expect(page.locator('#card')).toBeHidden();
  await page.screenshot({ path: path.join(screens, 'refused.png'), fullPage: true });
});

test('the Gregorian birth: a summer-time birth fills the four pickers, a date outside the calendar is refused',
     async ({ page, base }) => {
  await open(page, base);
  await page.getByText('只知道公历生日？').tap();
  const standardTime = page.getByLabel('所填已是标准时间，不是夏令时的钟表时间');
  // The summer-time choice only where the clock may have run ahead.
  await expect(standardTime).toBeHidden();
  await page.getByLabel('公历日期').fill('1850-05-05');
  await page.getByLabel('出生时间').fill('11:30');
  await expect(page.locator('#conversion')).toHaveText(outsideCalendar);
  await expect(standardTime).toBeHidden();
  await expect(page.getByRole('status')).toHaveText(outsideCalendar);
  // Pressed, it says why not where the button is, and marks the date.
  await page.getByRole('button', { name: '填入四项' }).tap();
  await expect(page.locator('#fill-status')).toHaveText(outsideCalendar);
  await expect(page.getByLabel('公历日期')).toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByLabel('公历日期')).toBeFocused();
  await expect(page.getByLabel('年份')).toHaveValue('');

  await page.getByLabel('公历日期').fill('1988-07-15');
  await expect(page.locator('#conversion')).toHaveText(summerBirth);
  await expect(standardTime).toBeVisible();
  await noViolations(page);
  await page.screenshot({ path: path.join(screens, 'birth.png'), fullPage: true });
  await expect(page.getByLabel('公历日期')).not.toHaveAttribute('aria-invalid', 'true');
  await page.getByRole('button', { name: '填入四项' }).tap();

  for (const [label, value] of [['年份', '1988'], ['月份', '六月'], ['出生日', '初二'], ['时辰', '已时']]) {
    await expect(page.getByLabel(label)).toHaveValue(value);
  }
  // What was filled in, seen and heard.
  await expect(page.locator('#fill-status')).toHaveText(filled1988);
  await expect(page.getByRole('status')).toHaveText(filled1988);
  await expect(page.getByRole('button', { name: '计 算' })).toBeFocused();
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.locator('#bone-weight')).toHaveText('骨重 五两四钱');
});

// Months the calendar library dated a day away from the calendar as published,
// and a birth in lunar 1900, the calendar's first year.
for (const [date, entries] of [['1978-09-02', ['1978', '七月', '三十', '午时']],
                               ['1954-11-25', ['1954', '十一月', '初一', '午时']],
                               ['1900-02-15', ['1900', '正月', '十六', '午时']]]) {
  test(`the Gregorian birth ${date} 12:00 fills ${entries.join(' ')}`, async ({ page, base }) => {
    await open(page, base);
    await page.getByText('只知道公历生日？').tap();
    await page.getByLabel('公历日期').fill(date);
    await page.getByLabel('出生时间').fill('12:00');
    await expect(page.locator('#conversion')).toHaveText(`农历：${entries[0]}年 ${entries.slice(1).join(' ')}`);
    await page.getByRole('button', { name: '填入四项' }).tap();
    for (const [label, value] of [['年份', entries[0]], ['月份', entries[1]], ['出生日', entries[2]],
                                  ['时辰', entries[3]]]) {
      await expect(page.getByLabel(label)).toHaveValue(value);
    }
  });
}

test('the card: drawn 1080 pixels wide, saved as a PNG named after the entries, and copied',
     async ({ page, context, base }) => {
  await open(page, base);
  await page.getByText('只知道公历生日？').tap();
  await page.getByLabel('公历日期').fill('1988-07-15');
  await page.getByLabel('出生时间').fill('11:30');
  await page.getByRole('button', { name: '填入四项' }).tap();
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.locator('#card')).toBeVisible();
  // Headless Chromium on Linux cannot share files: the card is downloaded.
  await expect(page.getByRole('button', { name: '分享图片' })).toBeHidden();
  // A picture to long-press, save or forward, not a canvas: the PNG itself.
  const image = page.getByRole('img', { name: /^称骨 戊辰年 1988 一两二钱 月 六月 / });
  await expect(image).toHaveAttribute('src', /^blob:/);
  // The birth that filled the pickers is told on the card, with its note.
  await expect(image).toHaveAttribute('alt', / 公历 1988-07-15 11:30 夏令时：钟表 11:30 即标准时间 10:30 /);
  expect(await image.evaluate((element) => [element.naturalWidth, element.naturalHeight])).toEqual([1080, 1440]);
  await page.locator('#card').scrollIntoViewIfNeeded();
  await page.screenshot({ path: path.join(screens, 'card-on-page.png') });

  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.getByRole('button', { name: '保存图片' }).tap()]);
  expect(download.suggestedFilename()).toBe('称骨-1988-六月-初二-已时.png');
  await expect(page.locator('#card-status')).toHaveText('图片已保存为 称骨-1988-六月-初二-已时.png');
  await expect(page.locator('#card-status')).toBeVisible();
  const file = path.join(screens, 'card.png');
  await download.saveAs(file);
  const png = PNG.sync.read(readFileSync(file));
  expect([png.width, png.height]).toEqual([1080, 1440]);
  // Paper at the corner, and ink on the paper: the card is drawn, not blank.
  const at = (x, y) => Array.from(png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3));
  expect(at(2, 2)).toEqual([0xf5, 0xef, 0xe3]);
  let ink = 0;
  for (let y = 100; y < 1340; y += 2) {
    for (let x = 100; x < 980; x += 2) {
      const [r, g, b] = at(x, y);
      ink += r < 0x60 && g < 0x60 && b < 0x60 ? 1 : 0;
    }
  }
  expect(ink).toBeGreaterThan(2000);

  // Copied as an image where the browser allows it: the same card, pasted back.
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.getByRole('button', { name: '复制为图片' }).tap();
  await expect(page.getByRole('status')).toHaveText('图片已复制');
  await expect(page.locator('#card-status')).toHaveText('图片已复制');
  const pasted = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const picture = await createImageBitmap(await item.getType('image/png'));
    return [picture.width, picture.height];
  });
  expect(pasted).toEqual([1080, 1440]);

  // Entries no longer the four the birth gave: its lines are left off.
  await page.getByLabel('时辰').selectOption('午时');
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.getByRole('img', { name: /^称骨 戊辰年 1988 .* 时 午时 / })).toBeVisible();
  expect(await page.locator('#card-image').getAttribute('alt')).not.toContain('公历');
});

test('an answer stands only beside the entries it answers: a picker changed, by hand or from the birth, withdraws it',
     async ({ page, base }) => {
  await open(page, base);
  await pickAll(page, ['1987', '六月', '初一', '午时']);
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.locator('#bone-weight')).toBeVisible();
  await expect(page.locator('#card')).toBeVisible();

  await page.getByLabel('年份').selectOption('1990');
  await expect(page.locator('#result')).toBeHidden();
  await expect(page.locator('#card')).toBeHidden();
  await page.getByLabel('时辰').selectOption('子时');
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.locator('#weights dd')).toHaveText(['九钱', '一两六钱', '五钱', '一两六钱']);
  await expect(page.getByRole('img', { name: /^称骨 庚午年 1990 九钱 月 六月 一两六钱 日 初一 五钱 时 子时 / })).toBeVisible();

  await page.getByText('只知道公历生日？').tap();
  await page.getByLabel('公历日期').fill('1988-07-15');
  await page.getByLabel('出生时间').fill('11:30');
  await page.getByRole('button', { name: '填入四项' }).tap();
  await expect(page.getByLabel('年份')).toHaveValue('1988');
  await expect(page.locator('#result')).toBeHidden();
  await expect(page.locator('#card')).toBeHidden();
});

test('a picker refused is marked invalid until it holds an entry', async ({ page, base }) => {
  await open(page, base);
  await page.getByRole('button', { name: '计 算' }).tap();
  const year = page.getByLabel('年份');
  await expect(year).toBeFocused();
  await expect(year).toHaveAttribute('aria-invalid', 'true');
  await expect(year).toHaveAccessibleDescription(emptyWarning);
  await year.selectOption('1987');
  await expect(year).not.toHaveAttribute('aria-invalid', 'true');
  await expect(year).toHaveAccessibleDescription('');
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.getByLabel('月份')).toHaveAttribute('aria-invalid', 'true');
  await expect(year).not.toHaveAttribute('aria-invalid', 'true');
});

test('a year beyond the list is said with its stem and branch and the year it counts as', async ({ page, base }) => {
  await open(page, base);
  await pickAll(page, ['2003', '六月', '初二', '已时']);
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.locator('#year-words')).toHaveText('2003 癸未年，按 1943 年计');
  await expect(page.locator('#bone-weight')).toHaveText('骨重 四两九钱');
  await expect(page.getByRole('img', { name: /^称骨 癸未年 2003 按1943年 七钱 月 六月 / })).toBeVisible();
});

test('the birth form: nothing silent, nothing half-typed spoken, the range for a year beyond the calendar',
     async ({ page, base }) => {
  // The page's clock, to be moved on past its pause however busy the machine.
  await page.clock.install();
  await open(page, base);
  await page.getByText('只知道公历生日？').tap();
  // Pressed with nothing given, it says so.
  await page.getByRole('button', { name: '填入四项' }).tap();
  await expect(page.locator('#fill-status')).toHaveText('请填写公历出生日期，如 1987-07-26。');
  await expect(page.getByRole('status')).toHaveText('请填写公历出生日期，如 1987-07-26。');
  await expect(page.getByLabel('公历日期')).toBeFocused();
  await expect(page.getByLabel('公历日期')).toHaveAttribute('aria-invalid', 'true');

  // The picker's first day is outside the calendar, and told so.
  await page.getByLabel('公历日期').fill('0001-01-01');
  await page.getByLabel('出生时间').fill('10:00');
  await expect(page.locator('#conversion')).toHaveText(outsideCalendar);

  // A birth in lunar 1900 after an earlier reading: all four filled, and said.
  await pickAll(page, ['1987', '六月', '初二', '已时']);
  await page.getByRole('button', { name: '计 算' }).tap();
  await page.getByLabel('公历日期').fill('1900-02-15');
  await page.getByRole('button', { name: '填入四项' }).tap();
  for (const [label, value] of [['年份', '1900'], ['月份', '正月'], ['出生日', '十六'], ['时辰', '已时']]) {
    await expect(page.getByLabel(label)).toHaveValue(value);
  }
  await expect(page.getByRole('status')).toHaveText('已填入四项：1900年 正月 十六 已时，时间为9：00--11：00');

  // The year typed digit by digit, as a date field gives it: 0002, 0020,
  // 0200, 2003. Shown as it goes; spoken only once it is a year again.
  const heard = [];
  await page.exposeFunction('heard', (text) => heard.push(text));
  await page.evaluate(() => new MutationObserver(() => {
    const text = document.getElementById('announce').textContent;
    if (text) {
      window.heard(text);
    }
  }).observe(document.getElementById('announce'), { childList: true, characterData: true, subtree: true }));
  const date = page.getByLabel('公历日期');
  await date.focus();
  // Chromium's date field runs month, day, year here.
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('2');
  await expect(date).toHaveValue('0002-02-15');
  await expect(page.locator('#conversion')).toHaveText(outsideCalendar);
  // The pause runs out while the year is still being typed.
  await page.clock.runFor(1500);
  for (const key of ['0', '0', '3']) {
    await page.keyboard.press(key);
  }
  await expect(date).toHaveValue('2003-02-15');
  await expect.poll(() => heard).toEqual(['农历：2003年 正月 十五 已时']);
});

test('the page follows the phone\'s dark scheme; the card stays a light picture', async ({ page, base }) => {
  await page.emulateMedia({ colorScheme: 'dark' });
  await open(page, base);
  await pickAll(page, ['1987', '六月', '初二', '已时']);
  await page.getByRole('button', { name: '计 算' }).tap();
  const background = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
  expect(background).toBe('rgb(29, 26, 23)');
  await noViolations(page);
  const corner = await page.locator('#card-image').evaluate(async (image) => {
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = 4;
    canvas.height = 4;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(1, 1, 1, 1).data.slice(0, 3));
  });
  expect(corner).toEqual([0xf5, 0xef, 0xe3]);
  await page.screenshot({ path: path.join(screens, 'dark.png'), fullPage: true });
});

// A phone's text size, as the browser's setting gives it: the default font.
async function textSize(page, percent) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Page.setFontSizes', { fontSizes: { standard: 16 * percent / 100, fixed: 13 * percent / 100 } });
}

for (const [name, width, height, percent] of [['320 px wide', 320, 640, 100], ['at 200 % text', 390, 844, 200],
                                              ['320 px wide at 200 % text', 320, 640, 200],
                                              ['in landscape', 844, 390, 100]]) {
  test(`laid out ${name}: nothing wider than the screen, the verse a phrase a line, the answer brought into view`,
       async ({ page, base }) => {
    await page.setViewportSize({ width, height });
    await textSize(page, percent);
    await open(page, base);
    expect(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize)).toBe(`${16 * percent / 100}px`);
    await pickAll(page, ['1987', '六月', '初二', '已时']);
    const calculate = page.getByRole('button', { name: '计 算' });
    await calculate.tap();
    await expect(page.locator('#verse')).toBeInViewport();
    await expect(page.getByRole('img', { name: /^称骨/ })).toBeVisible();
    // What the person sees once the answer is brought into view and the
    // page has stopped scrolling; a picture of the whole page would be drawn
    // at another size.
    await expect.poll(() => page.evaluate(() => new Promise((settled) => {
      const y = window.scrollY;
      requestAnimationFrame(() => requestAnimationFrame(() => settled(window.scrollY === y)));
    }))).toBe(true);
    await page.screenshot({ path: path.join(screens, `layout-${width}x${height}-${percent}-answer.png`) });
    await page.getByText('只知道公历生日？').tap();
    await page.getByLabel('公历日期').fill('1988-07-15');
    await page.getByLabel('出生时间').fill('11:30');

    // The hour's clock span, under the pickers and in the line the birth fills.
    await page.getByRole('button', { name: '填入四项' }).tap();
    await expect(page.locator('#fill-status')).toHaveText(filled1988);
    await calculate.tap();
    await expect(page.locator('#verse > span')).toHaveCount(4);
    expect(await page.evaluate(layout)).toEqual({ scroll: 0, wider: [], phrases: [1, 1, 1, 1], times: [1, 1] });
    const box = await calculate.boundingBox();
    const label = await calculate.evaluate((button) => button.scrollWidth <= button.clientWidth);
    expect(box.x + box.width).toBeLessThanOrEqual(width);
    expect(label).toBe(true);
    await page.locator('#fill').scrollIntoViewIfNeeded();
    await page.screenshot({ path: path.join(screens, `layout-${width}x${height}-${percent}-birth.png`) });
  });
}

test('where served the module streams in as a binary; from a file it comes inside a script', async ({ page, base }) => {
  const asked = [];
  page.on('request', (request) => asked.push(new URL(request.url()).pathname.split('/').pop()));
  const streamed = page.waitForResponse((response) => response.url().endsWith('/orvanel.wasm'));
  await open(page, base);
  expect((await streamed).headers()['content-type']).toBe('application/wasm');
  expect(asked).not.toContain('orvanel-wasm.js');

  const file = await page.context().newPage();
  const fromFile = [];
  file.on('request', (request) => fromFile.push(new URL(request.url()).pathname.split('/').pop()));
  await open(file, pathToFileURL(site + '/').href + 'index.html');
  expect(fromFile).toContain('orvanel-wasm.js');
  expect(fromFile).not.toContain('orvanel.wasm');
  await file.close();
});

test('installable: PNG icons at 192 and 512 and a maskable one, drawn from the icon, and an Apple touch icon',
     async ({ page, base }) => {
  await open(page, base);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  const sizes = {};
  for (const icon of manifest.icons.filter((entry) => entry.type === 'image/png')) {
    const png = PNG.sync.read(readFileSync(path.join(site, icon.src)));
    sizes[`${icon.src} ${icon.purpose}`] = [icon.sizes, `${png.width}x${png.height}`];
  }
  expect(sizes).toEqual({ 'icon-192.png any': ['192x192', '192x192'], 'icon-512.png any': ['512x512', '512x512'],
                          'icon-maskable-512.png maskable': ['512x512', '512x512'] });
  const touch = PNG.sync.read(readFileSync(path.join(site, await page.locator('link[rel="apple-touch-icon"]')
    .getAttribute('href'))));
  expect([touch.width, touch.height]).toEqual([180, 180]);
  await expect(page.locator('meta[name="description"]')).toHaveAttribute('content', /农历/);
});

// What the page shows and hands a screen reader that is still in simplified
// characters, but for the switch's own 简.
const onlySimplified = simplifiedOnly(site);
const leftSimplified = (page) => page.evaluate(simplifiedLeft, onlySimplified);

// The birthplace's clocks and the two schools, entered as a person enters
// them: the place picked, the date and time given, a school's box ticked.
// The clocks are the tz database's, the lunar dates lunar-javascript's.
for (const { place, date, time, split, spring, entries, conversion } of [
  { place: '香港', date: '1970-07-15', time: '11:30', entries: ['1970', '六月', '十三', '已时'],
    conversion: '香港出生，农历：1970年 六月 十三 已时\n香港夏令时：钟表 11:30 即标准时间 10:30' },
  { place: '香港', date: '1988-07-15', time: '11:30', entries: ['1988', '六月', '初二', '午时'],
    conversion: '香港出生，农历：1988年 六月 初二 午时' },
  { place: '台湾', date: '1974-06-10', time: '13:30', entries: ['1974', '四月', '廿十', '午时'],
    conversion: '台湾出生，农历：1974年 闰四月 廿十 午时\n闰四月，按四月计；台湾夏令时：钟表 13:30 即标准时间 12:30' },
  { place: '台湾', date: '1974-06-10', time: '13:30', split: true, entries: ['1974', '五月', '廿十', '午时'],
    conversion: '台湾出生，农历：1974年 闰四月 廿十 午时\n闰四月廿十，按五月计；台湾夏令时：钟表 13:30 即标准时间 12:30' },
  { place: '内地', date: '2023-01-25', time: '12:00', spring: true, entries: ['2022', '正月', '初四', '午时'],
    conversion: '农历：2023年 正月 初四 午时\n立春前出生，按壬寅年计' },
]) {
  const schools = [split && 'split', spring && '立春'].filter(Boolean).join(' ');
  test(`born in ${place} ${date} ${time}${schools ? ` (${schools})` : ''} fills ${entries.join(' ')}`,
       async ({ page, base }) => {
    await open(page, base);
    await page.getByText('只知道公历生日？').tap();
    // The mainland's reader starts at the mainland's clocks.
    await expect(page.getByLabel('出生地')).toHaveValue('0');
    await page.getByLabel('出生地').selectOption({ label: place });
    await page.getByLabel('公历日期').fill(date);
    await page.getByLabel('出生时间').fill(time);
    if (split) {
      await page.getByLabel('闰月十六日起按下一个月计（闰四月十六按五月十六）').tap();
      await expect(page.locator('#birth-rules')).toHaveText(/闰月十五日前按所闰之月计，十六日起按下一个月计。/);
    }
    if (spring) {
      await page.getByLabel('以立春为一年之始，不以正月初一（八字的算法）').tap();
      await expect(page.locator('#birth-rules')).toHaveText(/年份从立春算起。$/);
    }
    await expect(page.locator('#conversion')).toHaveText(conversion);
    await page.getByRole('button', { name: '填入四项' }).tap();
    for (const [label, value] of [['年份', entries[0]], ['月份', entries[1]], ['出生日', entries[2]], ['时辰', entries[3]]]) {
      await expect(page.getByLabel(label)).toHaveValue(value);
    }
    await page.getByRole('button', { name: '计 算' }).tap();
    // The card names the place and the choices that mattered, under the entries.
    const card = page.getByRole('img', { name: /^称骨 / });
    await expect(card).toBeVisible();
    const alt = await card.getAttribute('alt');
    expect(alt).toContain(place === '内地' ? `公历 ${date} ${time}` : `公历 ${date} ${time}（${place}出生）`);
    for (const note of conversion.split('\n')[1]?.split('；') || []) {
      expect(alt).toContain(note);
    }
    await noViolations(page);
    await page.screenshot({ path: path.join(screens, `birth-${date}-${split ? 'split' : spring ? 'spring' : 'plain'}.png`),
                          fullPage: true });
  });
}

test('elsewhere: the local clock as it is, its summer time from the box', async ({ page, base }) => {
  await open(page, base);
  await page.getByText('只知道公历生日？').tap();
  await page.getByLabel('出生地').selectOption({ label: '其他地方' });
  await page.getByLabel('公历日期').fill('1988-07-15');
  await page.getByLabel('出生时间').fill('11:30');
  await expect(page.getByLabel('所填已是标准时间，不是夏令时的钟表时间')).toBeHidden();
  await expect(page.locator('#conversion')).toHaveText('其他地方出生，农历：1988年 六月 初二 午时\n按出生地当地的日期和钟表时间计');
  await page.getByLabel('当地当时用夏令时，钟表比平时快一小时').tap();
  await expect(page.locator('#conversion')).toHaveText(
    '其他地方出生，农历：1988年 六月 初二 已时\n按出生地当地的日期和钟表时间计；当地夏令时：钟表 11:30 即标准时间 10:30');
  await expect(page.locator('#birth-rules')).toHaveText('日期按出生地当地的日期和钟表计。闰月按所闰之月计。');
});

test.describe('for a reader in Hong Kong', () => {
  test.use({ locale: 'zh-HK' });

  test('a browser in zh-HK starts at Hong Kong\'s clocks', async ({ page, base }) => {
    await open(page, base);
    await page.getByText('只知道公曆生日？').tap();
    await expect(page.getByLabel('出生地')).toHaveValue('1');
    await page.getByLabel('公曆日期').fill('1970-07-15');
    await page.getByLabel('出生時間').fill('11:30');
    await expect(page.locator('#conversion')).toHaveText('香港出生，農曆：1970年 六月 十三 巳時\n香港夏令時：鐘錶 11:30 即標準時間 10:30');
    await page.getByRole('button', { name: '填入四項' }).tap();
    await expect(page.getByLabel('時辰')).toHaveValue('已时');
    expect(await leftSimplified(page)).toEqual([]);
  });
});

test.describe('for a reader of traditional characters', () => {
  test.use({ locale: 'zh-TW' });

  test('a browser in zh-TW: the page, the reading, the card and the birth in traditional characters',
       async ({ page, base }) => {
    await open(page, base);
    await expect(page.locator('html')).toHaveAttribute('lang', 'zh-Hant-TW');
    expect(onlySimplified).toContain('时');
    expect(await leftSimplified(page)).toEqual([]);
    // The entries as the traditional lists spell them, counted as the design's.
    const hour = page.getByLabel('時辰');
    await expect(hour.locator('option[value="已时"]')).toHaveText('巳時');
    await page.getByLabel('年份').selectOption('1988');
    await page.getByLabel('月份').selectOption('六月');
    await page.getByLabel('出生日').selectOption('初二');
    await hour.selectOption({ label: '巳時' });
    await expect(page.locator('#hour-span')).toHaveText('時間為9：00--11：00');
    await page.getByRole('button', { name: '計 算' }).tap();
    await expect(page.locator('#bone-weight')).toHaveText('骨重 五兩四錢');
    await expect(page.getByRole('status')).toHaveText(/^此命推來厚且清，.*。骨重 五兩四錢。白話：/);
    await expect(page.getByRole('img', { name: /^稱骨 戊辰年 1988 一兩二錢 月 六月 / })).toBeVisible();
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.getByRole('button', { name: '保存圖片' }).tap()]);
    expect(download.suggestedFilename()).toBe('稱骨-1988-六月-初二-巳時.png');
    await expect(page.locator('#card-status')).toHaveText('圖片已保存為 稱骨-1988-六月-初二-巳時.png');

    await page.getByText('只知道公曆生日？').tap();
    await page.getByLabel('公曆日期').fill('1988-07-15');
    await page.getByLabel('出生時間').fill('11:30');
    // A reader in Taiwan starts at Taiwan's clocks, which kept no summer time in 1988.
    await expect(page.getByLabel('出生地')).toHaveValue('3');
    await expect(page.locator('#conversion')).toHaveText('臺灣出生，農曆：1988年 六月 初二 午時');
    await expect(page.locator('#birth-rules')).toHaveText('日期按臺灣的鐘錶（東八區）計。閏月按所閏之月計。');
    await page.getByLabel('出生地').selectOption({ label: '內地' });
    await expect(page.locator('#conversion')).toHaveText('農曆：1988年 六月 初二 巳時\n夏令時：鐘錶 11:30 即標準時間 10:30');
    await page.getByRole('button', { name: '填入四項' }).tap();
    await expect(page.locator('#fill-status')).toHaveText('已填入四項：1988年 六月 初二 巳時，時間為9：00--11：00');
    expect(await leftSimplified(page)).toEqual([]);
    await noViolations(page);
    await page.screenshot({ path: path.join(screens, 'traditional.png'), fullPage: true });
  });

  test('the switch: 简 in the address, kept on reload and nowhere else', async ({ page, base, context }) => {
    await open(page, base);
    for (const [id, value] of [['year', '1987'], ['month', '六月'], ['day', '初二'], ['hour', '已时']]) {
      await page.locator(`#${id}`).selectOption(value);
    }
    await page.getByRole('button', { name: '計 算' }).tap();
    await expect(page.locator('#verse > span').first()).toHaveText('此命推來福不輕，');
    await page.getByRole('link', { name: '简体字' }).tap();
    await expect(page).toHaveURL(/#hans$/);
    await expect(page.locator('html')).toHaveAttribute('lang', 'zh-CN');
    // The answer stays, in the other characters.
    await expect(page.locator('#verse > span').first()).toHaveText('此命推来福不轻，');
    await expect(page.getByRole('button', { name: '计 算' })).toBeVisible();
    await expect(page.getByRole('img', { name: /^称骨 丁卯年 / })).toBeVisible();
    await expect(page.getByRole('link', { name: '简体字' })).toHaveAttribute('aria-current', '');
    await page.reload();
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    await expect(page.getByLabel('时辰')).toBeVisible();
    expect(await page.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie])).toEqual([0, 0, '']);
  });
});

test('a browser in zh-CN: 繁 puts the page in traditional characters, and a link with #hant opens so',
     async ({ page, base }) => {
  await open(page, base);
  await expect(page.locator('html')).toHaveAttribute('lang', 'zh-CN');
  await page.getByRole('link', { name: '繁體字' }).tap();
  await expect(page).toHaveURL(/#hant$/);
  await expect(page.locator('html')).toHaveAttribute('lang', 'zh-Hant');
  await expect(page.getByRole('button', { name: '計 算' })).toBeVisible();
  expect(await leftSimplified(page)).toEqual([]);

  const shared = await page.context().newPage();
  await open(shared, base + '#hant');
  await expect(shared.getByLabel('時辰')).toBeVisible();
  await shared.close();
});

test.describe('opened from a file', () => {
  test.use({ base: pathToFileURL(site + '/').href });

  test('with no network: the pickers answer and the birth converts', async ({ page, context, base }) => {
    await context.setOffline(true);
    await open(page, base + 'index.html');
    await pickAll(page, ['1987', '六月', '初二', '已时']);
    await page.getByRole('button', { name: '计 算' }).tap();
    await expect(page.getByRole('status')).toHaveText(spoken49);
    await page.getByText('只知道公历生日？').tap();
    await page.getByLabel('公历日期').fill('1988-07-15');
    await page.getByLabel('出生时间').fill('11:30');
    await expect(page.locator('#conversion')).toHaveText(summerBirth);
    await page.screenshot({ path: path.join(screens, 'from-file.png'), fullPage: true });
  });
});

test('served: the service worker keeps every file, and the page opens again with no network',
     async ({ page, context, base }) => {
  await open(page, base);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return (await fetch(link.href)).json();
  });
  expect(manifest.lang).toBe('zh-CN');
  expect(await page.evaluate(() => document.cookie)).toBe('');

  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  await pickAll(page, ['2000', '十二月', '三十', '亥时']);
  await page.getByRole('button', { name: '计 算' }).tap();
  await expect(page.locator('#verse > span')).toHaveCount(4);
});
