// The three engines phones use, each started privately for one test and
// driven through the same few calls: Chromium (Debian's chromium) and Gecko
// (Debian's firefox-esr) by puppeteer-core, over the DevTools protocol and
// WebDriver BiDi, WebKit (WebKitGTK's MiniBrowser) over WebDriver
// (webdriver.mjs). No browser is downloaded.
//
//   const browser = await launch('webkit', { width: 390, height: 844, textPercent: 200, language: 'zh-TW' });
//   browser.page: goto(url), evaluate(fn, ...args), click(selector),
//                 select(selector, value), type(selector, text), press(key),
//                 screenshot(file), errors() (a promise of what the page
//                 reported as an error)
//   await browser.close();
//
// textPercent is the browser's text size setting (its default font size);
// language the one the browser asks for, as a phone set to it does.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchWebKit } from './webdriver.mjs';

export const engines = ['chromium', 'webkit', 'firefox'];

const asRoot = process.getuid?.() === 0;
const scratch = mkdtempSync(path.join(os.tmpdir(), 'orvanel-engines-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));

// The C library's locales the WebKit runs need, compiled once into a folder
// of this run's own (the machine may have none but C).
function locales(language) {
  const name = `${language.replace('-', '_')}.UTF-8`;
  const folder = path.join(scratch, 'locales');
  if (!existsSync(path.join(folder, name))) {
    mkdirSync(folder, { recursive: true });
    execFileSync('localedef', ['-i', language.replace('-', '_'), '-f', 'UTF-8', path.join(folder, name)]);
  }
  return { locale: name, locales: folder };
}

// Calls the shared tests make, over a puppeteer page.
function puppeteerPage(page) {
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  return {
    goto: (url) => page.goto(url),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    click: (selector) => page.click(selector),
    async select(selector, value) {
      await page.select(selector, value);
    },
    async type(selector, text) {
      await page.focus(selector);
      await page.keyboard.type(text);
    },
    press: (key) => page.keyboard.press(key),
    screenshot: (file) => page.screenshot({ path: file }),
    errors: () => errors,
  };
}

async function launchPuppeteer(engine, { profile, width, height, textPercent, language }) {
  const size = 16 * textPercent / 100;
  const options = engine === 'firefox'
    ? {
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        extraPrefsFirefox: {
          'intl.accept_languages': language,
          // Dates and times written as the locale writes them, as a Firefox
          // in the reader's language does.
          'intl.regional_prefs.use_os_locales': true,
          // The default size of every script's text, the page's Chinese among them.
          ...Object.fromEntries(['x-western', 'x-unicode', 'zh-CN', 'zh-TW', 'zh-HK'].flatMap((group) => [
            [`font.size.variable.${group}`, size], [`font.size.monospace.${group}`, 13 * textPercent / 100]])),
          // Nothing leaves the machine: any host but this one goes to a proxy
          // that is not there.
          'network.proxy.type': 1,
          'network.proxy.http': '127.0.0.1',
          'network.proxy.http_port': 9,
          'network.proxy.ssl': '127.0.0.1',
          'network.proxy.ssl_port': 9,
          'network.proxy.no_proxies_on': '127.0.0.1, localhost',
        },
      }
    : {
        browser: 'chrome',
        executablePath: '/usr/bin/chromium',
        args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', `--lang=${language}`, `--accept-lang=${language}`,
               '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1',
               // As root Chromium starts only without its sandbox.
               ...(asRoot ? ['--no-sandbox'] : [])],
      };
  // Both take the locale they write dates in from the environment.
  const { locale, locales: folder } = locales(language);
  const env = { ...process.env, LOCPATH: folder, LC_ALL: locale };
  delete env.LANGUAGE;
  const browser = await puppeteer.launch({ ...options, env, headless: true, userDataDir: profile,
                                           defaultViewport: null });
  const pid = browser.process()?.pid;
  try {
    const [page] = await browser.pages();
    await page.setViewport({ width, height, deviceScaleFactor: 2 });
    if (engine === 'chromium') {
      // Headless, Chromium writes dates as en-US does whatever its language.
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setLocaleOverride', { locale: language });
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: size, fixed: 13 * textPercent / 100 } });
    }
    return { page: puppeteerPage(page), close: () => stop(browser, pid) };
  } catch (error) {
    await stop(browser, pid);
    throw error;
  }
}

// Closed as a person closes it; one that will not close is ended by its id.
async function stop(browser, pid) {
  const closed = browser.close().then(() => true, () => false);
  const inTime = await Promise.race([closed, new Promise((resolve) => setTimeout(() => resolve(false), 10_000))]);
  if (!inTime && pid) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
}

let launches = 0;

export async function launch(engine, { width = 390, height = 844, textPercent = 100, language = 'zh-CN' } = {}) {
  launches += 1;
  const profile = path.join(scratch, `${engine}-${launches}`);
  mkdirSync(profile, { recursive: true });
  if (engine === 'webkit') {
    return launchWebKit({ profile, width, height, ...locales(language),
                          settings: { 'default-font-size': 16 * textPercent / 100,
                                      'default-monospace-font-size': 13 * textPercent / 100 } });
  }
  return launchPuppeteer(engine, { profile, width, height, textPercent, language });
}
