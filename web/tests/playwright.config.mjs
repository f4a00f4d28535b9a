// The page in Debian's Chromium at a phone's size, with touch. No browser is
// downloaded: Playwright drives the system's, and Chromium's own background
// services resolve to nothing, so no request leaves the machine.
import { defineConfig } from '@playwright/test';
import path from 'node:path';

const output = process.env.ORVANEL_TEST_OUTPUT || path.resolve('test-output');

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  outputDir: path.join(output, 'results'),
  reporter: [['list']],
  workers: 1,
  retries: 0,
  timeout: 60_000,
  use: {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    locale: 'zh-CN',
    timezoneId: 'Asia/Shanghai',
    acceptDownloads: true,
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--lang=zh-CN',
             '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1',
             // As root Chromium starts only without its sandbox.
             ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    },
  },
});
