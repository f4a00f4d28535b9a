// What a reader must see, from the design's tables and the desktop's lines,
// for every suite of the page's tests (page.test.mjs in Playwright, the
// engines' suite in Chromium, WebKit and Gecko).

// The design's verse for a score of 49 and its plain explanation, the
// desktop's lines for the Gregorian birth and its refusals.
export const verse49 = '此命推来福不轻，自立自成显门庭，从来富贵人亲近，使婢差奴过一生';
export const phrases49 = ['此命推来福不轻，', '自立自成显门庭，', '从来富贵人亲近，', '使婢差奴过一生'];
export const plain49 = '推算此命福分不小，靠自己独立成家立业，使家门光彩；一向与富贵的人亲近，一辈子有婢女仆人供自己使唤。';
// The verse, the bone weight, then the plain explanation, as the live region
// speaks them.
export const spoken49 = `${verse49}。骨重 四两九钱。白话：${plain49}`;
export const summerBirth = '农历：1988年 六月 初二 已时\n夏令时：钟表 11:30 即标准时间 10:30';
export const outsideCalendar = '只能换算公历 1900-01-31 至 2101-01-28（农历 1900 至 2100 年）的日期。';
export const emptyWarning = '请选择所有的条件！';
export const filled1988 = '已填入四项：1988年 六月 初二 已时，时间为9：00--11：00';
