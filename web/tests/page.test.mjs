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

const site = path.resolve(process.env.ORVANEL_SITE || '../../build/web/web/site');
const screens = path.join(process.env.ORVANEL_TEST_OUTPUT || 'test-output', 'screens');
mkdirSync(screens, { recursive: true });

// The design's verse for a score of 49, and the desktop's lines for the
// Gregorian birth and its refusals.
const verse49 = '此命推来福不轻，自立自成显门庭，从来富贵人亲近，使婢差奴过一生';
const plain49 = '推算此命福分不小，靠自己独立成家立业，使家门光彩；一向与富贵的人亲近，一辈子有婢女仆人供自己使唤。';
// The verse, then its plain explanation, as the live region speaks them.
const spoken49 = `${verse49}。白话：${plain49}`;
const summerBirth = '农历：1988年 六月 初二 已时\n夏令时：钟表 11:30 即标准时间 10:30';
const outsideCalendar = '只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。';
const emptyWarning = '请选择所有的条件！';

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

  await expect(page.locator('#verse > span')).toHaveText(['此命推来福不轻，', '自立自成显门庭，', '从来富贵人亲近，', '使婢差奴过一生']);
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
  await page.getByLabel('公历日期').fill('1850-05-05');
  await page.getByLabel('出生时间').fill('11:30');
  await expect(page.locator('#conversion')).toHaveText(outsideCalendar);
  await expect(page.getByRole('button', { name: '填入四项' })).toBeDisabled();
  await expect(page.getByRole('status')).toHaveText(outsideCalendar);

  await page.getByLabel('公历日期').fill('1988-07-15');
  await expect(page.locator('#conversion')).toHaveText(summerBirth);
  await expect(page.getByLabel('所填已是标准时间，不是夏令时的钟表时间')).toBeVisible();
  await noViolations(page);
  await page.screenshot({ path: path.join(screens, 'birth.png'), fullPage: true });
  await page.getByRole('button', { name: '填入四项' }).tap();

  for (const [label, value] of [['年份', '1988'], ['月份', '六月'], ['出生日', '初二'], ['时辰', '已时']]) {
    await expect(page.getByLabel(label)).toHaveValue(value);
  }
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
  await page.locator('#card').scrollIntoViewIfNeeded();
  await page.screenshot({ path: path.join(screens, 'card-on-page.png') });

  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.getByRole('button', { name: '保存图片' }).tap()]);
  expect(download.suggestedFilename()).toBe('称骨-1988-六月-初二-已时.png');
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
  const pasted = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const picture = await createImageBitmap(await item.getType('image/png'));
    return [picture.width, picture.height];
  });
  expect(pasted).toEqual([1080, 1440]);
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
